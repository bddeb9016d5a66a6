#include "planekeyspeech.h"

#include "announcement.h"

#include <QCoreApplication>
#include <QKeyEvent>

void PlaneKeySpeech::keyMoved(const QKeyEvent& press, const QString& words) {
    m_key = press.key();
    m_words = words;
    // A held key's repeats are said as they come, each over the one before.
    if (press.isAutoRepeat())
        announce(m_plane, words);
}

void PlaneKeySpeech::keyReleased(const QKeyEvent& release) {
    // Rest is a state, not a time: the key is up. A held key's repeats come as presses and
    // releases marked as repeats, however late a busy machine delivers them, so no pause
    // between them is taken for rest, and a tap is said at once.
    if (release.isAutoRepeat() || release.key() != m_key || m_key == 0)
        return;
    m_key = 0;
    const QString rest = m_saidAtRest ? m_saidAtRest() : QString();
    announce(m_plane, rest.isEmpty() ? m_words
                                     : QCoreApplication::translate("PlaneKeySpeech", "%1, %2",
                                                                   "a plane's move, then the "
                                                                   "color it made")
                                           .arg(m_words, rest));
}
