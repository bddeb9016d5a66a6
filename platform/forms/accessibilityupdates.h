#pragma once

#include <QAccessible>

// Sends an update on to the platform's bridge from inside an update handler: a handler stands
// in for the bridge, so it steps aside while the update goes, and is put back after.
inline void sendToBridge(QAccessibleEvent* event, QAccessible::UpdateHandler handler) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(handler);
}
