#pragma once

#include "tcolor.h"

#include <cstdint>
#include <string>
#include <string_view>

// Conversions between color values and six-character RRGGBB codes. Text is handled as
// characters (UTF-32), so one pasted character is one character whatever its encoding.
// Nothing here fails: a character that is not a hexadecimal digit ends the reading of its pair.

// Reads "$" followed by hexadecimal digits, stopping at the first character that is no digit and
// returning the value read so far. A text without the leading "$" is read from its first
// character. Keeps the low 32 bits of a longer number.
std::int32_t HexToInt(std::u32string_view Text);

// The RRGGBB code of the low three bytes of Color, in upper case; bits 24-31 are ignored.
std::u32string ColorToHtml(TColor Color);

// The plain RGB value of an RRGGBB code in either case. Pairs missing from a shorter text read as
// 0.
TColor HtmlToColor(std::u32string_view Text);
