#pragma once

#include <QString>

#include <functional>

class QKeyEvent;
class QWidget;

// What a plane's moving keys say to assistive tools, through the window's notification: the
// coordinate and its value while the key repeats, and once it is released, where the plane
// rests, the same words with what the move made (the color, as the owner tells it). A key
// tapped is said once, at its release, the words and the color in one message: two messages a
// few milliseconds apart would race, for a screen reader reads a notification's text when it
// gets to its event, and might read the second message twice.
class PlaneKeySpeech {
public:
    explicit PlaneKeySpeech(QWidget* plane) : m_plane(plane) {}

    // What is said after the words once the plane rests; nothing by default.
    void setSaidAtRest(std::function<QString()> saidAtRest) {
        m_saidAtRest = std::move(saidAtRest);
    }

    // A key that moved the plane (or met an end), and the move in words.
    void keyMoved(const QKeyEvent& press, const QString& words);
    // A key's release; where it is the moving key's own (not a repeat's), the plane rests.
    void keyReleased(const QKeyEvent& release);

private:
    QWidget* m_plane;
    std::function<QString()> m_saidAtRest;
    int m_key = 0; // the moving key still down, 0 when none
    QString m_words;
};
