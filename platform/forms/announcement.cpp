#include "announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

class Notification : public QWidget {
public:
    explicit Notification(QWidget* holder) : QWidget(holder) {
        setObjectName(QStringLiteral("announcement"));
        resize(0, 0);
    }
    std::function<void()> read;
    bool saying = false; // the bridge reads the message itself for the events it sends
};

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(Notification* notification)
        : QAccessibleWidget(notification, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        auto* notification = static_cast<Notification*>(widget());
        if ((t == QAccessible::Name || t == QAccessible::Description) && !notification->saying &&
            notification->read)
            notification->read();
        return QAccessibleWidget::text(t);
    }
};

// What holds a window's notification: a screen reader that finds a notification's nearest
// window to be a dialog says the dialog's name and role before each message ("Color dialog");
// held in a window of its own, a message is said alone, wherever the focus is.
class NotificationHolder : public QWidget {
public:
    explicit NotificationHolder(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcements"));
        resize(0, 0);
    }
};

// The holder to assistive tools: a window, which a screen reader takes as the notification's
// nearest one, but never on the screen, so that a review of the screen skips it (it read an
// empty "frame" first). The notification in it still appears, which is what is said.
class HolderAccessible : public QAccessibleWidget {
public:
    explicit HolderAccessible(NotificationHolder* holder)
        : QAccessibleWidget(holder, QAccessible::Window) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// Neither a changed name or description nor an alert reaches a screen reader through Qt 6.4's
// bridge; a notification that appears does.
QAccessibleInterface* notificationAccessible(const QString&, QObject* object) {
    if (auto* notification = dynamic_cast<Notification*>(object))
        return new NotificationAccessible(notification);
    if (auto* holder = dynamic_cast<NotificationHolder*>(object))
        return new HolderAccessible(holder);
    return nullptr;
}

// A window's notification, once it has one. Found by name and type: a class without a
// meta-object of its own is any QWidget to findChild.
Notification* notificationOf(QWidget* window) {
    auto* holder = dynamic_cast<NotificationHolder*>(
        window->findChild<QWidget*>(QStringLiteral("announcements"), Qt::FindDirectChildrenOnly));
    return holder ? static_cast<Notification*>(holder->findChild<QWidget*>(
                        QStringLiteral("announcement"), Qt::FindDirectChildrenOnly))
                  : nullptr;
}

} // namespace

void onAnnouncementRead(QWidget* inWindow, std::function<void()> read) {
    if (Notification* notification = notificationOf(inWindow->window()))
        notification->read = std::move(read);
}

void announce(QWidget* inWindow, const QString& message) {
    QWidget* window = inWindow->window();
    if (!window->isVisible())
        return;
    Notification* notification = notificationOf(window);
    if (!notification) {
        static const bool installed = [] {
            QAccessible::installFactory(notificationAccessible);
            return true;
        }();
        (void)installed;
        auto* holder = new NotificationHolder(window);
        holder->show();
        // Made after the holder shows, so that it first shows with its message.
        notification = new Notification(holder);
    }
    notification->read = nullptr;
    notification->saying = true;
    notification->hide();
    notification->setAccessibleName(message);
    notification->show();
    notification->saying = false;
}
