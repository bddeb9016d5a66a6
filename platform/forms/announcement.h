#pragma once

#include <QString>

class QWidget;

// Says a short message to screen readers without moving the keyboard focus. Each window has one
// notification, an empty widget that assistive tools read as a notification: it is shown anew
// with each message, which is when a screen reader speaks it, alone (it sits in a window of its
// own, so that a dialog's name is not said before it). A window not on the screen says nothing.
void announce(QWidget* inWindow, const QString& message);
