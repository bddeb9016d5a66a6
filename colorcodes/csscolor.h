#pragma once

#include "tcolor.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A color written as CSS Color 4 (W3C) writes one, and nothing else but CSS white space and
// comments around it, read with CSS's tokenizer (comments, escapes, numbers such as "+.5e1"):
// - "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA";
// - rgb()/rgba(), hsl()/hsla() in the comma syntax or the space syntax with "/ alpha" and
//   "none";
// - hwb(), lab(), lch(), oklab(), oklch(), and color() in srgb, srgb-linear, display-p3,
//   a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50 and xyz-d65;
// - the named colors and "transparent", in any case.
// Numbers are clamped where CSS clamps them; a color outside sRGB is brought into it with CSS's
// gamut mapping (its OKLCh chroma reduced), then each channel is rounded to 8 bits. Nothing for
// any other text, and nothing for what needs a context (currentcolor, calc(), var()).
struct CssColor {
    TColor color; // a plain RGB value
    double alpha; // 0-1
};
std::optional<CssColor> ReadCssColor(std::u32string_view text);

// The color of ReadCssColor, without its alpha; of UTF-16 text too, read where it lies.
std::optional<TColor> CssColorToColor(std::u32string_view text);
std::optional<TColor> CssColorToColor(std::u16string_view text);

// The notations a code is copied in: "#0080FF", "#0080ff", "rgb(0, 128, 255)" and
// "hsl(210, 100%, 50%)"; and, each with the fewest digits with which ReadCssColor reads it back
// as exactly the same code, "hwb(210 0% 0%)", "lab(53.53 8.67 -72.56)",
// "lch(53.53 73.08 276.81)", "oklab(61.52% -0.0507 -0.2046)", "oklch(61.52% 0.2108 256.1)" and
// "color(display-p3 0.216 0.494 0.967)".
std::u32string ColorToCssHex(TColor color);
std::u32string ColorToCssHexLower(TColor color);
std::u32string ColorToCssRgb(TColor color);
std::u32string ColorToCssHsl(TColor color);
std::u32string ColorToCssHwb(TColor color);
std::u32string ColorToCssLab(TColor color);
std::u32string ColorToCssLch(TColor color);
std::u32string ColorToCssOklab(TColor color);
std::u32string ColorToCssOklch(TColor color);
std::u32string ColorToCssDisplayP3(TColor color);

// The CSS named colors, lower case, with their values.
const std::vector<std::pair<std::string_view, TColor>>& CssNamedColors();
