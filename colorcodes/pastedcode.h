#pragma once

#include <optional>
#include <string>
#include <string_view>

// The six hexadecimal digits, in upper case, of a text written as a color code is most often
// copied: "#RRGGBB" or "RRGGBB" with white space around it. Nothing for any other text.
std::optional<std::u32string> codeInPastedText(std::u32string_view text);
