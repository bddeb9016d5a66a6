#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// Reads a text's tokens one at a time, so that whoever reads them can stop as soon as the text
// can be nothing it takes, however long the rest is. The text is not copied: it must outlive the
// tokenizer. A name keeps only its first kLongestName + 1 characters, which is still no word
// CSS knows, so that a long one costs no memory.
class Tokenizer {
public:
    static constexpr std::size_t kLongestName = 64;

    explicit Tokenizer(std::u32string_view text) : wide(text.data()), size(text.size()) {}
    // Text as the toolkit holds it, read without a copy: a surrogate pair reads as two U+FFFD,
    // which, as any character past ASCII, can only be part of a name, and of no name CSS knows.
    explicit Tokenizer(std::u16string_view text) : narrow(text.data()), size(text.size()) {}

    // The next token, comments skipped; false at the end of the text.
    bool next(Token& token);

private:
    const char32_t* wide = nullptr;
    const char16_t* narrow = nullptr;
    std::size_t size;
    std::size_t at = 0;

    char32_t unit(std::size_t i) const { return wide ? wide[i] : narrow[i]; }

    char32_t peek(std::size_t n = 0) const;
    void skipComments();
    bool validEscape(std::size_t n = 0) const;
    bool startsName(std::size_t n = 0) const;
    bool startsNumber(std::size_t n = 0) const;
    char32_t take();
    void skipNewline();
    char32_t escape();
    std::u32string name();
    double number();
    Token numeric();
    Token identLike();
    void skipString(char32_t quote);
    Token nextToken();
};

// Whether a name equals an ASCII word, ignoring ASCII case only: "RGB" is "rgb", but a non-ASCII
// letter never matches.
bool equalsAsciiLower(std::u32string_view name, std::string_view lowerWord);

} // namespace csstokens
