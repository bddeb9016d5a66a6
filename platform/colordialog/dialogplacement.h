#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a dialog goes on a monitor: centred across, with a third of the free height above it
// and two thirds below. The free height is what the dialog leaves of the available height.
QPoint dialogPosition(const QRect& available, QSize dialog);
