#pragma once

#include <QKeyEvent>

// The keys that act on a focused control the way a click does: Space, Enter, keypad Enter,
// once per press.
inline bool isActivationKey(const QKeyEvent& event) {
    const int key = event.key();
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
           !event.isAutoRepeat();
}
