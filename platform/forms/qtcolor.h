#pragma once

#include "tcolor.h"

#include <QColor>

// A plain RGB value as the toolkit's color, and the toolkit's color as a plain RGB value (its
// alpha dropped). System color values are resolved by toQColor(TColor, QPalette) instead.
inline QColor toQColor(TColor plain) {
    return QColor(GetRValue(plain), GetGValue(plain), GetBValue(plain));
}

inline TColor toTColor(const QColor& color) {
    return RGB(color.red(), color.green(), color.blue());
}
