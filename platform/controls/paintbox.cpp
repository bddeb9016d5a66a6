#include "paintbox.h"

#include "accessiblecontrols.h"
#include "controlproperties.h"

#include <QAccessible>

#include <QMouseEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    installControlAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    QPainter(this).drawPixmap(0, 0, Canvas.picture());
    reportShownColor();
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
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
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
        c.event("OnClick", &TPaintBox::OnClick);
        c.event("OnPaint", &TPaintBox::OnPaint);
        return c;
    }();
    return cls;
}
