#include "notations.h"

#include "csscolor.h"
#include "misc.h"

namespace {

// In the order of the menu: the code, the hexadecimal forms, then the CSS functions.
const Notation kNotations[] = {
    {"code", false, ColorToHtml},
    {"hex", true, ColorToCssHex},
    {"hex-lower", true, ColorToCssHexLower},
    {"rgb", true, ColorToCssRgb},
    {"hsl", true, ColorToCssHsl},
    {"hwb", true, ColorToCssHwb},
    {"lab", true, ColorToCssLab},
    {"lch", true, ColorToCssLch},
    {"oklab", true, ColorToCssOklab},
    {"oklch", true, ColorToCssOklch},
    {"display-p3", true, ColorToCssDisplayP3},
};

} // namespace

std::span<const Notation> ColorNotations() {
    return kNotations;
}

const Notation* FindColorNotation(std::string_view name) {
    for (const Notation& notation : kNotations)
        if (name == notation.name)
            return &notation;
    return nullptr;
}
