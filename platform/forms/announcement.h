#pragma once

#include <QString>

#include <functional>

class QWidget;

// Says a short message to screen readers without moving the keyboard focus. Each window has one
// notification, an empty widget that assistive tools read as a notification: it is shown anew
// with each message, which is when a screen reader speaks it, alone (it sits in a window of its
// own, so that a dialog's name is not said before it). A window not on the screen says nothing.
void announce(QWidget* inWindow, const QString& message);

// Calls `read` each time an assistive tool reads the window's last message (the notification's
// name or description) from now until the next message: a window about to go learns that a
// screen reader has had its last word. Nothing is called for a window that has said nothing.
void onAnnouncementRead(QWidget* inWindow, std::function<void()> read);
