#include "popupfocusreports.h"

#include "accessibilityupdates.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWindow>

namespace {

bool isPopup(const QWindow* window) {
    return window && (window->flags() & Qt::WindowType_Mask) == Qt::Popup;
}

// Whether the focus window before the present one was a popup. Qt sends the window's focus
// events before it says that the focus window changed, so during the focus-in that follows a
// popup's closing this still says where the focus came from.
bool focusWasOnPopup = false;

void filtered(QAccessibleEvent* event) {
    const bool activation =
        event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active;
    if (activation && (isPopup(QGuiApplication::focusWindow()) || focusWasOnPopup))
        return;
    sendToBridge(event, filtered);
}

} // namespace

void installPopupFocusReports() {
    static const bool installed = [] {
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp,
                         [](QWindow* window) { focusWasOnPopup = isPopup(window); });
        QAccessible::installUpdateHandler(filtered);
        return true;
    }();
    (void)installed;
}
