#include "csscolor.h"

#include "colorspaces.h"
#include "csstokens.h"
#include "hexdigits.h"
#include "misc.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

using colorspaces::Space;
using colorspaces::Triple;
using csstokens::equalsAsciiLower;
using csstokens::Kind;
using csstokens::Token;

constexpr TColor hex(unsigned value) {
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// A channel scaled to 0-255, as 8 bits: browsers hold a color's channels as 32-bit floats, so
// the value is first rounded to one (hsl(0 0% 49.999999%) is 127.5, so 128, as it shows there),
// then to the nearest whole number, halves up.
int byteOf(double scaled) {
    const float held = float(std::clamp(scaled, 0.0, 255.0));
    return int(std::lround(held));
}

TColor fromUnits(const Triple& srgb) {
    return RGB(byteOf(srgb[0] * 255), byteOf(srgb[1] * 255), byteOf(srgb[2] * 255));
}

std::optional<CssColor> fromHash(std::u32string_view digits) {
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    int v[8];
    for (std::size_t i = 0; i < n; ++i)
        if ((v[i] = hexDigitValue(digits[i])) < 0)
            return std::nullopt;
    if (n <= 4) // each digit doubled; the fourth is alpha
        return CssColor{RGB(v[0] * 17, v[1] * 17, v[2] * 17), n == 4 ? v[3] * 17 / 255.0 : 1.0};
    return CssColor{RGB(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]),
                    n == 8 ? (v[6] * 16 + v[7]) / 255.0 : 1.0};
}

// The arguments of a color function: three values, and alpha if given, with whether the
// legacy comma syntax separated them.
struct Arguments {
    std::vector<const Token*> values;
    const Token* alpha = nullptr;
    bool commas = false;
};

std::optional<Arguments> arguments(const std::vector<const Token*>& inside, std::size_t count) {
    Arguments args;
    args.commas = std::any_of(inside.begin(), inside.end(),
                              [](const Token* t) { return t->kind == Kind::Comma; });
    if (args.commas) {
        // value, value, value[, alpha]: a comma between each two, none elsewhere, no slash.
        for (std::size_t i = 0; i < inside.size(); ++i) {
            const bool comma = inside[i]->kind == Kind::Comma;
            if (comma != (i % 2 == 1))
                return std::nullopt;
            if (!comma)
                args.values.push_back(inside[i]);
        }
        if (inside.size() % 2 == 0) // ends with a comma, or is empty
            return std::nullopt;
        if (args.values.size() == count + 1) {
            args.alpha = args.values.back();
            args.values.pop_back();
        }
    } else {
        std::size_t i = 0;
        for (; i < inside.size() && !(inside[i]->kind == Kind::Delim && inside[i]->delim == '/');
             ++i)
            args.values.push_back(inside[i]);
        if (i < inside.size()) {
            if (i + 2 != inside.size())
                return std::nullopt; // exactly one alpha after the slash
            args.alpha = inside[i + 1];
        }
    }
    if (args.values.size() != count)
        return std::nullopt;
    for (const Token* t : args.values)
        if (t->kind == Kind::Delim || t->kind == Kind::Comma)
            return std::nullopt;
    if (args.alpha && (args.alpha->kind == Kind::Delim || args.alpha->kind == Kind::Comma))
        return std::nullopt;
    return args;
}

bool isNone(const Token* t) {
    return t->kind == Kind::Ident && equalsAsciiLower(t->text, "none");
}

// A <number>, <percentage> or none, as the value it stands for: a percentage scaled so that
// 100% is hundredPercent, none as 0. The comma syntax takes no none.
std::optional<double> numberOrPercentage(const Token* t, double hundredPercent, bool commas) {
    if (t->kind == Kind::Number)
        return t->value;
    if (t->kind == Kind::Percentage)
        return t->value / 100 * hundredPercent;
    if (!commas && isNone(t))
        return 0.0;
    return std::nullopt;
}

// A <hue> (a number of degrees or an angle) or none, in degrees from 0 to 360: the turns taken
// off before any trigonometry, which loses a huge angle's remainder and overflows past 5.7e307.
// One too large for a double, as written or once in degrees, is 0, as CSS takes an infinite hue.
std::optional<double> hue(const Token* t, bool commas) {
    double degrees = 0;
    if (t->kind == Kind::Number) {
        degrees = t->value;
    } else if (t->kind == Kind::Dimension) {
        if (equalsAsciiLower(t->text, "deg"))
            degrees = t->value;
        else if (equalsAsciiLower(t->text, "grad"))
            degrees = t->value * 0.9;
        else if (equalsAsciiLower(t->text, "rad"))
            degrees = t->value * 180 / 3.14159265358979323846;
        else if (equalsAsciiLower(t->text, "turn"))
            degrees = t->value * 360;
        else
            return std::nullopt;
    } else if (!commas && isNone(t)) {
        return 0.0;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(degrees))
        return 0.0;
    const double turned = std::fmod(degrees, 360.0);
    return turned < 0 ? turned + 360 : turned;
}

// <alpha-value> or none (not in the comma syntax), clamped to 0-1; 1 when not given.
std::optional<double> alphaOf(const Arguments& args) {
    if (!args.alpha)
        return 1.0;
    const auto alpha = numberOrPercentage(args.alpha, 1, args.commas);
    if (!alpha)
        return std::nullopt;
    return std::clamp(*alpha, 0.0, 1.0);
}

std::optional<CssColor> fromRgb(const Arguments& args) {
    int bytes[3];
    for (int i = 0; i < 3; ++i) {
        const Token* t = args.values[i];
        // The comma syntax takes numbers throughout or percentages throughout.
        if (args.commas && t->kind != args.values[0]->kind)
            return std::nullopt;
        const auto value = numberOrPercentage(t, 255, args.commas);
        if (!value)
            return std::nullopt;
        bytes[i] = byteOf(*value);
    }
    const auto alpha = alphaOf(args);
    if (!alpha)
        return std::nullopt;
    return CssColor{RGB(bytes[0], bytes[1], bytes[2]), *alpha};
}

// hsl() and hwb(): a hue and two percentages (numbers too in the space syntax), clamped to
// 0-100%.
std::optional<Triple> hueAndTwo(const Arguments& args) {
    const auto h = hue(args.values[0], args.commas);
    if (!h)
        return std::nullopt;
    Triple out{*h, 0, 0};
    for (int i = 1; i < 3; ++i) {
        const Token* t = args.values[i];
        if (args.commas && t->kind != Kind::Percentage)
            return std::nullopt;
        const auto value = numberOrPercentage(t, 100, args.commas);
        if (!value)
            return std::nullopt;
        out[i] = std::clamp(*value, 0.0, 100.0) / 100;
    }
    return out;
}

// hsl() and hwb(): a hue and two percentages, turned into sRGB by `toSrgb`.
std::optional<CssColor> fromHueAndTwo(const Arguments& args,
                                      colorspaces::Triple (*toSrgb)(double, double, double)) {
    const auto values = hueAndTwo(args);
    const auto alpha = alphaOf(args);
    if (!values || !alpha)
        return std::nullopt;
    return CssColor{fromUnits(toSrgb((*values)[0], (*values)[1], (*values)[2])), *alpha};
}

// A component of lab(), lch(), oklab(), oklch() or color() past +-1e30 reads as +-1e30, as CSS
// clamps a number to the range it supports: every conversion holds that without overflowing a
// double, and colors read the same far short of it (lab(50 1e6 0) is white already).
double held(double component) {
    return std::clamp(component, -1e30, 1e30);
}

std::optional<CssColor> mapped(Space space, const Triple& color, const Arguments& args) {
    const auto alpha = alphaOf(args);
    Triple srgb;
    if (!alpha || !colorspaces::gamutMapToSrgb(space, color, srgb))
        return std::nullopt;
    return CssColor{fromUnits(srgb), *alpha};
}

// lab(), oklab(), lch() and oklch(): lightness clamped to its range (0-100, or 0-1 for the OK
// forms), chroma to no less than 0; 100% of a or b is 125 (0.4), of chroma 150 (0.4).
std::optional<CssColor> fromLabFamily(const Arguments& args, bool ok, bool polar) {
    const double lightnessRange = ok ? 1 : 100;
    const double hundredPercent = ok ? 0.4 : polar ? 150 : 125;
    const auto l = numberOrPercentage(args.values[0], lightnessRange, false);
    const auto second = numberOrPercentage(args.values[1], hundredPercent, false);
    const auto third = polar ? hue(args.values[2], false)
                             : numberOrPercentage(args.values[2], hundredPercent, false);
    if (!l || !second || !third)
        return std::nullopt;
    Triple color{std::clamp(*l, 0.0, lightnessRange), held(*second), polar ? *third : held(*third)};
    if (polar)
        color[1] = std::max(color[1], 0.0);
    const Space space =
        ok ? (polar ? Space::Oklch : Space::Oklab) : (polar ? Space::Lch : Space::Lab);
    return mapped(space, color, args);
}

std::optional<Space> predefinedSpace(const Token* t) {
    if (t->kind != Kind::Ident)
        return std::nullopt;
    static const std::pair<std::string_view, Space> spaces[] = {
        {"srgb", Space::Srgb},
        {"srgb-linear", Space::SrgbLinear},
        {"display-p3", Space::DisplayP3},
        {"display-p3-linear", Space::DisplayP3Linear},
        {"a98-rgb", Space::A98Rgb},
        {"prophoto-rgb", Space::ProphotoRgb},
        {"rec2020", Space::Rec2020},
        {"xyz", Space::XyzD65},
        {"xyz-d50", Space::XyzD50},
        {"xyz-d65", Space::XyzD65},
    };
    for (const auto& [name, space] : spaces)
        if (equalsAsciiLower(t->text, name))
            return space;
    return std::nullopt;
}

// color(space c1 c2 c3 [/ alpha]): 100% of each component is 1, no clamping.
std::optional<CssColor> fromColorFunction(const std::vector<const Token*>& inside) {
    if (inside.empty())
        return std::nullopt;
    const auto space = predefinedSpace(inside[0]);
    if (!space)
        return std::nullopt;
    const auto args = arguments(std::vector<const Token*>(inside.begin() + 1, inside.end()), 3);
    if (!args || args->commas)
        return std::nullopt;
    Triple color{};
    for (int i = 0; i < 3; ++i) {
        const auto value = numberOrPercentage(args->values[i], 1, false);
        if (!value)
            return std::nullopt;
        color[i] = held(*value);
    }
    return mapped(*space, color, *args);
}

std::optional<CssColor> fromFunction(std::u32string_view name,
                                     const std::vector<const Token*>& inside) {
    const auto is = [&](std::string_view word) { return equalsAsciiLower(name, word); };
    if (is("color"))
        return fromColorFunction(inside);
    const auto args = arguments(inside, 3);
    if (!args)
        return std::nullopt;
    if (is("rgb") || is("rgba"))
        return fromRgb(*args);
    if (is("hsl") || is("hsla"))
        return fromHueAndTwo(*args, colorspaces::srgbFromHsl);
    if (args->commas) // the legacy syntax is rgb's and hsl's only
        return std::nullopt;
    if (is("hwb"))
        return fromHueAndTwo(*args, colorspaces::srgbFromHwb);
    if (is("lab"))
        return fromLabFamily(*args, false, false);
    if (is("lch"))
        return fromLabFamily(*args, false, true);
    if (is("oklab"))
        return fromLabFamily(*args, true, false);
    if (is("oklch"))
        return fromLabFamily(*args, true, true);
    return std::nullopt;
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

namespace {

// Token by token, each decision as soon as it can be made, so that no text, however long, is
// read further than it can still be a color.
std::optional<CssColor> readColor(csstokens::Tokenizer tokens) {
    Token head;
    do {
        if (!tokens.next(head))
            return std::nullopt;
    } while (head.kind == Kind::Whitespace);
    const auto onlyWhitespaceLeft = [&tokens] {
        for (Token token; tokens.next(token);)
            if (token.kind != Kind::Whitespace)
                return false;
        return true;
    };
    if (head.kind == Kind::Hash)
        return onlyWhitespaceLeft() ? fromHash(head.text) : std::nullopt;
    if (head.kind == Kind::Ident) {
        if (!onlyWhitespaceLeft())
            return std::nullopt;
        if (equalsAsciiLower(head.text, "transparent"))
            return CssColor{RGB(0, 0, 0), 0};
        for (const auto& [name, color] : CssNamedColors())
            if (equalsAsciiLower(head.text, name))
                return CssColor{color, 1};
        return std::nullopt;
    }
    if (head.kind != Kind::Function)
        return std::nullopt;
    // The arguments up to the closing parenthesis, which the end of the text may stand for, as
    // in a stylesheet. A nested block or function (calc(), var()) is not read. No function
    // takes more than rgb(r, g, b, a) has.
    constexpr std::size_t kMostArguments = 7;
    std::vector<Token> inside;
    bool closed = false;
    for (Token token; tokens.next(token);) {
        if (token.kind == Kind::CloseParen) {
            closed = true;
            break;
        }
        if (token.kind == Kind::Function || token.kind == Kind::OpenParen ||
            token.kind == Kind::Other)
            return std::nullopt;
        if (token.kind == Kind::Whitespace)
            continue;
        if (inside.size() == kMostArguments)
            return std::nullopt;
        inside.push_back(std::move(token));
    }
    if (closed && !onlyWhitespaceLeft())
        return std::nullopt; // something after the closing parenthesis
    std::vector<const Token*> arguments;
    for (const Token& token : inside)
        arguments.push_back(&token);
    return fromFunction(head.text, arguments);
}

} // namespace

std::optional<CssColor> ReadCssColor(std::u32string_view text) {
    return readColor(csstokens::Tokenizer(text));
}

std::optional<TColor> CssColorToColor(std::u32string_view text) {
    if (const auto read = ReadCssColor(text))
        return read->color;
    return std::nullopt;
}

std::optional<TColor> CssColorToColor(std::u16string_view text) {
    if (const auto read = readColor(csstokens::Tokenizer(text)))
        return read->color;
    return std::nullopt;
}

std::u32string ColorToCssHex(TColor color) {
    std::u32string text(1, U'#');
    text += ColorToHtml(color);
    return text;
}

std::u32string ColorToCssHexLower(TColor color) {
    std::u32string text = ColorToCssHex(color);
    for (char32_t& c : text)
        if (c >= U'A' && c <= U'F')
            c += U'a' - U'A';
    return text;
}

std::u32string ColorToCssRgb(TColor color) {
    return ascii("rgb(" + std::to_string(GetRValue(color)) + ", " +
                 std::to_string(GetGValue(color)) + ", " + std::to_string(GetBValue(color)) + ")");
}

namespace {

Triple srgbOf(TColor color) {
    return {GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0};
}

// The hue of hsl() and hwb() in degrees, 0 for a grey.
double rgbHue(const Triple& rgb) {
    const auto [r, g, b] = rgb;
    const double max = std::max({r, g, b}), d = max - std::min({r, g, b});
    if (d <= 0)
        return 0;
    if (max == r)
        return 60 * std::fmod((g - b) / d + 6, 6.0);
    if (max == g)
        return 60 * ((b - r) / d + 2);
    return 60 * ((r - g) / d + 4);
}

} // namespace

std::u32string ColorToCssHsl(TColor color) {
    const Triple rgb = srgbOf(color);
    const double max = std::max({rgb[0], rgb[1], rgb[2]}), min = std::min({rgb[0], rgb[1], rgb[2]});
    const double l = (max + min) / 2, d = max - min;
    const double h = rgbHue(rgb), s = d > 0 ? d / (1 - std::abs(2 * l - 1)) : 0;
    const long hue = std::lround(h) % 360;
    return ascii("hsl(" + std::to_string(hue) + ", " + std::to_string(std::lround(s * 100)) +
                 "%, " + std::to_string(std::lround(l * 100)) + "%)");
}

namespace {

// A number with at most the given decimals, without trailing zeros, in any locale.
std::string decimal(double value, int decimals) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0");
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

// A hue to the given decimals, 0 for a color without chroma, and 0 rather than 360.
std::string hueText(double hue, int decimals, bool chromatic) {
    const std::string text = chromatic ? decimal(hue, decimals) : "0";
    return text == "360" ? "0" : text;
}

// The first text that reads back as exactly the code, written with its fewest digits and then
// with one more each time. The few colors that need it get up to six more.
template <typename Write> std::u32string fewestDigits(TColor color, Write write) {
    std::u32string text;
    for (int more = 0; more <= 6; ++more) {
        text = ascii(write(more));
        if (CssColorToColor(text) == (color & 0xFFFFFF))
            break;
    }
    return text;
}

std::string joined(const char* function, const std::string& one, const std::string& two,
                   const std::string& three) {
    return std::string(function) + '(' + one + ' ' + two + ' ' + three + ')';
}

} // namespace

// Lightness to 0.01%, chroma to 0.0001 and hue to 0.01 degree read back as the same code for most
// colors. A grey has no hue.
std::u32string ColorToCssOklch(TColor color) {
    const Triple lch = colorspaces::oklchFromSrgb(srgbOf(color));
    return fewestDigits(color, [&](int more) {
        const std::string chroma = decimal(lch[1], 4 + more);
        return joined("oklch", decimal(std::clamp(lch[0], 0.0, 1.0) * 100, 2 + more) + '%', chroma,
                      hueText(lch[2], 2 + more, chroma != "0"));
    });
}

std::u32string ColorToCssOklab(TColor color) {
    const Triple lab = colorspaces::oklabFromSrgb(srgbOf(color));
    return fewestDigits(color, [&](int more) {
        return joined("oklab", decimal(std::clamp(lab[0], 0.0, 1.0) * 100, 2 + more) + '%',
                      decimal(lab[1], 4 + more), decimal(lab[2], 4 + more));
    });
}

std::u32string ColorToCssLab(TColor color) {
    const Triple lab = colorspaces::labFromSrgb(srgbOf(color));
    return fewestDigits(color, [&](int more) {
        return joined("lab", decimal(std::clamp(lab[0], 0.0, 100.0), 2 + more),
                      decimal(lab[1], 2 + more), decimal(lab[2], 2 + more));
    });
}

std::u32string ColorToCssLch(TColor color) {
    const Triple lch = colorspaces::lchFromSrgb(srgbOf(color));
    return fewestDigits(color, [&](int more) {
        const std::string chroma = decimal(lch[1], 2 + more);
        return joined("lch", decimal(std::clamp(lch[0], 0.0, 100.0), 2 + more), chroma,
                      hueText(lch[2], 2 + more, chroma != "0"));
    });
}

// Whole degrees and percents for most colors.
std::u32string ColorToCssHwb(TColor color) {
    const Triple rgb = srgbOf(color);
    const double hue = rgbHue(rgb);
    const double white = std::min({rgb[0], rgb[1], rgb[2]}) * 100;
    const double black = (1 - std::max({rgb[0], rgb[1], rgb[2]})) * 100;
    return fewestDigits(color, [&](int more) {
        return joined("hwb", hueText(hue, more, true), decimal(white, more) + '%',
                      decimal(black, more) + '%');
    });
}

std::u32string ColorToCssDisplayP3(TColor color) {
    const Triple p3 = colorspaces::displayP3FromSrgb(srgbOf(color));
    return fewestDigits(color, [&](int more) {
        return joined("color", "display-p3 " + decimal(p3[0], 3 + more), decimal(p3[1], 3 + more),
                      decimal(p3[2], 3 + more));
    });
}
