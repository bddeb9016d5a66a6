/*
 * Names a color in plain words, which are English in the code and marked for translation.
 * ColorName converts the color to OKLab and sorts it into a hue family by its chroma and hue
 * angle. It then picks the closest entry in OKLab, looking only at the table's entries of that
 * family. The table's colors are converted to OKLab once, on first use, and kept for every later
 * call. The name it answers is one of the table's string literals, so it stays valid for the whole
 * run.
 */
#include "colornames.h"

#include "colorspaces.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

// Marks each name for the translation tools, which find it by this macro's name; the names stay
// English here, and whoever shows one says it in the user's language (context "ColorName").
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace {

// Colors are compared in OKLab, where equal distances look about equally different, so the
// nearest named color is the one a person would pick.
struct Lab {
    // OKLab coordinates: lightness, then the green–red axis (a) and the blue–yellow axis (b).
    double lightness, a, b;
};

// Scales each 0–255 component to 0–1 before passing it to colorspaces::oklabFromSrgb.
Lab toLab(TColor color) {
    const colorspaces::Triple lab = colorspaces::oklabFromSrgb(
        {GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0});
    return {lab[0], lab[1], lab[2]};
}

// A name is first a matter of hue, so a color is only ever named after colors of its own hue
// family (a pale sky blue stays a blue, however close a grey is); colors with almost no
// chroma are named as greys.
enum class Family { Grey, Red, Orange, Yellow, Green, Cyan, Blue, Violet, Magenta, Pink };

// A chroma limit, chroma being the distance from the grey axis in the a–b plane. Below it a color
// counts as grey, whatever its hue.
constexpr double kGreyChroma = 0.03;

// One slice of the hue circle: hues from the previous entry's upTo up to this entry's upTo belong
// to family.
struct HueRange {
    double upTo; // OKLab hue angle in degrees; pinks under 10 count on from 360
    Family family;
};

// Ordered by upTo, since familyOf takes the first range whose bound lies above the hue. Red's
// slice starts at 10 because smaller hues are moved past 360, and 360 to 370 is pink.
constexpr std::array<HueRange, 9> kHues{{
    {41, Family::Red},
    {80, Family::Orange},
    {125, Family::Yellow},
    {170, Family::Green},
    {215, Family::Cyan},
    {288, Family::Blue},
    {315, Family::Violet},
    {345, Family::Magenta},
    {370, Family::Pink},
}};

// Answers Grey for a color with too little chroma, and otherwise the family of the hue slice its
// angle falls in.
Family familyOf(const Lab& lab) {
    // An a and b of 0.02 each give a chroma of about 0.028, which is a grey.
    if (std::hypot(lab.a, lab.b) < kGreyChroma)
        return Family::Grey;
    // atan2 gives -180 to 180 degrees. Moving every value under 10 up by 360 leaves hues from 10
    // to under 370, so -20 becomes 340, a magenta, and 5 becomes 365, a pink.
    double hue = std::atan2(lab.b, lab.a) * 180 / std::numbers::pi;
    while (hue < 10)
        hue += 360;
    // A hue exactly at a bound falls into the next family, so 41 is Orange, not Red.
    for (const HueRange& range : kHues)
        if (hue < range.upTo)
            return range.family;
    return Family::Pink;
}

// An entry of the name table: the family it may name, the English name, and the sRGB color it
// stands for. Names such as tan, light brown and grayish pink appear in more than one family, so
// the same word can come from either family.
struct NamedColor {
    Family family;
    std::string_view name;
    TColor color;
};

// Each family's common names at their typical colors: the pure hue, lighter and darker ones
// (with the names people use for some of them: maroon, brown, olive, teal, navy, purple), and
// greyish ones. A name may stand at more than one color of its family.
constexpr NamedColor kNames[] = {
    {Family::Grey, QT_TRANSLATE_NOOP("ColorName", "black"), RGB(0x00, 0x00, 0x00)},
    {Family::Grey, QT_TRANSLATE_NOOP("ColorName", "very dark gray"), RGB(0x30, 0x30, 0x30)},
    {Family::Grey, QT_TRANSLATE_NOOP("ColorName", "dark gray"), RGB(0x40, 0x40, 0x40)},
    {Family::Grey, QT_TRANSLATE_NOOP("ColorName", "gray"), RGB(0x80, 0x80, 0x80)},
    {Family::Grey, QT_TRANSLATE_NOOP("ColorName", "light gray"), RGB(0xC0, 0xC0, 0xC0)},
    {Family::Grey, QT_TRANSLATE_NOOP("ColorName", "very light gray"), RGB(0xE0, 0xE0, 0xE0)},
    {Family::Grey, QT_TRANSLATE_NOOP("ColorName", "white"), RGB(0xFF, 0xFF, 0xFF)},

    {Family::Red, QT_TRANSLATE_NOOP("ColorName", "red"), RGB(0xFF, 0x00, 0x00)},
    {Family::Red, QT_TRANSLATE_NOOP("ColorName", "red"), RGB(0xCD, 0x5C, 0x5C)},
    {Family::Red, QT_TRANSLATE_NOOP("ColorName", "dark red"), RGB(0xC0, 0x00, 0x00)},
    {Family::Red, QT_TRANSLATE_NOOP("ColorName", "maroon"), RGB(0x80, 0x00, 0x00)},
    {Family::Red, QT_TRANSLATE_NOOP("ColorName", "light red"), RGB(0xFF, 0x80, 0x80)},
    {Family::Red, QT_TRANSLATE_NOOP("ColorName", "pale pink"), RGB(0xFF, 0xE4, 0xE1)},
    {Family::Red, QT_TRANSLATE_NOOP("ColorName", "grayish pink"), RGB(0xCD, 0xB0, 0xAB)},
    {Family::Red, QT_TRANSLATE_NOOP("ColorName", "grayish red"), RGB(0x97, 0x78, 0x73)},
    {Family::Red, QT_TRANSLATE_NOOP("ColorName", "dark grayish red"), RGB(0x5F, 0x46, 0x42)},

    {Family::Orange, QT_TRANSLATE_NOOP("ColorName", "orange"), RGB(0xFF, 0x80, 0x00)},
    {Family::Orange, QT_TRANSLATE_NOOP("ColorName", "light orange"), RGB(0xFF, 0xC0, 0x80)},
    {Family::Orange, QT_TRANSLATE_NOOP("ColorName", "peach"), RGB(0xFF, 0xDF, 0xBF)},
    {Family::Orange, QT_TRANSLATE_NOOP("ColorName", "dark orange"), RGB(0xC0, 0x60, 0x00)},
    {Family::Orange, QT_TRANSLATE_NOOP("ColorName", "light brown"), RGB(0xA8, 0x70, 0x40)},
    {Family::Orange, QT_TRANSLATE_NOOP("ColorName", "brown"), RGB(0x80, 0x40, 0x00)},
    {Family::Orange, QT_TRANSLATE_NOOP("ColorName", "dark brown"), RGB(0x4A, 0x2C, 0x14)},
    {Family::Orange, QT_TRANSLATE_NOOP("ColorName", "tan"), RGB(0xD2, 0xB4, 0x8C)},
    {Family::Orange, QT_TRANSLATE_NOOP("ColorName", "grayish brown"), RGB(0x91, 0x7C, 0x67)},

    {Family::Yellow, QT_TRANSLATE_NOOP("ColorName", "yellow"), RGB(0xFF, 0xFF, 0x00)},
    {Family::Yellow, QT_TRANSLATE_NOOP("ColorName", "light yellow"), RGB(0xFF, 0xFF, 0x80)},
    {Family::Yellow, QT_TRANSLATE_NOOP("ColorName", "pale yellow"), RGB(0xFF, 0xFF, 0xBF)},
    {Family::Yellow, QT_TRANSLATE_NOOP("ColorName", "dark yellow"), RGB(0xC0, 0xC0, 0x00)},
    {Family::Yellow, QT_TRANSLATE_NOOP("ColorName", "dark yellow"), RGB(0xBB, 0xA5, 0x00)},
    {Family::Yellow, QT_TRANSLATE_NOOP("ColorName", "olive"), RGB(0x80, 0x80, 0x00)},
    {Family::Yellow, QT_TRANSLATE_NOOP("ColorName", "light brown"), RGB(0xB7, 0x93, 0x3F)},
    {Family::Yellow, QT_TRANSLATE_NOOP("ColorName", "tan"), RGB(0xD5, 0xB3, 0x60)},
    {Family::Yellow, QT_TRANSLATE_NOOP("ColorName", "dark olive"), RGB(0x50, 0x4E, 0x38)},
    {Family::Yellow, QT_TRANSLATE_NOOP("ColorName", "beige"), RGB(0xF5, 0xF5, 0xDC)},
    {Family::Yellow, QT_TRANSLATE_NOOP("ColorName", "grayish yellow"), RGB(0xBA, 0xB9, 0xA0)},
    {Family::Yellow, QT_TRANSLATE_NOOP("ColorName", "grayish olive"), RGB(0x83, 0x82, 0x66)},

    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "green"), RGB(0x00, 0xFF, 0x00)},
    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "green"), RGB(0x00, 0xC0, 0x00)},
    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "green"), RGB(0x5D, 0xA2, 0x60)},
    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "green"), RGB(0x3F, 0xBE, 0x90)},
    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "green"), RGB(0x68, 0xCB, 0x6E)},
    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "yellow green"), RGB(0x80, 0xFF, 0x00)},
    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "yellow green"), RGB(0x9A, 0xCD, 0x32)},
    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "light green"), RGB(0x80, 0xFF, 0x80)},
    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "pale green"), RGB(0xBF, 0xFF, 0xBF)},
    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "dark green"), RGB(0x00, 0x80, 0x00)},
    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "dark green"), RGB(0x16, 0x40, 0x19)},
    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "dark green"), RGB(0x1A, 0x75, 0x51)},
    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "light grayish green"), RGB(0xAA, 0xBE, 0xAA)},
    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "grayish green"), RGB(0x72, 0x87, 0x72)},
    {Family::Green, QT_TRANSLATE_NOOP("ColorName", "dark grayish green"), RGB(0x41, 0x52, 0x41)},

    {Family::Cyan, QT_TRANSLATE_NOOP("ColorName", "cyan"), RGB(0x00, 0xFF, 0xFF)},
    {Family::Cyan, QT_TRANSLATE_NOOP("ColorName", "light cyan"), RGB(0x80, 0xFF, 0xFF)},
    {Family::Cyan, QT_TRANSLATE_NOOP("ColorName", "light cyan"), RGB(0x6C, 0xD7, 0xE3)},
    {Family::Cyan, QT_TRANSLATE_NOOP("ColorName", "pale cyan"), RGB(0xBF, 0xFF, 0xFF)},
    {Family::Cyan, QT_TRANSLATE_NOOP("ColorName", "dark cyan"), RGB(0x00, 0xC0, 0xC0)},
    {Family::Cyan, QT_TRANSLATE_NOOP("ColorName", "dark cyan"), RGB(0x3F, 0xA0, 0xA0)},
    {Family::Cyan, QT_TRANSLATE_NOOP("ColorName", "teal"), RGB(0x00, 0x80, 0x80)},
    {Family::Cyan, QT_TRANSLATE_NOOP("ColorName", "dark teal"), RGB(0x00, 0x3F, 0x3F)},
    {Family::Cyan, QT_TRANSLATE_NOOP("ColorName", "light grayish cyan"), RGB(0x9E, 0xBF, 0xBE)},
    {Family::Cyan, QT_TRANSLATE_NOOP("ColorName", "grayish cyan"), RGB(0x64, 0x88, 0x88)},
    {Family::Cyan, QT_TRANSLATE_NOOP("ColorName", "dark grayish cyan"), RGB(0x36, 0x53, 0x53)},

    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "blue"), RGB(0x00, 0x00, 0xFF)},
    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "blue"), RGB(0x30, 0x72, 0xC1)},
    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "blue"), RGB(0x00, 0x7B, 0xAD)},
    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "light blue"), RGB(0x80, 0x80, 0xFF)},
    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "pale blue"), RGB(0xBF, 0xBF, 0xFF)},
    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "sky blue"), RGB(0x87, 0xCE, 0xEB)},
    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "sky blue"), RGB(0x56, 0xBA, 0xEF)},
    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "sky blue"), RGB(0x2D, 0x9D, 0xC1)},
    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "dark blue"), RGB(0x00, 0x00, 0xC0)},
    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "dark blue"), RGB(0x10, 0x42, 0x7B)},
    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "blue"), RGB(0x00, 0x5D, 0x84)},
    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "navy"), RGB(0x00, 0x00, 0x80)},
    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "light grayish blue"), RGB(0xA7, 0xBA, 0xCD)},
    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "grayish blue"), RGB(0x6E, 0x83, 0x98)},
    {Family::Blue, QT_TRANSLATE_NOOP("ColorName", "dark grayish blue"), RGB(0x3F, 0x4F, 0x60)},

    {Family::Violet, QT_TRANSLATE_NOOP("ColorName", "violet"), RGB(0x80, 0x00, 0xFF)},
    {Family::Violet, QT_TRANSLATE_NOOP("ColorName", "violet"), RGB(0x80, 0x59, 0xBB)},
    {Family::Violet, QT_TRANSLATE_NOOP("ColorName", "light violet"), RGB(0xC0, 0x80, 0xFF)},
    {Family::Violet, QT_TRANSLATE_NOOP("ColorName", "lavender"), RGB(0xDF, 0xBF, 0xFF)},
    {Family::Violet, QT_TRANSLATE_NOOP("ColorName", "dark violet"), RGB(0x60, 0x00, 0xC0)},
    {Family::Violet, QT_TRANSLATE_NOOP("ColorName", "indigo"), RGB(0x40, 0x00, 0x80)},
    {Family::Violet, QT_TRANSLATE_NOOP("ColorName", "light grayish violet"), RGB(0xBA, 0xB3, 0xCB)},
    {Family::Violet, QT_TRANSLATE_NOOP("ColorName", "grayish violet"), RGB(0x84, 0x7B, 0x95)},
    {Family::Violet, QT_TRANSLATE_NOOP("ColorName", "dark grayish violet"), RGB(0x50, 0x49, 0x5E)},

    {Family::Magenta, QT_TRANSLATE_NOOP("ColorName", "magenta"), RGB(0xFF, 0x00, 0xFF)},
    {Family::Magenta, QT_TRANSLATE_NOOP("ColorName", "light magenta"), RGB(0xFF, 0x80, 0xFF)},
    {Family::Magenta, QT_TRANSLATE_NOOP("ColorName", "pale magenta"), RGB(0xFF, 0xBF, 0xFF)},
    {Family::Magenta, QT_TRANSLATE_NOOP("ColorName", "dark magenta"), RGB(0xC0, 0x00, 0xC0)},
    {Family::Magenta, QT_TRANSLATE_NOOP("ColorName", "purple"), RGB(0x80, 0x00, 0x80)},
    {Family::Magenta, QT_TRANSLATE_NOOP("ColorName", "purple"), RGB(0xAA, 0x55, 0xA4)},
    {Family::Magenta, QT_TRANSLATE_NOOP("ColorName", "grayish pink"), RGB(0xC5, 0xB0, 0xC2)},
    {Family::Magenta, QT_TRANSLATE_NOOP("ColorName", "grayish purple"), RGB(0x8E, 0x78, 0x8C)},
    {Family::Magenta, QT_TRANSLATE_NOOP("ColorName", "dark grayish purple"), RGB(0x58, 0x46, 0x56)},

    {Family::Pink, QT_TRANSLATE_NOOP("ColorName", "pink"), RGB(0xFF, 0x69, 0xB4)},
    {Family::Pink, QT_TRANSLATE_NOOP("ColorName", "pink"), RGB(0xFF, 0xC0, 0xCB)},
    {Family::Pink, QT_TRANSLATE_NOOP("ColorName", "dark pink"), RGB(0xC7, 0x15, 0x85)},
    {Family::Pink, QT_TRANSLATE_NOOP("ColorName", "grayish pink"), RGB(0xCB, 0xAF, 0xB6)},
};

// A table entry with its color already converted to OKLab.
struct NamedLab {
    Family family;
    std::string_view name;
    Lab lab;
};

// Converts every entry on the first call only. A static local is initialized once, and C++ makes
// that initialization thread-safe. The array has one element per entry of kNames, in the same
// order.
const std::array<NamedLab, std::size(kNames)>& namedLabs() {
    static const auto labs = [] {
        std::array<NamedLab, std::size(kNames)> out{};
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = {kNames[i].family, kNames[i].name, toLab(kNames[i].color)};
        return out;
    }();
    return labs;
}

} // namespace

// Picks the nearest entry of the color's own family by squared OKLab distance; the square root is
// left out because it does not change the order. When distances are equal, the entry earlier in
// the table wins, since only a strictly smaller distance replaces the best. A neutral grey such as
// RGB(0x80, 0x80, 0x80) lies on the grey axis, falls under kGreyChroma, and matches gray at
// distance 0.
std::string_view ColorName(TColor color) {
    const Lab lab = toLab(color);
    const Family family = familyOf(lab);
    std::string_view best;
    // Starts at infinity, so the first entry of the family with a finite distance becomes the
    // best.
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const NamedLab& named : namedLabs()) {
        // The family stored with each entry, not one computed from its color, decides which colors
        // that entry can name. For example, the grayish pink at C5B0C2 can only name colors that
        // familyOf puts in Magenta.
        if (named.family != family)
            continue;
        // A plain Euclidean distance, with no extra weight on lightness or chroma.
        const double dl = lab.lightness - named.lab.lightness, da = lab.a - named.lab.a,
                     db = lab.b - named.lab.b;
        const double distance = dl * dl + da * da + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = named.name;
        }
    }
    // Each of the ten families has entries in kNames, so for any family that familyOf gives, best
    // holds a name and is not empty.
    return best;
}
