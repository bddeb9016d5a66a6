#include "magnifier.h"

#include "colordescription.h"
#include "misc.h"
#include "qtcolor.h"

#include <QPainter>

Magnifier::Magnifier(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Magnified screen"));
    resize(sizeHint());
}

QSize Magnifier::sizeHint() const {
    const int side = kSpan * kZoom + 2;
    return {side + fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 8, side};
}

void Magnifier::setPixels(const QImage& around) {
    m_pixels = around;
    setAccessibleDescription(describeColor(centre()));
    update();
}

QColor Magnifier::centre() const {
    return m_pixels.isNull() ? QColor() : QColor(m_pixels.pixel(kSpan / 2, kSpan / 2));
}

void Magnifier::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const int side = kSpan * kZoom + 2;
    painter.fillRect(0, 0, side, side, Qt::black);
    if (m_pixels.isNull())
        return;
    for (int y = 0; y < kSpan; ++y)
        for (int x = 0; x < kSpan; ++x)
            painter.fillRect(1 + x * kZoom, 1 + y * kZoom, kZoom, kZoom,
                             QColor(m_pixels.pixel(x, y)));
    // The outline is a ring of one logical pixel on the neighbours' edge, so the taken pixel's
    // square keeps its colour; filled as the squares are, it meets that square on every side
    // at any scale (a cosmetic line leaves a gap at the top and left at scale 2).
    const QColor taken = centre();
    const int at = 1 + (kSpan / 2) * kZoom;
    painter.fillRect(at - 1, at - 1, kZoom + 2, kZoom + 2,
                     taken.lightness() > 127 ? Qt::black : Qt::white);
    painter.fillRect(at, at, kZoom, kZoom, taken);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(side + 6, 0, width() - side - 6, side), Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromStdU32String(ColorToHtml(toTColor(taken))));
}
