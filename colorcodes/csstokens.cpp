/*
 * Reads CSS text one token at a time, holding only the cursor `at` as state. `next` skips
 * comments, then `nextToken` looks at the first character and sends it to a whitespace run,
 * `numeric` (which calls `number`, then reads a unit or "%"), `identLike` (which calls `name`,
 * then checks for "("), a hash, a punctuation token or a Delim. Every character is read through
 * `unit`, `peek` or `take`, so UTF-32 and UTF-16 input are handled alike, and `normalized` is
 * applied on each read. The `starts…` and `validEscape` helpers only look ahead; `nextToken` calls
 * them before it consumes anything.
 */
#include "csstokens.h"

#include "hexdigits.h"

#include <charconv>
#include <limits>
#include <string>

namespace csstokens {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool isNameStart(char32_t c) {
    // Every character from U+0080 up counts as a name start, including the U+FFFD that stands in
    // for NUL and surrogates.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

bool isNameChar(char32_t c) {
    return isNameStart(c) || isDigit(c) || c == '-';
}

bool isWhitespace(char32_t c) {
    // Only three characters are tested because `normalized` has already turned CR and FF into
    // '\n'.
    return c == ' ' || c == '\t' || c == '\n';
}

// As CSS reads the text: newlines as one character, and no NUL or lone surrogate. A CR before
// an LF is one newline with it; where only one character is taken, skipNewline takes both.
char32_t normalized(char32_t c) {
    if (c == '\r' || c == '\f')
        return '\n';
    if (c == 0 || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return replacement;
    return c;
}

} // namespace

bool Tokenizer::next(Token& token) {
    skipComments();
    if (at >= size)
        return false;
    token = nextToken();
    return true;
}

char32_t Tokenizer::take() {
    return normalized(unit(at++));
}

// Moves past one character, or past both halves of a CR LF pair, so that CR LF counts as a single
// newline.
void Tokenizer::skipNewline() {
    if (unit(at) == '\r' && at + 1 < size && unit(at + 1) == '\n')
        ++at;
    ++at;
}

// The character n places on, or 0 past the end (NUL never remains in the input).
char32_t Tokenizer::peek(std::size_t n) const {
    // Because `normalized` maps NUL to U+FFFD, a result of 0 can only mean the end of the text.
    return at + n < size ? normalized(unit(at + n)) : 0;
}

void Tokenizer::skipComments() {
    while (peek() == '/' && peek(1) == '*') {
        at += 2;
        while (at < size && !(unit(at) == '*' && at + 1 < size && unit(at + 1) == '/'))
            ++at;
        // If a comment is never closed, it swallows the rest of the text.
        at = at < size ? at + 2 : size;
    }
}

bool Tokenizer::validEscape(std::size_t n) const {
    // A backslash at the very end still escapes: it reads as U+FFFD.
    return peek(n) == '\\' && peek(n + 1) != '\n';
}

bool Tokenizer::startsName(std::size_t n) const {
    const char32_t c = peek(n);
    // "-x", "--" and "-\41" start a name; "-5" does not, and `nextToken` tests for a number first.
    if (c == '-')
        return isNameStart(peek(n + 1)) || peek(n + 1) == '-' || validEscape(n + 1);
    return isNameStart(c) || validEscape(n);
}

bool Tokenizer::startsNumber(std::size_t n) const {
    char32_t c = peek(n);
    // "+5" and "-.5" start a number; "+." and "." do not.
    if (c == '+' || c == '-')
        c = peek(++n);
    if (isDigit(c))
        return true;
    return c == '.' && isDigit(peek(n + 1));
}

// After the backslash.
char32_t Tokenizer::escape() {
    if (at >= size)
        return replacement;
    const char32_t c = take();
    if (hexDigitValue(c) < 0)
        return c;
    char32_t value = char32_t(hexDigitValue(c));
    // Reads at most six hex digits in all, the first one included.
    for (int digits = 1; digits < 6 && hexDigitValue(peek()) >= 0; ++digits)
        value = value * 16 + char32_t(hexDigitValue(unit(at++)));
    // A single whitespace after the hex digits belongs to the escape: "\41 B" reads as "AB".
    if (isWhitespace(peek()))
        skipNewline();
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return replacement;
    return value;
}

std::u32string Tokenizer::name() {
    std::u32string out;
    while (at < size) {
        char32_t c;
        if (isNameChar(peek())) {
            c = take();
        } else if (validEscape()) {
            ++at;
            c = escape();
        } else {
            break;
        }
        // The whole name is still consumed, so the token ends where CSS ends it.
        if (out.size() <= kLongestName)
            out += c;
    }
    return out;
}

double Tokenizer::number() {
    // The digits as ASCII for a locale-free conversion; the sign apart, as from_chars
    // reads no "+".
    std::string digits;
    if (peek() == '+' || peek() == '-')
        if (unit(at++) == '-')
            digits += '-';
    // Together with the exponent, this shows which way `from_chars` went out of range: "1e400"
    // gives 1 + 400 > 0, so infinity; "0.005e-400" gives -2 - 400, so 0.
    long significantPlace = 0; // power of ten of the first non-zero digit, estimated
    bool seenNonZero = false;
    while (isDigit(peek())) {
        if (unit(at) != '0' && !seenNonZero) {
            seenNonZero = true;
            significantPlace = 0;
        }
        if (seenNonZero)
            ++significantPlace;
        digits += char(unit(at++));
    }
    // "1." stops at the digit, and the "." becomes a Delim of its own.
    if (peek() == '.' && isDigit(peek(1))) {
        digits += char(unit(at++));
        long place = 0;
        while (isDigit(peek())) {
            --place;
            if (unit(at) != '0' && !seenNonZero) {
                seenNonZero = true;
                // In "0.005" the '5' sits at place -3, which gives -2, the same scale as "5" in
                // the integer branch giving 1.
                significantPlace = place + 1;
            }
            digits += char(unit(at++));
        }
    }
    long exponent = 0;
    // "1em" keeps "em" as a unit, because the "e" is followed by neither a digit nor a sign and
    // digit.
    if ((peek() == 'e' || peek() == 'E') &&
        (isDigit(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && isDigit(peek(2))))) {
        digits += char(unit(at++));
        bool negative = false;
        if (peek() == '+' || peek() == '-') {
            negative = unit(at) == '-';
            digits += char(unit(at++));
        }
        while (isDigit(peek())) {
            // The cap keeps a long exponent from overflowing `long`, while it stays far beyond any
            // double's range.
            if (exponent < 100000)
                exponent = exponent * 10 + long(unit(at) - '0');
            digits += char(unit(at++));
        }
        if (negative)
            exponent = -exponent;
    }
    double value = 0;
    const char* first = digits.data();
    const auto [end, error] = std::from_chars(first, first + digits.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too small for a double is 0; too large is infinite, so that the reader can tell
        // it from a large number (an infinite hue is 0) and clamps it as it clamps any other.
        const bool negative = digits[0] == '-';
        const double magnitude =
            significantPlace + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        value = negative ? -magnitude : magnitude;
    }
    return value;
}

Token Tokenizer::numeric() {
    Token token;
    token.value = number();
    // The unit check comes before "%": "5px" is a Dimension, and "1e" is a Dimension with the unit
    // "e".
    if (startsName()) {
        token.kind = Kind::Dimension;
        token.text = name();
    } else if (peek() == '%') {
        ++at;
        token.kind = Kind::Percentage;
    } else {
        token.kind = Kind::Number;
    }
    return token;
}

Token Tokenizer::identLike() {
    Token token;
    token.text = name();
    // Only "rgb(" with nothing between is a Function; "rgb (" is an Ident and then Whitespace.
    if (peek() == '(') {
        ++at;
        token.kind = Kind::Function;
    } else {
        token.kind = Kind::Ident;
    }
    return token;
}

void Tokenizer::skipString(char32_t quote) {
    while (at < size) {
        // A newline that is not escaped ends the string and is consumed with it.
        if (peek() == '\n') {
            skipNewline();
            return;
        }
        const char32_t c = take();
        if (c == quote)
            return;
        // A backslash makes the next character, or a CR LF pair, part of the string.
        if (c == '\\' && at < size)
            skipNewline();
    }
}

Token Tokenizer::nextToken() {
    const char32_t c = peek();
    Token token;
    if (isWhitespace(c)) {
        while (isWhitespace(peek()))
            ++at;
        token.kind = Kind::Whitespace;
        return token;
    }
    // A number is tested before a name, so "-5" is a number and "-x" is a name; a lone "+" falls
    // through to Delim.
    if (startsNumber())
        return numeric();
    if (startsName())
        return identLike();
    ++at;
    switch (c) {
    case '#':
        // A "#" with no name after it becomes a Delim "#".
        if (isNameChar(peek()) || validEscape()) {
            token.kind = Kind::Hash;
            token.text = name();
            return token;
        }
        break;
    case ',':
        token.kind = Kind::Comma;
        return token;
    case '(':
        token.kind = Kind::OpenParen;
        return token;
    case ')':
        token.kind = Kind::CloseParen;
        return token;
    case '"':
    case '\'':
        skipString(c);
        return token; // Other
    case '-':
        if (peek() == '-' && peek(1) == '>') {
            at += 2;
            return token; // "-->": Other
        }
        break;
    case '<':
        if (peek() == '!' && peek(1) == '-' && peek(2) == '-') {
            at += 3;
            return token; // "<!--": Other
        }
        break;
    case '@':
        // The whole at-keyword is consumed, so its name does not come back as an Ident.
        if (startsName())
            name();
        return token; // an at-keyword: Other
    case '[':
    case ']':
    case '{':
    case '}':
    case ':':
    case ';':
        return token; // Other
    default:
        break;
    }
    token.kind = Kind::Delim;
    token.delim = c;
    return token;
}

bool equalsAsciiLower(std::u32string_view name, std::string_view lowerWord) {
    if (name.size() != lowerWord.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char32_t c = name[i];
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
        if (c != char32_t(static_cast<unsigned char>(lowerWord[i])))
            return false;
    }
    return true;
}

} // namespace csstokens
