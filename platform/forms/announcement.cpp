#include "announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

class Notification : public QWidget {
public:
    explicit Notification(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcement"));
        resize(0, 0);
    }
};

// Neither a changed name or description nor an alert reaches a screen reader through Qt 6.4's
// bridge; a notification that appears does.
QAccessibleInterface* notificationAccessible(const QString&, QObject* object) {
    if (auto* notification = dynamic_cast<Notification*>(object))
        return new QAccessibleWidget(notification, QAccessible::Notification);
    return nullptr;
}

} // namespace

void announce(QWidget* inWindow, const QString& message) {
    QWidget* window = inWindow->window();
    if (!window->isVisible())
        return;
    // Found by name and type: a class without a meta-object of its own is any QWidget to findChild.
    auto* notification = dynamic_cast<Notification*>(
        window->findChild<QWidget*>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly));
    if (!notification) {
        static const bool installed = [] {
            QAccessible::installFactory(notificationAccessible);
            return true;
        }();
        (void)installed;
        notification = new Notification(window);
    }
    notification->hide();
    notification->setAccessibleName(message);
    notification->show();
}
