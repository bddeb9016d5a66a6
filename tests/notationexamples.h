#pragma once

#include "notations.h"

#include <QString>

#include <string_view>

// What each notation of the table (colorcodes/notations.cpp) writes for two colors, as Color.js
// 0.7.1 converts them: the Copy As menu, --pick --format and their tests expect these. A
// notation of the table without its line here fails those tests.
struct NotationExample {
    const char* name;
    const char* blue; // 0080FF
    const char* dark; // 12000A, with leading zeros and a hue near its end
};

inline constexpr NotationExample kNotationExamples[] = {
    {"code", "0080FF", "12000A"},
    {"hex", "#0080FF", "#12000A"},
    {"hex-lower", "#0080ff", "#12000a"},
    {"rgb", "rgb(0, 128, 255)", "rgb(18, 0, 10)"},
    {"hsl", "hsl(210, 100%, 50%)", "hsl(327, 100%, 4%)"},
    {"hwb", "hwb(210 0% 0%)", "hwb(327 0% 93%)"},
    {"lab", "lab(53.53 8.67 -72.56)", "lab(1.38 6.45 -1.87)"},
    {"lch", "lch(53.53 73.08 276.81)", "lch(1.38 6.71 343.85)"},
    {"oklab", "oklab(61.52% -0.0506 -0.2046)", "oklab(12.15% 0.0499 -0.0137)"},
    {"oklch", "oklch(61.52% 0.2108 256.1)", "oklch(12.15% 0.0518 344.68)"},
    {"display-p3", "color(display-p3 0.216 0.494 0.967)", "color(display-p3 0.061 0.003 0.037)"},
};

// The example of that notation, or nothing.
inline const NotationExample* findNotationExample(const Notation& notation) {
    for (const NotationExample& example : kNotationExamples)
        if (std::string_view(example.name) == notation.name)
            return &example;
    return nullptr;
}

// What a test says of a notation without an example.
inline QString noNotationExample(const Notation& notation) {
    return QStringLiteral("the notation '%1' has no example in tests/notationexamples.h")
        .arg(QLatin1String(notation.name));
}
