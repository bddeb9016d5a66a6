/*
 * Draws into a pixmap held by the canvas. Rectangle paints it with the pen and brush colors, then
 * calls the handler when the drawing came outside a paint request.
 */
#include "canvas.h"

#include "systemcolors.h"

#include <QGuiApplication>
#include <QPainter>

void TCanvas::resizePicture(QSize size, qreal devicePixelRatio) {
    // Sized in device pixels: 100x50 at ratio 1.5 gives 150x75, while drawing stays in logical
    // units. Earlier contents are dropped.
    QPixmap picture((QSizeF(size) * devicePixelRatio).toSize());
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    m_picture = picture;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    // A picture not yet sized, or an empty or inverted rectangle, draws nothing and calls no
    // handler.
    if (m_picture.isNull() || x2 <= x1 || y2 <= y1)
        return;
    const QPalette palette = QGuiApplication::palette();
    QPainter painter(&m_picture);
    // QRect corners are inclusive, so Rectangle(0, 0, 10, 5) covers exactly 10x5 pixels.
    const QRect bounds(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    const QColor pen = toQColor(Pen.Color, palette), brush = toQColor(Brush.Color, palette);
    // The pen color covers the whole rectangle; the solid brush then covers all but its one-pixel
    // border, which is left as the outline.
    painter.fillRect(bounds, pen);
    if (Brush.Style == bsSolid)
        painter.fillRect(bounds.adjusted(1, 1, -1, -1), brush);
    painter.end();
    if (!m_insidePaint && m_drawnOutsidePaint)
        m_drawnOutsidePaint();
}
