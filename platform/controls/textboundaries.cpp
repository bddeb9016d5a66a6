/*
 * Finds character and word spans in a one-line text. characterAt joins surrogate pairs into one
 * code point. words lists every run of letters, digits and marks in one scan. characterSpan and
 * wordSpan pick the span before, at or after an offset, and textSpan checks the offset and treats
 * every other boundary as the whole line.
 */
#include "textboundaries.h"

#include <QList>

namespace {

bool pairAt(const QString& text, int i) {
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
}

// The code point that the UTF-16 unit at i belongs to.
TextSpan characterAt(const QString& text, int i) {
    // A unit that follows a high surrogate ends a pair, so in "a😀" offsets 1 and 2 both give {1,
    // 3}.
    if (i > 0 && pairAt(text, i - 1))
        return {i - 1, i + 1};
    return {i, i + (pairAt(text, i) ? 2 : 1)};
}

bool inWord(const QString& text, int i) {
    const TextSpan c = characterAt(text, i);
    const char32_t code = c.end - c.start == 2
                              ? QChar::surrogateToUcs4(text[c.start], text[c.start + 1])
                              : char32_t(text[i].unicode());
    return QChar::isLetterOrNumber(code) || QChar::isMark(code);
}

QList<TextSpan> words(const QString& text) {
    QList<TextSpan> found;
    const int length = int(text.size());
    int i = 0;
    while (i < length) {
        if (!inWord(text, i)) {
            ++i;
            continue;
        }
        const int start = i;
        // A pair inside a word is walked one unit at a time, and both halves test the same code
        // point.
        while (i < length && inWord(text, i))
            ++i;
        found.append({start, i});
    }
    return found;
}

TextSpan characterSpan(const QString& text, int offset, TextSide side) {
    const int length = int(text.size());
    // At the end the span is empty, {length, length}, so in "ab" offset 2 gives Before {1, 2}.
    const TextSpan at = offset < length ? characterAt(text, offset) : TextSpan{length, length};
    switch (side) {
    case TextSide::Before:
        return at.start == 0 ? TextSpan{0, 0} : characterAt(text, at.start - 1);
    case TextSide::At:
        return at;
    case TextSide::After:
        return at.end >= length ? TextSpan{length, length} : characterAt(text, at.end);
    }
    return at;
}

TextSpan wordSpan(const QString& text, int offset, TextSide side) {
    const int length = int(text.size());
    const QList<TextSpan> all = words(text);
    if (all.isEmpty())
        return side == TextSide::Before ? TextSpan{0, 0}
               : side == TextSide::At   ? TextSpan{offset, offset}
                                        : TextSpan{length, length};
    // The word that holds the offset, else the next one, else the last one.
    qsizetype at = 0;
    // Steps past each word that ends at or before the offset but never past the last one. In "ab
    // cd", offset 1 picks {0, 2}, offset 2 picks {3, 5}, and offset 5 picks {3, 5} as the last
    // word.
    while (at + 1 < all.size() && all[at].end <= offset)
        ++at;
    switch (side) {
    case TextSide::Before:
        return at > 0 ? all[at - 1] : TextSpan{0, 0};
    case TextSide::At:
        return all[at];
    case TextSide::After:
        return at + 1 < all.size() ? all[at + 1] : TextSpan{length, length};
    }
    return all[at];
}

} // namespace

TextSpan textSpan(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                  TextSide side) {
    const int length = int(text.size());
    // Negative offsets and offsets past the end get {-1, -1}.
    if (offset < 0 || offset > length)
        return {-1, -1};
    switch (boundary) {
    case QAccessible::CharBoundary:
        return characterSpan(text, offset, side);
    case QAccessible::WordBoundary:
        return wordSpan(text, offset, side);
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        break;
    }
    // One line: nothing before or after it.
    switch (side) {
    case TextSide::Before:
        return {0, 0};
    case TextSide::At:
        return {0, length};
    case TextSide::After:
        return {length, length};
    }
    return {0, length};
}
