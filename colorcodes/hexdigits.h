#pragma once

// Hexadecimal digits as color codes write them. Only the ASCII digits and letters count: no
// locale, no other scripts' digits.

// The value of a digit in either case, or -1 for any other character.
constexpr int hexDigitValue(char32_t c) {
    if (c >= U'0' && c <= U'9')
        return int(c - U'0');
    if (c >= U'A' && c <= U'F')
        return int(c - U'A') + 10;
    if (c >= U'a' && c <= U'f')
        return int(c - U'a') + 10;
    return -1;
}

// The upper-case digit for the low four bits of value.
constexpr char32_t hexDigitFor(int value) {
    return U"0123456789ABCDEF"[value & 0xF];
}
