// HexToInt, HtmlToColor, the CSS color reader and the pasted-code reading on arbitrary text,
// each checked against a plain reading of its rules written out again here, or against the
// notations it reads.
#include "csscolor.h"
#include "misc.h"
#include "pastedcode.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Text from bytes: the first byte picks one byte a character or four (any code point).
std::u32string textFrom(const std::uint8_t* data, std::size_t size) {
    std::u32string text;
    if (size == 0)
        return text;
    if (data[0] & 1) {
        for (std::size_t i = 1; i + 4 <= size; i += 4)
            text += char32_t((data[i] | data[i + 1] << 8 | data[i + 2] << 16 |
                              std::uint32_t(data[i + 3]) << 24) %
                             0x110000);
    } else {
        for (std::size_t i = 1; i < size; ++i)
            text += char32_t(data[i]);
    }
    return text;
}

// The same text as the toolkit holds it: a character past U+FFFF as a surrogate pair.
std::u16string utf16From(std::u32string_view text) {
    std::u16string units;
    for (const char32_t c : text) {
        if (c > 0xFFFF) {
            units += char16_t(0xD800 + ((c - 0x10000) >> 10));
            units += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += char16_t(c);
        }
    }
    return units;
}

int digit(char32_t c) {
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 'A' && c <= 'F')
        return int(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return int(c - 'a' + 10);
    return -1;
}

std::int32_t referenceHexToInt(const std::u32string& text) {
    std::uint32_t value = 0;
    for (std::size_t i = !text.empty() && text[0] == '$' ? 1 : 0;
         i < text.size() && digit(text[i]) >= 0; ++i)
        value = value * 16 + std::uint32_t(digit(text[i]));
    return std::int32_t(value);
}

TColor referenceHtmlToColor(const std::u32string& text) {
    TColor color = 0;
    for (std::size_t pair = 0; pair < 3; ++pair) {
        int value = 0;
        for (std::size_t i = 2 * pair; i < 2 * pair + 2 && i < text.size() && digit(text[i]) >= 0;
             ++i)
            value = value * 16 + digit(text[i]);
        color |= TColor(value) << (8 * pair);
    }
    return color;
}

bool isWhiteSpaceAround(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u32string text = textFrom(data, size);
    check(HexToInt(text) == referenceHexToInt(text));
    check(HexToInt(U"$" + text) == referenceHexToInt(U"$" + text));
    const TColor color = HtmlToColor(text);
    check(color == referenceHtmlToColor(text));
    check((color & 0xFF000000) == 0);
    check(HtmlToColor(ColorToHtml(color)) == color);

    // A CSS color is always a plain RGB value with an alpha of 0-1, a comment before it changes
    // nothing, and reading its own notations gives it back (hsl() give or take its rounding).
    if (const auto read = ReadCssColor(text)) {
        const TColor css = read->color;
        check(CssColorToColor(text) == css);
        check((css & 0xFF000000) == 0);
        check(read->alpha >= 0 && read->alpha <= 1);
        const auto commented = ReadCssColor(U"/* a comment */ " + text);
        check(commented && commented->color == css && commented->alpha == read->alpha);
        check(CssColorToColor(ColorToCssRgb(css)) == css);
        check(CssColorToColor(ColorToCssHex(css)) == css);
        check(CssColorToColor(ColorToCssOklch(css)) == css);
        check(CssColorToColor(ColorToCssHsl(css)).has_value());
    } else {
        check(!CssColorToColor(text));
    }

    if (const auto code = codeInPastedText(text)) {
        check(code->size() == 6);
        for (char32_t c : *code)
            check((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
        std::size_t first = 0, last = text.size();
        while (first < last && isWhiteSpaceAround(text[first]))
            ++first;
        while (last > first && isWhiteSpaceAround(text[last - 1]))
            --last;
        const std::u32string_view trimmed(text.data() + first, last - first);
        std::size_t digits = first;
        if (digits < last && text[digits] == '#')
            ++digits;
        // Either six digits with at most one "#" before them, as the code is most often
        // copied, or one CSS color of that code.
        bool sixDigits = last - digits == 6;
        for (std::size_t i = 0; sixDigits && i < 6; ++i)
            sixDigits =
                digit(text[digits + i]) >= 0 && digit(text[digits + i]) == digit((*code)[i]);
        check(sixDigits || CssColorToColor(trimmed) == HtmlToColor(*code));
    } else {
        check(!CssColorToColor(text));
    }

    // Read as UTF-16, where a paste lies, the text gives what it gives as UTF-32.
    const std::u16string units = utf16From(text);
    check(CssColorToColor(units) == CssColorToColor(text));
    check(codeInPastedText(units) == codeInPastedText(text));
    return 0;
}
