/*
 * Computes a dialog's top left: centred across, a third down.
 */
#include "dialogplacement.h"

QPoint dialogPosition(const QRect& available, QSize dialog) {
    // Available 0,0 1920x1080 with a 600x300 dialog gives x 660, y 260.
    return {available.x() + (available.width() - dialog.width()) / 2,
            available.y() + (available.height() - dialog.height()) / 3};
}
