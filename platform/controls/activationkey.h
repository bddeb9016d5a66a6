#pragma once

#include <QKeyEvent>
#include <QList>
#include <QObject>

#include <functional>

// The keys that act on a focused control the way a click does: Space, Enter, keypad Enter.
inline bool isActivationKey(const QKeyEvent& event) {
    const int key = event.key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Tells each press of an activation key from the repeats of a held one, for the whole
// application, so that a control acts once per press however the key reaches it; and keeps a
// held key that made a control act from reaching anything after it (a dialog the press opened,
// the control once more). A held key repeats as presses alone, or as release and press pairs
// of one time (X11), which Qt marks as repeats only when it finds the press already queued;
// through Qt's accessibility bridge a screen reader sees each key first, and the program gets
// copies, posted later, with no time and a repeat mark only where the original had one. So a
// press is a repeat when it is marked, when its key was never let go (up to heldPressGapMs), or
// when it follows the key's release at the release's own time, or by less than repeatGapMs on
// this clock where either has no time.
class ActivationKeys : public QObject {
public:
    // Copies without a time that come this close are a repeat: wider than the time Qt's bridge
    // waits for a screen reader before it posts the copies it holds back.
    static constexpr qint64 repeatGapMs = 300;
    // A press of a key never let go comes this soon when it is a repeat (the first one after the
    // keyboard's repeat delay); later, the release went where this program never heard of it (a
    // popup's keyboard grab, say).
    static constexpr qint64 heldPressGapMs = 1000;

    // The application's one instance, which watches its key events from its first use on: made
    // as the first control is, before Qt's accessibility bridge installs its own filter, so that
    // it sees each key event once, as it is delivered.
    static ActivationKeys& instance();

    // Whether a control should act on this key press: an activation key pressed anew. When it
    // is, the key's repeats and its release go to nothing until it is pressed anew.
    bool acts(const QKeyEvent& press);

    // Milliseconds on a steady clock; tests give their own.
    void setClock(std::function<qint64()> clock);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ActivationKeys();

    struct KeyState {
        int key = 0;
        bool down = false;
        bool released = false;
        quint64 pressedStamp = 0;
        qint64 pressedAt = 0;
        quint64 releasedStamp = 0;
        qint64 releasedAt = 0;
    };

    // The last key event judged, to know it again at the next step of its way.
    struct Seen {
        const QKeyEvent* event = nullptr;
        QEvent::Type type = QEvent::None;
        int key = 0;
        quint64 stamp = 0;
        bool marked = false;
        bool spontaneous = false;
        bool pressedAnew = false;
    };

    KeyState& state(int key);
    bool sawAlready(const QKeyEvent& event) const;
    bool judge(const QKeyEvent& event); // whether it is a press anew
    bool judgePress(const QKeyEvent& press);
    // Milliseconds from a time (the event's own where both have one, the clock's otherwise).
    qint64 sinceThen(const QKeyEvent& event, quint64 stamp, qint64 at) const;
    void judgeRelease(const QKeyEvent& release);

    QList<KeyState> m_keys;
    std::function<qint64()> m_clock;
    int m_heldKey = 0; // the key whose press made a control act, or 0
    Seen m_seen;
};
