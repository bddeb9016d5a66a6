/*
 * Gives the preview's accessible text as its name followed by its color description, joined by a
 * translatable pattern.
 */
#include "colorpreviewaccessible.h"

#include "colorpreview.h"

ColorPreviewAccessible::ColorPreviewAccessible(ColorPreview* preview)
    : WordsAccessible(preview, QAccessible::StaticText) {}

QString ColorPreviewAccessible::inWords() const {
    return ColorPreview::tr("%1 %2", "the preview's name, then its color")
        .arg(text(QAccessible::Name), text(QAccessible::Description));
}
