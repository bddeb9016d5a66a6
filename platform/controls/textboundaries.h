#pragma once

#include <QAccessible>
#include <QString>

// Where the character, word or line at, before or after an offset of a one-line text lies, as
// assistive tools ask for it while they read a field. A word is a run of letters and digits;
// an offset between words belongs to the next word, or past the last word to the last word.
// The line, sentence and paragraph are the whole text. A character is a whole code point. Each
// answer is worked out in one pass over the text, so every query returns, at any offset.
struct TextSpan {
    int start;
    int end;
};

enum class TextSide { Before, At, After };

// Offsets 0 to the text's length (the end, after the last character) have a span, possibly
// empty; any other offset has none: start and end -1.
TextSpan textSpan(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                  TextSide side);
