/*
 * Shows one color as a sunken, fixed-size panel painted from its palette's Window role.
 */
#include "colorpreview.h"

#include "colordescription.h"

ColorPreview::ColorPreview(QWidget* parent) : QLabel(parent) {
    setFixedSize(64, 44);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without this, the Window color set in setColor would not be painted.
    setAutoFillBackground(true);
}

void ColorPreview::setColor(const QColor& color) {
    QPalette shown = palette();
    shown.setColor(QPalette::Window, color);
    setPalette(shown);
    setAccessibleDescription(describeColor(color));
}
