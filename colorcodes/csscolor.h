#pragma once

#include "tcolor.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// A color written as CSS writes one, and nothing else: "#RGB", "#RGBA", "#RRGGBB",
// "#RRGGBBAA", rgb()/rgba() with numbers 0-255 or percentages, comma or space separated,
// hsl()/hsla() with a hue in degrees (or deg, grad, rad, turn) and percentages, and the CSS named
// colors, in any case. Out-of-range numbers are clamped as CSS does; alpha is read and ignored.
// Nothing for any other text, white space included.
std::optional<TColor> CssColorToColor(std::u32string_view text);

// The notations a code is copied in: "#0080FF", "rgb(0, 128, 255)", "hsl(210, 100%, 50%)".
std::u32string ColorToCssHex(TColor color);
std::u32string ColorToCssRgb(TColor color);
std::u32string ColorToCssHsl(TColor color);

// The CSS named colors, lower case, with their values.
const std::vector<std::pair<std::string_view, TColor>>& CssNamedColors();
