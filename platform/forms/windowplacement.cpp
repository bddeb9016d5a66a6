/*
 * Clamps rectangles into areas and places windows by their framed size: placeFramed moves the
 * window using the last recorded frame, and a FramedPlacement child records the real frame at
 * first exposure, moves the window again if its framed size differs, then removes itself.
 */
#include "windowplacement.h"

#include <QEvent>
#include <QMargins>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QPoint fitInside(const QRect& rect, const QRect& area) {
    // QRect::right() is one less than the far edge, hence the + 1; e.g. width 100 at x 950 in area
    // 0..1023 gives min(950, 924) = 924.
    const int x = std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width()));
    const int y = std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height()));
    return {x, y};
}

namespace {

// Shared by all placements, so each window starts from the frame last seen; it is empty at first.
QMargins& lastFrame() {
    static QMargins frame;
    return frame;
}

// Waits for the window's first exposure, when the window system has put its frame around it.
class FramedPlacement : public QObject {
public:
    FramedPlacement(QWidget& window, std::function<QPoint(QSize)> place, QSize assumed)
        : QObject(&window), m_window(window), m_place(std::move(place)), m_assumed(assumed) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWindow* handle = m_window.windowHandle();
        // The QWindow may not exist before the widget is shown, so it is watched from the Show
        // event on.
        if (watched == &m_window && event->type() == QEvent::Show && handle)
            handle->installEventFilter(this);
        if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
            lastFrame() = handle->frameMargins();
            const QSize framed = m_window.size().grownBy(lastFrame());
            if (framed != m_assumed)
                m_window.move(m_place(framed));
            handle->removeEventFilter(this);
            m_window.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window;
    std::function<QPoint(QSize)> m_place;
    QSize m_assumed;
};

} // namespace

void placeFramed(QWidget& window, std::function<QPoint(QSize framed)> place) {
    const QSize assumed = window.size().grownBy(lastFrame());
    window.move(place(assumed));
    new FramedPlacement(window, std::move(place), assumed);
}
