/*
 * Turns a key press into the characters it types. Alt or Meta types nothing. Backspace, Enter,
 * Escape and Tab type fixed control characters. Ctrl with a letter or bracket types the matching
 * control code, and any other key types the event's own text.
 */
#include "keycharacters.h"

std::u32string typedCharacters(const QKeyEvent& event) {
    const auto modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return {};
    const bool control = modifiers & Qt::ControlModifier;
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
        return {control ? U'\x7F' : U'\b'};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {control ? U'\n' : U'\r'};
    case Qt::Key_Escape:
        return {U'\x1B'};
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {U'\t'};
    case Qt::Key_Delete:
        return {};
    default:
        break;
    }
    if (control) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return {char32_t(key - Qt::Key_A + 1)};
        if (key >= Qt::Key_BracketLeft && key <= Qt::Key_BracketRight)
            return {char32_t(key - Qt::Key_BracketLeft + 0x1B)};
        return {};
    }
    return event.text().toStdU32String();
}
