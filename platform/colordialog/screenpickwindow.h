#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include <optional>

class Magnifier;
class ScreenColorPicker;

// Picking a color from the screen with no other window of the program's: on X11 a small
// frameless window that stays on top beside the pointer shows the magnified pixels around it
// and holds the grab, so the keys and clicks of picking come to it (the same as the color
// dialog's picking: arrow keys one device pixel, Shift ten; a left click, Enter or Space takes
// the pixel, Escape or a right click gives up). It keeps off the pixels it shows, moving to
// the other side of the pointer near an edge of the screen. It is mapped off the screen first
// and comes beside the pointer only once the grab is held, so a key or click at its first frame
// is never lost to another window. In a Wayland session the desktop's portal picks, and the
// window is never shown. It finishes once.
class ScreenPickWindow : public QWidget {
    Q_OBJECT

public:
    explicit ScreenPickWindow(QWidget* parent = nullptr);

    void start();
    // Why picking gave no color when it could not be done or the portal refused; empty when a
    // color was taken or the user gave up.
    QString failure() const { return m_failure; }

    // Where a window of `size` goes for the pointer at `pointer` on `screen` (all in device
    // pixels): `gap` pixels below and right of it, or above or left where it would leave the
    // screen that way.
    static QRect placeBeside(const QPoint& pointer, const QSize& size, const QRect& screen,
                             int gap);

signals:
    void finished(std::optional<QColor> color);

private:
    void follow();
    void finish(std::optional<QColor> color);

    ScreenColorPicker* m_picker;
    Magnifier* m_magnifier;
    QString m_failure;
    bool m_done = false;
};
