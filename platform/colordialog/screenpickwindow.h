#pragma once

#include <QColor>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <optional>

class Announcer;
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
// To a screen reader it is a window named "Pick Screen Color" whose notification says the color
// under the pointer and where it is, at the start, once the mouse rests and at each arrow key;
// the one who started it says the last word (sayLast), which it keeps until a reader has it.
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

    // Says the pick's outcome, then ends: emits ended once a screen reader has read it, or at
    // once where no assistive tool listens. The window stays mapped, out of sight, till then.
    void sayLast(const QString& message);

signals:
    void finished(std::optional<QColor> color);
    void ended();

protected:
    bool event(QEvent* event) override;

private:
    void follow();
    static QString where(const QColor& color, QPoint at);
    void sayWhere(const QColor& color, QPoint at, bool soon);
    void finish(std::optional<QColor> color);
    void moveOutOfSight();
    void end();

    ScreenColorPicker* m_picker;
    Magnifier* m_magnifier;
    Announcer* m_announcer;
    bool m_saidStart = false;
    QString m_start; // the first color, said once the window is active
    QTimer m_readRest;
    QTimer m_lastWordBound;
    bool m_ended = false;
    QString m_failure;
    bool m_done = false;
};
