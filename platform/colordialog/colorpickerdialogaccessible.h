#pragma once

#include <QAccessibleWidget>

class ColorPickerDialog;

// The color dialog to assistive tools: a dialog that says when it is modal.
class ColorPickerDialogAccessible : public QAccessibleWidget {
public:
    explicit ColorPickerDialogAccessible(ColorPickerDialog* dialog);

    QAccessible::State state() const override;
};
