#include "paintbox.h"

#include "accessiblecontrols.h"
#include "activationkey.h"
#include "controlproperties.h"

#include "edit.h"
#include "focusring.h"

#include <QAccessible>
#include <QApplication>
#include <QDrag>
#include <QMimeData>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    installControlAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    Canvas.setDrawnOutsidePaintHandler([this] {
        m_canvasIsCurrent = true;
        repaint();
    });
}

void TPaintBox::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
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
    m_canvasIsCurrent = false;
    QPainter painter(this);
    painter.drawPixmap(0, 0, Canvas.picture());
    if (hasFocus())
        drawFocusRing(painter, rect().adjusted(3, 3, -3, -3));
    reportShownColor();
}

void TPaintBox::keyPressEvent(QKeyEvent* event) {
    if (isActivationKey(*event) && OnClick) {
        OnClick(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

std::optional<QColor> TPaintBox::shownColor() const {
    return Canvas.uniformColor();
}

// A screen reader announces the new colour when the box's description changes.
void TPaintBox::reportShownColor() {
    const std::optional<QColor> shown = shownColor();
    if (shown == m_reportedColor)
        return;
    m_reportedColor = shown;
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
    const std::optional<QColor> shown = shownColor();
    if (!m_pressed || !(event->buttons() & Qt::LeftButton) || !shown ||
        (event->position().toPoint() - m_pressedAt).manhattanLength() <
            QApplication::startDragDistance())
        return;
    m_pressed = false; // a drag is no click
    auto* mime = new QMimeData;
    mime->setColorData(*shown);
    mime->setText(shown->name().toUpper());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    QPixmap swatch(24, 24);
    swatch.fill(*shown);
    drag->setPixmap(swatch);
    drag->exec(Qt::CopyAction);
}

TEdit* TPaintBox::dropTarget() const {
    const QList<TEdit*> fields = window()->findChildren<TEdit*>();
    return fields.size() == 1 && fields.first()->PasteHashCodes ? fields.first() : nullptr;
}

void TPaintBox::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasColor() && dropTarget() && event->source() != this)
        event->acceptProposedAction();
}

void TPaintBox::dropEvent(QDropEvent* event) {
    TEdit* field = dropTarget();
    if (!field || !event->mimeData()->hasColor())
        return;
    field->enterDroppedColor(qvariant_cast<QColor>(event->mimeData()->colorData()));
    event->acceptProposedAction();
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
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
        return c;
    }();
    return cls;
}
