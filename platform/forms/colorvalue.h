#pragma once

#include "tcolor.h"
#include "valuereader.h"

// Reads a property's value as a color: a number (a plain RGB value, or a system color this
// layer knows) or a color's name. Lives beside the system colors, out of the toolkit-free
// value reader.
TColor readColor(const ValueReader& value);
