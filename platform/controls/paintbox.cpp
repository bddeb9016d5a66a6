/*
 * Runs a box that draws itself through its canvas. paintEvent sizes the canvas to the pixel ratio
 * and lets OnPaint draw into it between beginPaint and endPaint, unless the canvas already holds
 * fresh drawing. It then copies the canvas to the screen and adds the focus ring. The mouse and
 * key handlers turn a press and release into OnClick, a long enough move into a color drag, and a
 * dropped color into a call on DropTarget.
 */
#include "paintbox.h"

#include "accessiblecontrols.h"
#include "controlproperties.h"

#include "focusring.h"
#include "qtcolor.h"

#include <QAccessible>
#include <QApplication>
#include <QDrag>
#include <QMimeData>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    installControlAccessibility();
    ActivationKeys::instance();
    // The canvas picture covers the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    // Drawing outside OnPaint marks the canvas current and repaints at once, so that paint shows
    // the drawing instead of calling OnPaint over it.
    Canvas.setDrawnOutsidePaintHandler([this] {
        m_canvasIsCurrent = true;
        repaint();
    });
}

void TPaintBox::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // When the ratio changes, for example from 1 to 2, the picture is rebuilt at the new ratio and
    // drawn afresh.
    if (Canvas.picture().devicePixelRatio() != ratio) {
        Canvas.resizePicture(size(), ratio);
        m_canvasIsCurrent = false;
    }
    // A repaint that only shows what was just drawn must not ask the handler to draw again.
    if (!m_canvasIsCurrent && OnPaint) {
        Canvas.beginPaint();
        OnPaint(this);
        Canvas.endPaint();
    }
    // Reset after every paint, so only the repaint the callback asks for skips OnPaint.
    m_canvasIsCurrent = false;
    QPainter painter(this);
    painter.drawPixmap(0, 0, Canvas.picture());
    if (hasFocus())
        drawFocusRing(painter, rect().adjusted(3, 3, -3, -3));
}

void TPaintBox::keyPressEvent(QKeyEvent* event) {
    // Activation keys are taken here whenever there is an OnClick, even presses that acts turns
    // down, so none of them reaches QWidget.
    if (isActivationKey(*event) && OnClick) {
        if (ActivationKeys::instance().acts(*event))
            OnClick(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPaintBox::SetShownColor(std::optional<TColor> color, std::u32string dragText) {
    m_dragText = color ? std::move(dragText) : std::u32string();
    // Only the RGB bits are kept, so 0x12345678 is stored as 0x345678 and compares equal to it.
    if (color)
        *color &= 0xFFFFFF;
    // Returning before the event means tools hear of no change that did not happen; the drag text
    // is updated either way.
    if (color == m_shownColor)
        return;
    m_shownColor = color;
    // The box's description is the color: tools that read it learn of the change.
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void TPaintBox::resizeEvent(QResizeEvent*) {
    Canvas.resizePicture(size(), devicePixelRatioF());
    m_canvasIsCurrent = false;
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressedAt = event->position().toPoint();
    }
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    // With a drag distance of 10, a move of 6 right and 3 down has a length of 9 and stays a
    // click.
    if (!m_pressed || !(event->buttons() & Qt::LeftButton) || !m_shownColor ||
        (event->position().toPoint() - m_pressedAt).manhattanLength() <
            QApplication::startDragDistance())
        return;
    m_pressed = false; // a drag is no click
    const QColor shown = toQColor(*m_shownColor);
    auto* mime = new QMimeData;
    mime->setColorData(shown);
    if (!m_dragText.empty())
        mime->setText(QString::fromStdU32String(m_dragText));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    QPixmap swatch(24, 24);
    swatch.fill(shown);
    drag->setPixmap(swatch);
    // Only copying is offered, so the box keeps its color after the drop.
    drag->exec(Qt::CopyAction);
}

bool TPaintBox::takesDrop(const QDropEvent& event) const {
    // Drops from this box itself are refused, so dragging a color back onto the box does nothing.
    return DropTarget && DropTarget->takesColors() && event.source() != this &&
           colorInMimeData(*event.mimeData());
}

void TPaintBox::dragEnterEvent(QDragEnterEvent* event) {
    if (takesDrop(*event))
        event->acceptProposedAction();
}

void TPaintBox::dropEvent(QDropEvent* event) {
    if (!takesDrop(*event))
        return;
    DropTarget->dropColor(*colorInMimeData(*event->mimeData()));
    event->acceptProposedAction();
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs the release inside the box after a left press, so releasing outside cancels
    // it.
    const bool click = event->button() == Qt::LeftButton && m_pressed &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    if (click && OnClick)
        OnClick(this);
}

const ComponentClass& TPaintBox::componentClass() {
    static const ComponentClass cls = [] {
        ComponentClass c{QStringLiteral("TPaintBox"),
                         [](QWidget* parent) { return new TPaintBox(parent); }};
        addControlProperties(c);
        addTabStopProperty(c);
        c.event("OnClick", &TPaintBox::OnClick);
        c.event("OnPaint", &TPaintBox::OnPaint);
        // Only an edit field is taken; any other target leaves DropTarget null and the reference
        // is reported as not taken.
        c.references.insert(QStringLiteral("DropTarget"), [](QObject& box, QObject& target) {
            auto* field = dynamic_cast<TEdit*>(&target);
            static_cast<TPaintBox&>(box).DropTarget = field;
            return field != nullptr;
        });
        return c;
    }();
    return cls;
}
