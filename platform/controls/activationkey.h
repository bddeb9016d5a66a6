#pragma once

#include <QKeyEvent>
#include <QList>

// The keys that act on a focused control the way a click does: Space, Enter, keypad Enter.
inline bool isActivationKey(const QKeyEvent& event) {
    const int key = event.key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Which activation keys are down on a control, so that each acts once per press and release
// however the window system reports a held key. X11 repeats a held key as a release and a press
// with one timestamp, and Qt marks the pair as a repeat only when it finds the press already
// queued behind the release; on a busy machine it may not, and the pair looks like a new press.
// A release with the timestamp of the press that follows it is taken for what it is, no release.
// The control feeds it its key presses, key releases and focus losses.
class ActivationKeys {
public:
    // Whether a key press acts: an activation key that is not down already.
    bool press(const QKeyEvent& event) {
        if (!isActivationKey(event))
            return false;
        const int key = event.key();
        const bool repeated =
            event.isAutoRepeat() || m_down.contains(key) ||
            (m_released && m_releasedKey == key && m_releasedAt == event.timestamp());
        m_released = false;
        if (!m_down.contains(key))
            m_down.append(key);
        return !repeated;
    }

    void release(const QKeyEvent& event) {
        if (!isActivationKey(event) || event.isAutoRepeat())
            return;
        m_down.removeAll(event.key());
        // Synthesized events carry no time, and two of them say nothing of each other.
        m_released = event.timestamp() != 0;
        m_releasedKey = event.key();
        m_releasedAt = event.timestamp();
    }

    // A key let go while another control has the focus never reaches this one.
    void forget() {
        m_down.clear();
        m_released = false;
    }

private:
    QList<int> m_down;
    bool m_released = false;
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};
