#pragma once

#include <QPainter>
#include <QRect>

// The keyboard focus ring of controls that draw themselves: a black line with a white one
// inside it, so that it shows on any colour beneath.
inline void drawFocusRing(QPainter& painter, const QRect& around) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(around.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(around.adjusted(1, 1, -2, -2));
    painter.restore();
}
