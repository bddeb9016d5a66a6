#include "notations.h"

#include "csscolor.h"
#include "misc.h"

namespace {

const Notation kNotations[] = {
    {"code", false, ColorToHtml}, {"hex", true, ColorToCssHex},     {"rgb", true, ColorToCssRgb},
    {"hsl", true, ColorToCssHsl}, {"oklch", true, ColorToCssOklch},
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
