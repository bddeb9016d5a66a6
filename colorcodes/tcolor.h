#pragma once

#include <cstdint>

// A 32-bit color value. A plain RGB value keeps red in bits 0-7, green in 8-15 and blue in
// 16-23, with bits 24-31 zero. Values with bit 31 set name a system color by its index in the
// low byte; the widget layer resolves those against the current palette.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;

inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;

constexpr TColor RGB(int red, int green, int blue) {
    return TColor(red & 0xFF) | TColor(green & 0xFF) << 8 | TColor(blue & 0xFF) << 16;
}
constexpr int GetRValue(TColor color) {
    return int(color & 0xFF);
}
constexpr int GetGValue(TColor color) {
    return int(color >> 8 & 0xFF);
}
constexpr int GetBValue(TColor color) {
    return int(color >> 16 & 0xFF);
}
