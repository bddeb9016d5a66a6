#include "csscolor.h"

#include "hexdigits.h"
#include "misc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr TColor hex(unsigned value) {
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

std::string lowerAscii(std::u32string_view text, bool& ascii) {
    std::string out;
    out.reserve(text.size());
    ascii = true;
    for (char32_t c : text) {
        if (c >= 0x80) {
            ascii = false;
            return {};
        }
        out += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return out;
}

std::optional<TColor> fromHash(std::string_view digits) {
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    int v[8];
    for (std::size_t i = 0; i < n; ++i)
        if ((v[i] = hexDigitValue(char32_t(digits[i]))) < 0)
            return std::nullopt;
    if (n <= 4) // each digit doubled; the fourth is alpha
        return RGB(v[0] * 17, v[1] * 17, v[2] * 17);
    return RGB(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// One argument of a color function: a number with what follows it ("%", "deg", ... or "").
struct Component {
    double value;
    std::string unit;
};

std::optional<Component> component(std::string_view token) {
    if (token.empty())
        return std::nullopt;
    if (token == "none")
        return Component{0, ""};
    const std::string text(token);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod also reads "inf", "nan" and hexadecimal; CSS numbers start with a digit, a sign or
    // a point, followed by digits.
    const char first = text[0];
    if (end == text.c_str() || !(std::isdigit(static_cast<unsigned char>(first)) || first == '+' ||
                                 first == '-' || first == '.'))
        return std::nullopt;
    for (const char* p = text.c_str(); p < end; ++p)
        if (*p == 'x' || *p == 'X' || *p == 'n' || *p == 'N' || *p == 'i' || *p == 'I')
            return std::nullopt;
    if (!std::isfinite(value))
        return std::nullopt;
    const std::string unit(end);
    if (!unit.empty() && unit != "%" && unit != "deg" && unit != "grad" && unit != "rad" &&
        unit != "turn")
        return std::nullopt;
    return Component{value, unit};
}

// The arguments between the parentheses, with whether commas separated them.
std::optional<std::vector<Component>> arguments(std::string_view inside, bool& commas) {
    std::vector<std::string_view> tokens;
    commas = inside.find(',') != std::string_view::npos;
    const bool slash = inside.find('/') != std::string_view::npos;
    if (commas && slash)
        return std::nullopt;
    std::size_t i = 0, slashAt = std::string_view::npos;
    while (i < inside.size()) {
        while (i < inside.size() && isSpace(inside[i]))
            ++i;
        if (i >= inside.size())
            break;
        if (inside[i] == ',' || inside[i] == '/') {
            if (inside[i] == '/') {
                if (slashAt != std::string_view::npos || tokens.size() != 3)
                    return std::nullopt;
                slashAt = tokens.size();
            } else if (tokens.empty()) {
                return std::nullopt;
            }
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < inside.size() && !isSpace(inside[i]) && inside[i] != ',' && inside[i] != '/')
            ++i;
        tokens.push_back(inside.substr(start, i - start));
    }
    if (commas) {
        // Exactly one comma between each two arguments, and none at the ends.
        std::size_t count = std::count(inside.begin(), inside.end(), ',');
        if (count + 1 != tokens.size())
            return std::nullopt;
        const auto last = inside.find_last_not_of(" \t\n\r\f");
        if (last == std::string_view::npos || inside[last] == ',')
            return std::nullopt;
    }
    if (slashAt != std::string_view::npos && tokens.size() != 4)
        return std::nullopt;
    if (!commas && tokens.size() == 4 && slashAt == std::string_view::npos)
        return std::nullopt; // space syntax puts alpha after a slash
    if (tokens.size() != 3 && tokens.size() != 4)
        return std::nullopt;
    std::vector<Component> out;
    for (std::string_view token : tokens) {
        const auto c = component(token);
        if (!c)
            return std::nullopt;
        out.push_back(*c);
    }
    return out;
}

bool alphaValid(const Component& alpha) {
    return alpha.unit.empty() || alpha.unit == "%";
}

int byteOf(double value) {
    return int(std::lround(std::clamp(value, 0.0, 255.0)));
}

std::optional<TColor> fromRgb(const std::vector<Component>& args, bool commas) {
    int bytes[3];
    const bool percent = args[0].unit == "%";
    for (int i = 0; i < 3; ++i) {
        const Component& c = args[i];
        if (!c.unit.empty() && c.unit != "%")
            return std::nullopt;
        if (commas && (c.unit == "%") != percent) // the comma syntax takes one kind throughout
            return std::nullopt;
        bytes[i] = byteOf(c.unit == "%" ? c.value * 255 / 100 : c.value);
    }
    if (args.size() == 4 && !alphaValid(args[3]))
        return std::nullopt;
    return RGB(bytes[0], bytes[1], bytes[2]);
}

double degrees(const Component& hue) {
    if (hue.unit == "grad")
        return hue.value * 0.9;
    if (hue.unit == "rad")
        return hue.value * 180 / 3.14159265358979323846;
    if (hue.unit == "turn")
        return hue.value * 360;
    return hue.value;
}

std::optional<TColor> fromHsl(const std::vector<Component>& args, bool commas) {
    if (args[0].unit == "%")
        return std::nullopt;
    for (int i = 1; i < 3; ++i)
        if (args[i].unit != "%" && (commas || !args[i].unit.empty()))
            return std::nullopt;
    if (args.size() == 4 && !alphaValid(args[3]))
        return std::nullopt;
    double h = std::fmod(degrees(args[0]), 360.0);
    if (h < 0)
        h += 360;
    const double s = std::clamp(args[1].value, 0.0, 100.0) / 100;
    const double l = std::clamp(args[2].value, 0.0, 100.0) / 100;
    // CSS Color 4: each channel from the hue's position on the wheel.
    const auto channel = [&](double n) {
        const double k = std::fmod(n + h / 30, 12.0);
        const double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return RGB(byteOf(channel(0) * 255), byteOf(channel(8) * 255), byteOf(channel(4) * 255));
}

std::u32string ascii(const std::string& text) {
    return std::u32string(text.begin(), text.end());
}

} // namespace

const std::vector<std::pair<std::string_view, TColor>>& CssNamedColors() {
    static const std::vector<std::pair<std::string_view, TColor>> names{
        {"aliceblue", hex(0xF0F8FF)},
        {"antiquewhite", hex(0xFAEBD7)},
        {"aqua", hex(0x00FFFF)},
        {"aquamarine", hex(0x7FFFD4)},
        {"azure", hex(0xF0FFFF)},
        {"beige", hex(0xF5F5DC)},
        {"bisque", hex(0xFFE4C4)},
        {"black", hex(0x000000)},
        {"blanchedalmond", hex(0xFFEBCD)},
        {"blue", hex(0x0000FF)},
        {"blueviolet", hex(0x8A2BE2)},
        {"brown", hex(0xA52A2A)},
        {"burlywood", hex(0xDEB887)},
        {"cadetblue", hex(0x5F9EA0)},
        {"chartreuse", hex(0x7FFF00)},
        {"chocolate", hex(0xD2691E)},
        {"coral", hex(0xFF7F50)},
        {"cornflowerblue", hex(0x6495ED)},
        {"cornsilk", hex(0xFFF8DC)},
        {"crimson", hex(0xDC143C)},
        {"cyan", hex(0x00FFFF)},
        {"darkblue", hex(0x00008B)},
        {"darkcyan", hex(0x008B8B)},
        {"darkgoldenrod", hex(0xB8860B)},
        {"darkgray", hex(0xA9A9A9)},
        {"darkgreen", hex(0x006400)},
        {"darkgrey", hex(0xA9A9A9)},
        {"darkkhaki", hex(0xBDB76B)},
        {"darkmagenta", hex(0x8B008B)},
        {"darkolivegreen", hex(0x556B2F)},
        {"darkorange", hex(0xFF8C00)},
        {"darkorchid", hex(0x9932CC)},
        {"darkred", hex(0x8B0000)},
        {"darksalmon", hex(0xE9967A)},
        {"darkseagreen", hex(0x8FBC8F)},
        {"darkslateblue", hex(0x483D8B)},
        {"darkslategray", hex(0x2F4F4F)},
        {"darkslategrey", hex(0x2F4F4F)},
        {"darkturquoise", hex(0x00CED1)},
        {"darkviolet", hex(0x9400D3)},
        {"deeppink", hex(0xFF1493)},
        {"deepskyblue", hex(0x00BFFF)},
        {"dimgray", hex(0x696969)},
        {"dimgrey", hex(0x696969)},
        {"dodgerblue", hex(0x1E90FF)},
        {"firebrick", hex(0xB22222)},
        {"floralwhite", hex(0xFFFAF0)},
        {"forestgreen", hex(0x228B22)},
        {"fuchsia", hex(0xFF00FF)},
        {"gainsboro", hex(0xDCDCDC)},
        {"ghostwhite", hex(0xF8F8FF)},
        {"gold", hex(0xFFD700)},
        {"goldenrod", hex(0xDAA520)},
        {"gray", hex(0x808080)},
        {"green", hex(0x008000)},
        {"greenyellow", hex(0xADFF2F)},
        {"grey", hex(0x808080)},
        {"honeydew", hex(0xF0FFF0)},
        {"hotpink", hex(0xFF69B4)},
        {"indianred", hex(0xCD5C5C)},
        {"indigo", hex(0x4B0082)},
        {"ivory", hex(0xFFFFF0)},
        {"khaki", hex(0xF0E68C)},
        {"lavender", hex(0xE6E6FA)},
        {"lavenderblush", hex(0xFFF0F5)},
        {"lawngreen", hex(0x7CFC00)},
        {"lemonchiffon", hex(0xFFFACD)},
        {"lightblue", hex(0xADD8E6)},
        {"lightcoral", hex(0xF08080)},
        {"lightcyan", hex(0xE0FFFF)},
        {"lightgoldenrodyellow", hex(0xFAFAD2)},
        {"lightgray", hex(0xD3D3D3)},
        {"lightgreen", hex(0x90EE90)},
        {"lightgrey", hex(0xD3D3D3)},
        {"lightpink", hex(0xFFB6C1)},
        {"lightsalmon", hex(0xFFA07A)},
        {"lightseagreen", hex(0x20B2AA)},
        {"lightskyblue", hex(0x87CEFA)},
        {"lightslategray", hex(0x778899)},
        {"lightslategrey", hex(0x778899)},
        {"lightsteelblue", hex(0xB0C4DE)},
        {"lightyellow", hex(0xFFFFE0)},
        {"lime", hex(0x00FF00)},
        {"limegreen", hex(0x32CD32)},
        {"linen", hex(0xFAF0E6)},
        {"magenta", hex(0xFF00FF)},
        {"maroon", hex(0x800000)},
        {"mediumaquamarine", hex(0x66CDAA)},
        {"mediumblue", hex(0x0000CD)},
        {"mediumorchid", hex(0xBA55D3)},
        {"mediumpurple", hex(0x9370DB)},
        {"mediumseagreen", hex(0x3CB371)},
        {"mediumslateblue", hex(0x7B68EE)},
        {"mediumspringgreen", hex(0x00FA9A)},
        {"mediumturquoise", hex(0x48D1CC)},
        {"mediumvioletred", hex(0xC71585)},
        {"midnightblue", hex(0x191970)},
        {"mintcream", hex(0xF5FFFA)},
        {"mistyrose", hex(0xFFE4E1)},
        {"moccasin", hex(0xFFE4B5)},
        {"navajowhite", hex(0xFFDEAD)},
        {"navy", hex(0x000080)},
        {"oldlace", hex(0xFDF5E6)},
        {"olive", hex(0x808000)},
        {"olivedrab", hex(0x6B8E23)},
        {"orange", hex(0xFFA500)},
        {"orangered", hex(0xFF4500)},
        {"orchid", hex(0xDA70D6)},
        {"palegoldenrod", hex(0xEEE8AA)},
        {"palegreen", hex(0x98FB98)},
        {"paleturquoise", hex(0xAFEEEE)},
        {"palevioletred", hex(0xDB7093)},
        {"papayawhip", hex(0xFFEFD5)},
        {"peachpuff", hex(0xFFDAB9)},
        {"peru", hex(0xCD853F)},
        {"pink", hex(0xFFC0CB)},
        {"plum", hex(0xDDA0DD)},
        {"powderblue", hex(0xB0E0E6)},
        {"purple", hex(0x800080)},
        {"rebeccapurple", hex(0x663399)},
        {"red", hex(0xFF0000)},
        {"rosybrown", hex(0xBC8F8F)},
        {"royalblue", hex(0x4169E1)},
        {"saddlebrown", hex(0x8B4513)},
        {"salmon", hex(0xFA8072)},
        {"sandybrown", hex(0xF4A460)},
        {"seagreen", hex(0x2E8B57)},
        {"seashell", hex(0xFFF5EE)},
        {"sienna", hex(0xA0522D)},
        {"silver", hex(0xC0C0C0)},
        {"skyblue", hex(0x87CEEB)},
        {"slateblue", hex(0x6A5ACD)},
        {"slategray", hex(0x708090)},
        {"slategrey", hex(0x708090)},
        {"snow", hex(0xFFFAFA)},
        {"springgreen", hex(0x00FF7F)},
        {"steelblue", hex(0x4682B4)},
        {"tan", hex(0xD2B48C)},
        {"teal", hex(0x008080)},
        {"thistle", hex(0xD8BFD8)},
        {"tomato", hex(0xFF6347)},
        {"turquoise", hex(0x40E0D0)},
        {"violet", hex(0xEE82EE)},
        {"wheat", hex(0xF5DEB3)},
        {"white", hex(0xFFFFFF)},
        {"whitesmoke", hex(0xF5F5F5)},
        {"yellow", hex(0xFFFF00)},
        {"yellowgreen", hex(0x9ACD32)},
    };
    return names;
}

std::optional<TColor> CssColorToColor(std::u32string_view text) {
    bool isAscii = false;
    const std::string lower = lowerAscii(text, isAscii);
    if (!isAscii || lower.empty())
        return std::nullopt;
    if (lower[0] == '#')
        return fromHash(std::string_view(lower).substr(1));
    for (const auto& [name, color] : CssNamedColors())
        if (lower == name)
            return color;
    const std::size_t open = lower.find('(');
    if (open == std::string::npos || lower.back() != ')')
        return std::nullopt;
    const std::string_view function = std::string_view(lower).substr(0, open);
    const std::string_view inside =
        std::string_view(lower).substr(open + 1, lower.size() - open - 2);
    if (inside.find_first_of("()") != std::string_view::npos)
        return std::nullopt;
    bool commas = false;
    const auto args = arguments(inside, commas);
    if (!args)
        return std::nullopt;
    if (function == "rgb" || function == "rgba")
        return fromRgb(*args, commas);
    if (function == "hsl" || function == "hsla")
        return fromHsl(*args, commas);
    return std::nullopt;
}

std::u32string ColorToCssHex(TColor color) {
    std::u32string text(1, U'#');
    text += ColorToHtml(color);
    return text;
}

std::u32string ColorToCssRgb(TColor color) {
    return ascii("rgb(" + std::to_string(GetRValue(color)) + ", " +
                 std::to_string(GetGValue(color)) + ", " + std::to_string(GetBValue(color)) + ")");
}

std::u32string ColorToCssHsl(TColor color) {
    const double r = GetRValue(color) / 255.0, g = GetGValue(color) / 255.0,
                 b = GetBValue(color) / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    const double l = (max + min) / 2, d = max - min;
    double h = 0, s = 0;
    if (d > 0) {
        s = d / (1 - std::abs(2 * l - 1));
        if (max == r)
            h = 60 * std::fmod((g - b) / d + 6, 6.0);
        else if (max == g)
            h = 60 * ((b - r) / d + 2);
        else
            h = 60 * ((r - g) / d + 4);
    }
    const long hue = std::lround(h) % 360;
    return ascii("hsl(" + std::to_string(hue) + ", " + std::to_string(std::lround(s * 100)) +
                 "%, " + std::to_string(std::lround(l * 100)) + "%)");
}
