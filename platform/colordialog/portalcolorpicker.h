#pragma once

#include <QColor>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

// Asks the desktop's Screenshot portal (org.freedesktop.portal.Screenshot.PickColor) for a
// color. It finishes once: with the color, or with none when the user cancelled, the portal
// refused or failed, had not answered within the time allowed, or picking was given up here.
class PortalColorPicker : public QObject {
    Q_OBJECT

public:
    explicit PortalColorPicker(QObject* parent = nullptr);

    // Asks, without waiting, whether the session's portal has PickColor (its Screenshot
    // interface is version 2 or later): `answered` gets the answer once it comes, unless
    // `context` has gone by then. A portal being started may take seconds to answer.
    static void askOffered(QObject* context, std::function<void(bool offered)> answered);
    // How long the portal may take, from pick(), before picking is given up (two minutes
    // unless set: the user may be picking).
    void setTimeout(int milliseconds);

    void pick();
    void cancel();
    // Why the last pick gave no color when the portal refused or failed; empty when it gave
    // one, the user cancelled, or picking was given up here.
    QString failure() const { return m_failure; }

signals:
    void finished(std::optional<QColor> color);

private slots:
    void response(uint code, const QVariantMap& results);

private:
    void giveUp(const QString& failure);
    void finish(std::optional<QColor> color, const QString& failure = {});

    QString m_requestPath;
    QString m_failure;
    QTimer m_timeout;
    bool m_done = false;
};
