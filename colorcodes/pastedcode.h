#pragma once

#include <optional>
#include <string>
#include <string_view>

// The six hexadecimal digits, in upper case, of a text that is one color and nothing else, with
// white space around it: "#RRGGBB" or "RRGGBB" as codes are most often copied, or any other CSS
// color (see CssColorToColor). Nothing for any other text.
// UTF-16 text, as a toolkit holds a paste, is read where it lies: a paste may be megabytes.
std::optional<std::u32string> codeInPastedText(std::u32string_view text);
std::optional<std::u32string> codeInPastedText(std::u16string_view text);
