/*
 * Finds the single color in a pasted text. White space, ASCII or Unicode, is trimmed from both
 * ends and one leading "#" is dropped. Six hexadecimal digits are then taken directly, in upper
 * case. Any other text goes to CssColorToColor, and a color it finds is written back as RRGGBB
 * through ColorToHtml. The template reads UTF-32 and UTF-16 text where it lies, without converting
 * it first.
 */
#include "pastedcode.h"

#include "csscolor.h"
#include "hexdigits.h"
#include "misc.h"

namespace {

bool isWhiteSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v' ||
           c == U'\u00A0' || c == U'\u2028' || c == U'\u2029' || c == U'\u3000' ||
           (c >= U'\u2000' && c <= U'\u200A') || c == U'\u202F' || c == U'\u205F' || c == U'\u0085';
}

// The digit in upper case, or 0 for a character that is none.
char32_t upperCaseDigit(char32_t c) {
    const int value = hexDigitValue(c);
    return value < 0 ? 0 : hexDigitFor(value);
}

template <class Char> std::optional<std::u32string> codeIn(std::basic_string_view<Char> text) {
    while (!text.empty() && isWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back()))
        text.remove_suffix(1);
    std::basic_string_view<Char> digits = text;
    if (!digits.empty() && digits.front() == U'#')
        digits.remove_prefix(1);
    if (digits.size() == 6) {
        std::u32string code;
        for (const Char c : digits)
            if (const char32_t digit = upperCaseDigit(c))
                code += digit;
        // Non-digits among the six were skipped, so a shorter result, as from "#12G456", falls
        // through to the CSS reading.
        if (code.size() == 6)
            return code;
    }
    // Any other way CSS writes one color: #RGB, rgb(), hsl(), oklch(), color(), a name...
    if (const std::optional<TColor> color = CssColorToColor(text))
        return ColorToHtml(*color);
    return std::nullopt;
}

} // namespace

std::optional<std::u32string> codeInPastedText(std::u32string_view text) {
    return codeIn(text);
}

std::optional<std::u32string> codeInPastedText(std::u16string_view text) {
    return codeIn(text);
}
