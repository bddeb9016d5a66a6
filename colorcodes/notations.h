#pragma once

#include "tcolor.h"

#include <span>
#include <string>
#include <string_view>

// A notation a code is written out in: by the code field's Copy As menu, whose entry shows the
// text it copies, and by --pick --format.
struct Notation {
    const char* name; // as --format names it
    bool inCopyAs;    // the code itself is the field's own Copy, not a Copy As entry
    std::u32string (*write)(TColor color);
};

// Every notation, in the order the menu and the command line's help list them.
std::span<const Notation> ColorNotations();

// The notation of that --format name, exactly as written; nothing for any other name.
const Notation* FindColorNotation(std::string_view name);
