#pragma once

#include <string>
#include <string_view>
#include <vector>

// The tokens of CSS text, as the CSS Syntax Module (W3C) reads them: comments dropped, escapes
// resolved, numbers with their units. Only the kinds a color value is made of are told apart;
// every other token (strings, brackets, at-keywords, ...) is Other, which no color accepts.
namespace csstokens {

enum class Kind {
    Whitespace,
    Ident,
    Function, // a name followed by "(": the name is in text
    Hash,     // "#" followed by a name: the name is in text
    Number,
    Percentage,
    Dimension, // a number with a unit: the unit is in text
    Comma,
    Delim, // a single character such as "/" or "+", in delim
    OpenParen,
    CloseParen,
    Other,
};

struct Token {
    Kind kind = Kind::Other;
    std::u32string text; // name, hash value or unit, escapes resolved
    double value = 0;    // for Number, Percentage and Dimension; infinite past a double
    char32_t delim = 0;
};

std::vector<Token> tokenize(std::u32string_view text);

// Whether a name equals an ASCII word, ignoring ASCII case only: "RGB" is "rgb", but a non-ASCII
// letter never matches.
bool equalsAsciiLower(std::u32string_view name, std::string_view lowerWord);

} // namespace csstokens
