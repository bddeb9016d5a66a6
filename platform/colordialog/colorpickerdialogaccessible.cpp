/*
 * Exposes the color dialog to assistive tools as a Dialog whose state reports modal exactly when
 * the widget is.
 */
#include "colorpickerdialogaccessible.h"

#include "colorpickerdialog.h"

ColorPickerDialogAccessible::ColorPickerDialogAccessible(ColorPickerDialog* dialog)
    : QAccessibleWidget(dialog, QAccessible::Dialog) {}

QAccessible::State ColorPickerDialogAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.modal = widget()->isModal();
    return s;
}
