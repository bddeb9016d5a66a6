#include "screenpickwindow.h"

#include "magnifier.h"
#include "screencolorpicker.h"
#include "x11screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

// How far the window keeps from the pointer, in logical pixels: beyond the magnified pixels
// around it, so that the window never shows in its own view.
constexpr int kGap = 16;
static_assert(kGap > Magnifier::kSpan / 2);

QSize toDevice(const QSize& size, qreal ratio) {
    return {int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio))};
}

} // namespace

ScreenPickWindow::ScreenPickWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint),
      m_picker(new ScreenColorPicker(this)), m_magnifier(new Magnifier(this)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(m_magnifier->sizeHint());
    connect(m_picker, &ScreenColorPicker::magnified, this, [this](const QImage& around) {
        m_magnifier->setPixels(around);
        follow();
    });
    connect(m_picker, &ScreenColorPicker::finished, this, [this](std::optional<QColor> color) {
        m_failure = m_picker->failure();
        finish(color);
    });
}

void ScreenPickWindow::start() {
    switch (ScreenColorPicker::method()) {
    case ScreenColorPicker::Method::None:
        m_failure = tr("this desktop offers no way to pick a color from the screen");
        finish(std::nullopt);
        break;
    case ScreenColorPicker::Method::Portal:
        m_picker->start();
        break;
    case ScreenColorPicker::Method::X11Grab: {
        // The grab needs a mapped window; off the screen, nobody sees a window that would not
        // yet take the keys and clicks of picking. The first magnified pixels bring it over.
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        move(desktop.topLeft() - QPoint(2 * width(), 2 * height()));
        show();
        m_picker->start();
        break;
    }
    }
}

QRect ScreenPickWindow::placeBeside(const QPoint& pointer, const QSize& size, const QRect& screen,
                                    int gap) {
    int x = pointer.x() + gap;
    if (x + size.width() > screen.x() + screen.width())
        x = pointer.x() - gap - size.width();
    int y = pointer.y() + gap;
    if (y + size.height() > screen.y() + screen.height())
        y = pointer.y() - gap - size.height();
    return {QPoint(x, y), size};
}

void ScreenPickWindow::follow() {
    const std::optional<QPoint> pointer = X11Screen::pointer();
    if (!pointer)
        return;
    // The pointer is in device pixels; each screen's logical place keeps its device top left
    // corner, its size divided by its scale.
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect logical = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        const QRect device(logical.topLeft(), toDevice(logical.size(), ratio));
        if (!device.contains(*pointer))
            continue;
        const QRect place =
            placeBeside(*pointer, toDevice(size(), ratio), device, int(std::ceil(kGap * ratio)));
        const QPoint offset = place.topLeft() - logical.topLeft();
        // Rounded away from the pointer, so the window keeps at least the gap.
        const auto away = [](int by, int pointerBy, qreal r) {
            return int(by >= pointerBy ? std::ceil(by / r) : std::floor(by / r));
        };
        const QPoint from = *pointer - logical.topLeft();
        move(logical.topLeft() +
             QPoint(away(offset.x(), from.x(), ratio), away(offset.y(), from.y(), ratio)));
        return;
    }
}

void ScreenPickWindow::finish(std::optional<QColor> color) {
    if (m_done)
        return;
    m_done = true;
    hide();
    emit finished(color);
}
