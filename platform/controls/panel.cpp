/*
 * Draws a raised one-pixel frame and paints the caption centred inside it after the frame.
 * BevelOuter chooses a sunken frame, a raised one or none, and Caption stores the text and asks
 * for a repaint.
 */
#include "panel.h"

#include "accessiblecontrols.h"
#include "controlproperties.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    installControlAccessibility();
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!m_caption.isEmpty()) {
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, m_caption);
    }
}

const ComponentClass& TPanel::componentClass() {
    static const ComponentClass cls = [] {
        ComponentClass c{QStringLiteral("TPanel"),
                         [](QWidget* parent) { return new TPanel(parent); }};
        c.acceptsControls = true;
        addControlProperties(c);
        c.property<TPanel>("BevelOuter", [](TPanel& p, const ValueReader& v) {
            // bvNone maps to -1, which is outside the QFrame shadow values, so it can choose no
            // frame at all.
            const auto shadow = v.toEnum<int>(
                {{"bvNone", -1}, {"bvLowered", QFrame::Sunken}, {"bvRaised", QFrame::Raised}});
            if (shadow < 0)
                p.setFrameShape(QFrame::NoFrame);
            else
                p.setFrameStyle(QFrame::Panel | shadow);
        });
        c.property<TPanel>("Caption", [](TPanel& p, const ValueReader& v) {
            p.m_caption = v.toString();
            // The caption is drawn by paintEvent rather than held by a child widget, so a new
            // caption shows only after this update.
            p.update();
        });
        return c;
    }();
    return cls;
}
