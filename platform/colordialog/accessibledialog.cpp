/*
 * Registers one accessibility factory that gives the color dialog, and each of its parts that draw
 * themselves, its own accessible interface.
 */
#include "accessibledialog.h"

#include "colorpickerdialog.h"
#include "colorpickerdialogaccessible.h"
#include "colorpreview.h"
#include "colorpreviewaccessible.h"
#include "spectrumaccessible.h"
#include "spectrumfield.h"
#include "swatchgrid.h"
#include "swatchgridaccessible.h"

namespace {

// Returns null for any other object, so Qt goes on to its other factories or its default
// interface.
QAccessibleInterface* dialogAccessible(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<SwatchGrid*>(object))
        return new SwatchGridAccessible(grid);
    if (auto* field = qobject_cast<SpectrumField*>(object))
        return new SpectrumFieldAccessible(field);
    if (auto* bar = qobject_cast<LightnessBar*>(object))
        return new LightnessBarAccessible(bar);
    if (auto* preview = qobject_cast<ColorPreview*>(object))
        return new ColorPreviewAccessible(preview);
    if (auto* dialog = qobject_cast<ColorPickerDialog*>(object))
        return new ColorPickerDialogAccessible(dialog);
    return nullptr;
}

} // namespace

void installColorDialogAccessibility() {
    // The static initializer runs once per process, so opening the dialog again installs no second
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(dialogAccessible);
        return true;
    }();
    (void)installed;
}
