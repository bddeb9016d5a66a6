#pragma once

#include "tcolor.h"

#include <string_view>

// A plain English name for a color when one of the common colors is close to it ("red",
// "navy", "light gray"), or an empty view when none is: what a screen reader can say beside the
// code.
std::string_view NearColorName(TColor color);
