#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <optional>

class PortalColorPicker;
class QWidget;

// Takes a color from anywhere on the screen. On an X11 desktop the pointer becomes a cross over
// a grab held by `owner`'s window, which must be mapped (it need not be on the screen); nothing
// is magnified until the grab is held, so whatever shows the magnified pixels takes input from
// its first frame. Another program may hold the pointer or keyboard for a moment (a desktop
// that started the program from a shortcut, until its keys are let go): the grab is tried
// again for a few seconds, then picking fails. Moving reports the device pixel under the pointer's
// hot spot and the pixels around it, a left click, Enter or Space takes it, the arrow keys move the
// pointer by one device pixel (ten with Shift), Escape or a right click gives up. In a Wayland
// session, where a program cannot read what other windows show (not even through XWayland), the
// desktop's color-picking portal does the picking, and Escape gives it up.
class ScreenColorPicker : public QObject {
    Q_OBJECT

public:
    enum class Method { None, X11Grab, Portal };

    explicit ScreenColorPicker(QWidget* owner);

    // How this desktop lets a program pick a color from the screen, if at all, found without
    // waiting on anything: in a Wayland session the portal, which may still refuse or lack
    // picking (PortalColorPicker::askOffered tells).
    static Method method();
    static bool available() { return method() != Method::None; }

    void start();
    // Why the last pick gave no color when the grab could not be had or the portal refused or
    // failed; empty when a color was taken or the user gave up.
    QString failure() const { return m_failure; }

signals:
    // The pointer moved by the mouse onto a pixel of this color.
    void hovered(const QColor& color);
    // An arrow key moved the pointer onto a pixel of this color, at this device pixel of the
    // screen: the move is the user's answer to a key, heard even when the color stays the same.
    void stepped(const QColor& color, QPoint at);
    // The device pixels around the pointer (X11 only), the one under it in the middle.
    void magnified(const QImage& around);
    // The color taken, or none when picking was given up or refused.
    void finished(std::optional<QColor> color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startGrab();
    void tryGrab();
    void startPortal();
    void finish(std::optional<QColor> color);
    void showUnderPointer(bool byKey = false);
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    static std::optional<QColor> colorUnderPointer();

    QPointer<QWidget> m_owner;
    QPointer<PortalColorPicker> m_portal;
    QString m_failure;
    QTimer m_grabRetry;
    int m_grabTries = 0;
    bool m_grabbed = false;
    bool m_picking = false;
    bool m_swallowRelease = false;
    bool m_ownerTracksMouse = false;
    // Where the last arrow key put the pointer: the motion the move brings is not the mouse's.
    std::optional<QPoint> m_steppedTo;
};
