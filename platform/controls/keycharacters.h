#pragma once

#include <QKeyEvent>

#include <string>

// The characters a key press types: its text, or for Backspace, Enter, Escape, Tab and Ctrl with
// a letter the control character they stand for. Empty for keys that type nothing (Delete, the
// arrows, Home, End, function keys, Alt combinations).
std::u32string typedCharacters(const QKeyEvent& event);
