/*
 * Converts between TColor values and six-character RRGGBB codes. ColorToHtml writes two upper-case
 * digits for each byte. HtmlToColor cuts the text into three two-character pairs, which pairValue
 * hands to HexToInt as "$"-prefixed numbers.
 */
#include "misc.h"

#include "hexdigits.h"

#include <algorithm>

namespace {

// Characters from and to (counting from 1), clipped to the text as it is.
std::u32string_view characters(std::u32string_view text, std::size_t from, std::size_t to) {
    if (from > text.size())
        return {};
    // Counts the characters left from position from onward. For example, with text "ABCDE", from 5
    // and to 6, available is 1, so only "E" is returned.
    const std::size_t available = text.size() - (from - 1);
    return {text.data() + (from - 1), std::min(to - from + 1, available)};
}

int pairValue(std::u32string_view text, std::size_t first) {
    const std::u32string_view pair = characters(text, first, first + 1);
    // Holds "$" and at most two characters. A shorter pair, such as a lone "3", reads as "$3",
    // which is 3.
    char32_t marked[3] = {U'$'};
    std::copy(pair.begin(), pair.end(), marked + 1);
    return HexToInt(std::u32string_view(marked, 1 + pair.size()));
}

} // namespace

std::int32_t HexToInt(std::u32string_view Text) {
    if (!Text.empty() && Text.front() == U'$')
        Text.remove_prefix(1);
    // Unsigned arithmetic wraps, so a long number keeps its low 32 bits without overflow.
    std::uint32_t value = 0;
    for (char32_t c : Text) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            break;
        value = value * 16 + std::uint32_t(digit);
    }
    return std::int32_t(value);
}

std::u32string ColorToHtml(TColor Color) {
    std::u32string code(6, U'0');
    const int bytes[] = {GetRValue(Color), GetGValue(Color), GetBValue(Color)};
    for (int i = 0; i < 3; ++i) {
        code[2 * i] = hexDigitFor(bytes[i] >> 4);
        code[2 * i + 1] = hexDigitFor(bytes[i]);
    }
    return code;
}

TColor HtmlToColor(std::u32string_view Text) {
    const int red = pairValue(Text, 1);
    const int green = pairValue(Text, 3);
    const int blue = pairValue(Text, 5);
    // Red goes in bits 0-7, green in 8-15 and blue in 16-23, so "FF8000" gives 0x0080FF.
    return TColor(red & 255) + TColor(green & 255) * 256 + TColor(blue & 255) * 65536;
}
