#include "spectrumfield.h"

#include <QAccessible>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

int step(const QKeyEvent& event) {
    return event.modifiers() & Qt::ShiftModifier ? 10 : 1;
}

constexpr int kBarWidth = 14;

// Assistive tools hear of every move: the new value, and the description that says it in
// words.
void tellMoved(QWidget* plane, int value) {
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent valueChange(plane, value);
    QAccessible::updateAccessibility(&valueChange);
    QAccessibleEvent description(plane, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

} // namespace

SpectrumField::SpectrumField(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::CrossCursor);
}

void SpectrumField::setHueSaturation(int hue, int saturation) {
    if (hue == m_hue && saturation == m_saturation)
        return;
    m_hue = hue;
    m_saturation = saturation;
    update();
    tellMoved(this, lastMovedValue());
}

void SpectrumField::moveTo(int hue, int saturation) {
    hue = qBound(0, hue, 359);
    saturation = qBound(0, saturation, 255);
    if (hue == m_hue && saturation == m_saturation)
        return;
    m_lastMoved = hue == m_hue ? Axis::Saturation : Axis::Hue;
    setHueSaturation(hue, saturation);
    emit moved(hue, saturation);
}

void SpectrumField::pickAt(QPointF position) {
    const int hue = qRound(position.x() * 359 / qMax(1, width() - 1));
    const int saturation = qRound((height() - 1 - position.y()) * 255 / qMax(1, height() - 1));
    moveTo(hue, saturation);
}

void SpectrumField::paintEvent(QPaintEvent*) {
    // The plane is drawn in device pixels, so it stays sharp at any scale.
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (m_plane.size() != device) {
        m_plane = QImage(device, QImage::Format_RGB32);
        for (int y = 0; y < device.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_plane.scanLine(y));
            const int saturation = 255 - y * 255 / qMax(1, device.height() - 1);
            for (int x = 0; x < device.width(); ++x)
                line[x] =
                    QColor::fromHsl(x * 359 / qMax(1, device.width() - 1), saturation, 128).rgb();
        }
        m_plane.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_plane);
    const QPointF at(m_hue * (width() - 1) / 359.0, (255 - m_saturation) * (height() - 1) / 255.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(at - QPointF(8, 0), at - QPointF(3, 0));
    painter.drawLine(at + QPointF(3, 0), at + QPointF(8, 0));
    painter.drawLine(at - QPointF(0, 8), at - QPointF(0, 3));
    painter.drawLine(at + QPointF(0, 3), at + QPointF(0, 8));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void SpectrumField::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pickAt(event->position());
}

void SpectrumField::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        pickAt(event->position());
}

void SpectrumField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        moveTo(m_hue - step(*event), m_saturation);
        break;
    case Qt::Key_Right:
        moveTo(m_hue + step(*event), m_saturation);
        break;
    case Qt::Key_Up:
        moveTo(m_hue, m_saturation + step(*event));
        break;
    case Qt::Key_Down:
        moveTo(m_hue, m_saturation - step(*event));
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

LightnessBar::LightnessBar(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LightnessBar::setColor(int hue, int saturation, int lightness) {
    const bool changed = lightness != m_lightness;
    m_hue = hue;
    m_saturation = saturation;
    m_lightness = lightness;
    update();
    if (changed)
        tellMoved(this, m_lightness);
}

void LightnessBar::moveTo(int lightness) {
    lightness = qBound(0, lightness, 255);
    if (lightness == m_lightness)
        return;
    m_lightness = lightness;
    update();
    tellMoved(this, m_lightness);
    emit moved(lightness);
}

int LightnessBar::lightnessAt(qreal y) const {
    return qRound((height() - 1 - y) * 255 / qMax(1, height() - 1));
}

void LightnessBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, height() - 1, 0, 0);
    for (int i = 0; i <= 8; ++i)
        gradient.setColorAt(i / 8.0, QColor::fromHsl(m_hue, m_saturation, qMin(255, i * 32)));
    painter.fillRect(QRect(0, 0, kBarWidth, height()), gradient);
    const qreal y = (255 - m_lightness) * (height() - 1) / 255.0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(hasFocus() ? QPalette::Highlight : QPalette::WindowText));
    const QPointF arrow[] = {{kBarWidth + 2.0, y}, {width() - 1.0, y - 6}, {width() - 1.0, y + 6}};
    painter.drawPolygon(arrow, 3);
}

void LightnessBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        moveTo(lightnessAt(event->position().y()));
}

void LightnessBar::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        moveTo(lightnessAt(event->position().y()));
}

void LightnessBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        moveTo(m_lightness + step(*event));
        break;
    case Qt::Key_Down:
        moveTo(m_lightness - step(*event));
        break;
    case Qt::Key_PageUp:
        moveTo(m_lightness + 32);
        break;
    case Qt::Key_PageDown:
        moveTo(m_lightness - 32);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
