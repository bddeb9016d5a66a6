#pragma once

#include <QPainter>
#include <QRect>

// The line a one-pixel pen draws along the edge pixels of area, and nowhere else, at any scale:
// a pen is centred on the line it draws, so the line runs half a pixel in from the edge. Square
// joins fill the corners.
inline void drawEdgeLine(QPainter& painter, const QColor& color, const QRect& area) {
    painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
}

// The keyboard focus ring of controls that draw themselves: a black line with a white one
// inside it, so that it shows on any colour beneath.
inline void drawFocusRing(QPainter& painter, const QRect& around) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    drawEdgeLine(painter, Qt::black, around);
    drawEdgeLine(painter, Qt::white, around.adjusted(1, 1, -1, -1));
    painter.restore();
}
