#pragma once

#include "tcolor.h"

#include <string_view>

// A plain English name for any color, the one a person would give it beside the code: "red",
// "navy", "light gray", "dark grayish blue". What a screen reader says with the code. Each name
// is a source text of the translation context "ColorName".
std::string_view ColorName(TColor color);
