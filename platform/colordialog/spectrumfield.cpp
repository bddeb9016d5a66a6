/*
 * Draws and drives the hue and saturation plane and the lightness bar, keeping each selection in
 * range and telling listeners and assistive tools of each change. Values set from outside
 * (setHueSaturation, setColor) only repaint and tell assistive tools. moveTo, reached by the mouse
 * or an accessible setter, clamps, tells and emits moved. keyMove clamps and emits moved but says
 * the move through PlaneKeySpeech instead of a value change. Each key release goes to the same
 * PlaneKeySpeech.
 */
#include "spectrumfield.h"

#include "planekeyspeech.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Shift makes an arrow key move ten units instead of one; Page Up, Page Down, Home and End ignore
// it.
int step(const QKeyEvent& event) {
    return event.modifiers() & Qt::ShiftModifier ? 10 : 1;
}

// The width of the painted gradient; the rest of the bar's width, to its right, holds the arrow.
constexpr int kBarWidth = 14;
constexpr int kPage = 32; // what Page Up and Page Down move by

// Assistive tools hear of a move by the mouse or from outside: the new value, and the
// description that says it in words.
void tellMoved(QWidget* plane, int value) {
    // Nothing is built while no assistive tool listens, so a mouse drag costs no events then.
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent valueChange(plane, value);
    QAccessible::updateAccessibility(&valueChange);
    QAccessibleEvent description(plane, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

// A key's move in words: the coordinate and its value (`said`), and whether it is at an end, so
// that a key that cannot move is heard too. A screen reader speaks a focused slider's new value
// as a bare number and not at all when it stays the same (at an end), and Qt 6.4's bridge gives
// it no value text to speak instead: the window's notification says the words (PlaneKeySpeech),
// and no value change is told as well, which the reader would speak again.
QString keyMoveWords(const QString& said, int value, int maximum) {
    // E.g. a saturation of 255 gives "Saturation 255, maximum", a hue of 0 gives "Hue 0, minimum",
    // and a hue of 180 stays "Hue 180".
    return value == 0         ? SpectrumField::tr("%1, minimum").arg(said)
           : value == maximum ? SpectrumField::tr("%1, maximum").arg(said)
                              : said;
}

} // namespace

SpectrumField::SpectrumField(QWidget* parent)
    : QWidget(parent), m_speech(std::make_unique<PlaneKeySpeech>(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::CrossCursor);
}

void SpectrumField::setHueSaturation(int hue, int saturation) {
    // The same value again repaints nothing and tells nothing. This path neither clamps, emits
    // moved nor changes m_lastMoved.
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
    // An unchanged hue means only the saturation moved; otherwise the hue counts as moved, also
    // when both changed. From (100, 50), going to (100, 60) gives Saturation and going to (120,
    // 60) gives Hue. This is set before setHueSaturation so that the value it tells is the new
    // axis's.
    m_lastMoved = hue == m_hue ? Axis::Saturation : Axis::Hue;
    setHueSaturation(hue, saturation);
    emit moved(hue, saturation);
}

SpectrumField::~SpectrumField() = default;

void SpectrumField::setSaidAtRest(std::function<QString()> saidAtRest) {
    m_speech->setSaidAtRest(std::move(saidAtRest));
}

void SpectrumField::keyMove(const QKeyEvent& press, Axis axis, int value) {
    const int maximum = axis == Axis::Hue ? 359 : 255;
    value = qBound(0, value, maximum);
    // The axis becomes the last moved even when the value is stuck at an end, so the accessible
    // value and maximum follow the key pressed.
    m_lastMoved = axis;
    int& coordinate = axis == Axis::Hue ? m_hue : m_saturation;
    // At an end nothing changes and nothing is emitted, but the words are still given below, so
    // the key is heard.
    if (value != coordinate) {
        coordinate = value;
        update();
        emit moved(m_hue, m_saturation);
    }
    // The words carry the clamped value: a hue of 355 plus a Shift step of 10 becomes 359, said as
    // "Hue 359, maximum".
    m_speech->keyMoved(press, keyMoveWords(axis == Axis::Hue ? tr("Hue %1").arg(value)
                                                             : tr("Saturation %1").arg(value),
                                           value, maximum));
}

void SpectrumField::pickAt(QPointF position) {
    // The inverse of the marker's place in paintEvent. With a width of 180, x 0 gives hue 0 and x
    // 179 gives 359; with a height of 160, y 0 gives saturation 255. A drag past the edges gives
    // values out of range, which moveTo clamps. qMax keeps a one-pixel widget from dividing by
    // zero.
    const int hue = qRound(position.x() * 359 / qMax(1, width() - 1));
    const int saturation = qRound((height() - 1 - position.y()) * 255 / qMax(1, height() - 1));
    moveTo(hue, saturation);
}

void SpectrumField::paintEvent(QPaintEvent*) {
    // The plane is drawn in device pixels, so it stays sharp at any scale.
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    // The plane is rebuilt only when its size in device pixels changes, such as on a resize or a
    // move to a screen with another scale; otherwise the cached image is drawn.
    if (m_plane.size() != device) {
        m_plane = QImage(device, QImage::Format_RGB32);
        for (int y = 0; y < device.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_plane.scanLine(y));
            // Saturation falls from 255 at the top row to 0 at the bottom, and the hue runs from 0
            // at the left to 359 at the right, at a fixed lightness of 128.
            const int saturation = 255 - y * 255 / qMax(1, device.height() - 1);
            for (int x = 0; x < device.width(); ++x)
                line[x] =
                    QColor::fromHsl(x * 359 / qMax(1, device.width() - 1), saturation, 128).rgb();
        }
        // With the ratio set, drawImage at the origin covers the widget at its logical size.
        m_plane.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_plane);
    const QPointF at(m_hue * (width() - 1) / 359.0, (255 - m_saturation) * (height() - 1) / 255.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    // Four arms of 5 pixels, each starting 3 pixels from the centre, so the selected colour itself
    // stays visible.
    painter.drawLine(at - QPointF(8, 0), at - QPointF(3, 0));
    painter.drawLine(at + QPointF(3, 0), at + QPointF(8, 0));
    painter.drawLine(at - QPointF(0, 8), at - QPointF(0, 3));
    painter.drawLine(at + QPointF(0, 3), at + QPointF(0, 8));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset puts the 1-pixel pen on whole pixels inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void SpectrumField::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pickAt(event->position());
}

void SpectrumField::mouseMoveEvent(QMouseEvent* event) {
    // buttons() rather than button(), which names no button on a move; a drag with the left button
    // held keeps picking.
    if (event->buttons() & Qt::LeftButton)
        pickAt(event->position());
}

void SpectrumField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        keyMove(*event, Axis::Hue, m_hue - step(*event));
        break;
    case Qt::Key_Right:
        keyMove(*event, Axis::Hue, m_hue + step(*event));
        break;
    case Qt::Key_Home:
        keyMove(*event, Axis::Hue, 0);
        break;
    case Qt::Key_End:
        keyMove(*event, Axis::Hue, 359);
        break;
    case Qt::Key_Up:
        keyMove(*event, Axis::Saturation, m_saturation + step(*event));
        break;
    case Qt::Key_Down:
        keyMove(*event, Axis::Saturation, m_saturation - step(*event));
        break;
    case Qt::Key_PageUp:
        keyMove(*event, Axis::Saturation, m_saturation + kPage);
        break;
    case Qt::Key_PageDown:
        keyMove(*event, Axis::Saturation, m_saturation - kPage);
        break;
    default:
        // Other keys, such as Tab, go to QWidget, so they are handled as usual.
        QWidget::keyPressEvent(event);
    }
}

void SpectrumField::keyReleaseEvent(QKeyEvent* event) {
    // Every release goes to PlaneKeySpeech, whatever the key; it is the counterpart of keyMoved in
    // keyMove.
    m_speech->keyReleased(*event);
    QWidget::keyReleaseEvent(event);
}

LightnessBar::LightnessBar(QWidget* parent)
    : QWidget(parent), m_speech(std::make_unique<PlaneKeySpeech>(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LightnessBar::setColor(int hue, int saturation, int lightness) {
    // The hue and saturation always repaint, since the gradient depends on them. Assistive tools
    // hear only of a lightness change, the bar's one value. Nothing is clamped or emitted here.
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

LightnessBar::~LightnessBar() = default;

void LightnessBar::setSaidAtRest(std::function<QString()> saidAtRest) {
    m_speech->setSaidAtRest(std::move(saidAtRest));
}

void LightnessBar::keyMove(const QKeyEvent& press, int lightness) {
    // As in the field's keyMove, there is no value change told, only the words below.
    lightness = qBound(0, lightness, 255);
    if (lightness != m_lightness) {
        m_lightness = lightness;
        update();
        emit moved(lightness);
    }
    m_speech->keyMoved(press, keyMoveWords(tr("Lightness %1").arg(lightness), lightness, 255));
}

int LightnessBar::lightnessAt(qreal y) const {
    // Mirrors the arrow's place in paintEvent: with a height of 160, y 0 gives 255 and y 159 gives
    // 0. A point outside the bar gives a value out of range, which moveTo clamps.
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
    // A triangle pointing left at the gradient's edge, 12 pixels high, with its base at the
    // widget's right edge.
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
        keyMove(*event, m_lightness + step(*event));
        break;
    case Qt::Key_Down:
        keyMove(*event, m_lightness - step(*event));
        break;
    case Qt::Key_PageUp:
        keyMove(*event, m_lightness + kPage);
        break;
    case Qt::Key_PageDown:
        keyMove(*event, m_lightness - kPage);
        break;
    case Qt::Key_Home:
        keyMove(*event, 0);
        break;
    case Qt::Key_End:
        keyMove(*event, 255);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void LightnessBar::keyReleaseEvent(QKeyEvent* event) {
    m_speech->keyReleased(*event);
    QWidget::keyReleaseEvent(event);
}
