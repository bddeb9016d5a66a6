#pragma once

#include "tcolor.h"

#include <array>
#include <optional>

// What a color dialog opens on, and what an answer may change of it.
struct ColorDialogSession {
    TColor color;                                       // the selection it opens on
    std::array<std::optional<TColor>, 16> customColors; // empty where unset
};
