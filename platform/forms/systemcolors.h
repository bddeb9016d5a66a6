#pragma once

#include "tcolor.h"

#include <QColor>
#include <QPalette>

#include <optional>

// The palette role that stands for a system color value, if it is one this layer knows.
std::optional<QPalette::ColorRole> systemColorRole(TColor color);

// The color a value shows: a plain RGB value as it is, a system color as the palette has it.
QColor toQColor(TColor color, const QPalette& palette);
