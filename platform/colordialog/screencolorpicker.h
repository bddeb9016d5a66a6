#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

#include <optional>

class QWidget;

// Takes a color from anywhere on the screen. Where the program may read the screen (X11), the
// pointer becomes a cross over a grab held by `owner`: moving reports the color under it, a left
// click takes it, Escape or a right click gives up. On Wayland the desktop's color-picking portal
// does the picking. The colors are the screen's pixels exactly, in device pixels.
class ScreenColorPicker : public QObject {
    Q_OBJECT

public:
    explicit ScreenColorPicker(QWidget* owner);

    // Whether this desktop lets a program pick a color from the screen at all.
    static bool available();

    void start();
    bool picking() const { return m_picking; }

signals:
    void hovered(const QColor& color);
    // The color taken, or none when picking was given up or refused.
    void finished(std::optional<QColor> color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startGrab();
    void startPortal();
    void finish(std::optional<QColor> color);
    static QColor colorAt(const QPoint& globalPosition);

    QPointer<QWidget> m_owner;
    bool m_picking = false;
    bool m_swallowRelease = false;
    bool m_ownerTracksMouse = false;
};

// Asks the desktop's Screenshot portal (org.freedesktop.portal.Screenshot.PickColor) for a color.
class PortalColorPicker : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void pick();

signals:
    void finished(std::optional<QColor> color);

private slots:
    void response(uint code, const QVariantMap& results);
};
