#include "activationkey.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <memory>

ActivationKeys& ActivationKeys::instance() {
    // Made anew for an application made after the one it belonged to.
    static QPointer<ActivationKeys> keys;
    if (!keys) {
        keys = new ActivationKeys;
        keys->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(keys);
    }
    return *keys;
}

ActivationKeys::ActivationKeys() {
    setClock({});
}

void ActivationKeys::setClock(std::function<qint64()> clock) {
    if (!clock) {
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        clock = [started] { return started->elapsed(); };
    }
    m_clock = std::move(clock);
}

ActivationKeys::KeyState& ActivationKeys::state(int key) {
    for (KeyState& known : m_keys)
        if (known.key == key)
            return known;
    m_keys.append(KeyState{key});
    return m_keys.last();
}

qint64 ActivationKeys::sinceThen(const QKeyEvent& event, quint64 stamp, qint64 at) const {
    const quint64 now = event.timestamp();
    return stamp != 0 && now >= stamp ? qint64(now - stamp) : m_clock() - at;
}

bool ActivationKeys::judgePress(const QKeyEvent& press) {
    KeyState& key = state(press.key());
    bool repeat = press.isAutoRepeat();
    if (!repeat && key.down)
        repeat = sinceThen(press, key.pressedStamp, key.pressedAt) < heldPressGapMs;
    else if (!repeat && key.released)
        repeat = key.releasedStamp != 0 && press.timestamp() != 0
                     ? press.timestamp() == key.releasedStamp
                     : m_clock() - key.releasedAt < repeatGapMs;
    key.down = true;
    key.released = false;
    key.pressedStamp = press.timestamp();
    key.pressedAt = m_clock();
    return !repeat;
}

void ActivationKeys::judgeRelease(const QKeyEvent& release) {
    KeyState& key = state(release.key());
    key.down = false;
    key.released = true;
    key.releasedStamp = release.timestamp();
    key.releasedAt = m_clock();
}

bool ActivationKeys::sawAlready(const QKeyEvent& event) const {
    return m_seen.event == &event && m_seen.type == event.type() && m_seen.key == event.key() &&
           m_seen.stamp == event.timestamp() && m_seen.marked == event.isAutoRepeat() &&
           m_seen.spontaneous == event.spontaneous();
}

bool ActivationKeys::judge(const QKeyEvent& event) {
    if (sawAlready(event))
        return m_seen.pressedAnew;
    const bool pressedAnew = event.type() == QEvent::KeyPress && judgePress(event);
    if (event.type() == QEvent::KeyRelease)
        judgeRelease(event);
    m_seen = Seen{&event,
                  event.type(),
                  event.key(),
                  event.timestamp(),
                  event.isAutoRepeat(),
                  event.spontaneous(),
                  pressedAnew};
    return pressedAnew;
}

bool ActivationKeys::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // A key event reaches the filter at each step of its way (the window, the focused
        // widget, each parent that it is passed on to), and is judged at the first.
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isActivationKey(*key))
            return false;
        const bool pressedAnew = judge(*key);
        if (key->key() != m_heldKey)
            return false;
        if (pressedAnew)
            m_heldKey = 0; // pressed anew: it goes where any press goes
        return !pressedAnew;
    }
    case QEvent::ShortcutOverride: {
        // While held, the key is no shortcut either.
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_heldKey == 0 || key->key() != m_heldKey)
            return false;
        event->accept();
        return true;
    }
    case QEvent::ApplicationStateChange:
        // A key let go while another program has the keyboard is never heard of here: taken for
        // let go as the program lost the keyboard.
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() !=
            Qt::ApplicationActive)
            for (KeyState& key : m_keys)
                if (key.down)
                    judgeRelease(QKeyEvent(QEvent::KeyRelease, key.key, Qt::NoModifier));
        return false;
    default:
        return false;
    }
}

bool ActivationKeys::acts(const QKeyEvent& press) {
    if (press.type() != QEvent::KeyPress || !isActivationKey(press))
        return false;
    // Judged already where the filter saw it; a press sent to the control alone is judged here.
    const bool pressedAnew = judge(press);
    if (pressedAnew)
        m_heldKey = press.key();
    return pressedAnew;
}
