#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

// Says the dialog's short messages to assistive tools through its window's notification
// (announce()), which a screen reader speaks wherever the focus is. A message about something
// fast (the colour under the pointer while picking) is said once it has stayed the same a
// moment: each message interrupts the one before, so one at every pixel would leave nothing
// heard.
class Announcer : public QObject {
public:
    explicit Announcer(QWidget* window);

    void say(const QString& message);
    void saySoon(const QString& message);
    // The last message said.
    QString said() const { return m_said; }
    static constexpr int kRest = 300; // milliseconds a message said soon must stay

private:
    QWidget* m_window;
    QString m_said;
    QString m_pending;
    QTimer m_rest;
};
