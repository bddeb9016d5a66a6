/*
 * say speaks a message at once and records it. saySoon keeps only the latest message and restarts
 * the timer, which speaks that message after kRest unless it equals the last one said.
 */
#include "announcer.h"

#include "announcement.h"

#include <QWidget>

Announcer::Announcer(QWidget* window) : QObject(window), m_window(window) {
    m_rest.setSingleShot(true);
    m_rest.setInterval(kRest);
    connect(&m_rest, &QTimer::timeout, this, [this] {
        if (m_pending != m_said)
            say(m_pending);
    });
}

void Announcer::say(const QString& message) {
    m_rest.stop();
    m_said = message;
    announce(m_window, message);
}

void Announcer::saySoon(const QString& message) {
    m_pending = message;
    m_rest.start();
}
