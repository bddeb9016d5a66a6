#pragma once

#include "edit.h"
#include "tcolor.h"

#include <QMenu>

#include <string>
#include <string_view>

// What the main window's code field does beyond taking typed hexadecimal digits.
namespace codefield {

// Whether the field's text is a whole code: six characters, counted up to the first NUL.
bool isCompleteCode(std::u32string_view text);

// A pasted or dropped text that is one color ("#RRGGBB", "rgb(0, 128, 255)", "teal", ...),
// with blanks around it, enters as its six digits; any other text enters as it is.
void readEnteringText(QString& text);

// A color dropped on the field, or on the color box, enters as its code in place of the whole
// text, as one edit that Undo takes back.
void enterDroppedColor(TEdit& field, TColor color);

// After the field's own Copy, which copies the six characters: a "Copy As" submenu with the
// field's code in each notation of ColorNotations() but the code itself, or a disabled entry
// while it is incomplete. What an entry copies is said through the field's window's
// notification, as a copy changes nothing a screen reader would read.
void addCopyAsMenu(QMenu& menu, const TEdit& field);

} // namespace codefield
