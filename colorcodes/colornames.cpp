#include "colornames.h"

#include <array>
#include <utility>

namespace {

struct NamedColor {
    std::string_view name;
    int red, green, blue;
};

constexpr std::array<NamedColor, 21> kNames{{
    {"black", 0, 0, 0},       {"dark gray", 64, 64, 64},
    {"gray", 128, 128, 128},  {"light gray", 192, 192, 192},
    {"white", 255, 255, 255}, {"red", 255, 0, 0},
    {"maroon", 128, 0, 0},    {"orange", 255, 165, 0},
    {"yellow", 255, 255, 0},  {"olive", 128, 128, 0},
    {"green", 0, 255, 0},     {"dark green", 0, 128, 0},
    {"teal", 0, 128, 128},    {"cyan", 0, 255, 255},
    {"blue", 0, 0, 255},      {"navy", 0, 0, 128},
    {"purple", 128, 0, 128},  {"magenta", 255, 0, 255},
    {"pink", 255, 192, 203},  {"brown", 165, 42, 42},
    {"violet", 128, 0, 255},
}};

// Close enough to say the name: within this distance in RGB space, about 16 in each byte.
constexpr int kNearSquared = 28 * 28;

} // namespace

std::string_view NearColorName(TColor color) {
    const int red = GetRValue(color), green = GetGValue(color), blue = GetBValue(color);
    std::pair<int, std::string_view> best{kNearSquared + 1, {}};
    for (const NamedColor& named : kNames) {
        const int dr = red - named.red, dg = green - named.green, db = blue - named.blue;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < best.first)
            best = {distance, named.name};
    }
    return best.first <= kNearSquared ? best.second : std::string_view();
}
