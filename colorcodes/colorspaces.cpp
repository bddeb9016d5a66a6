/*
 * Converts colors between the CSS Color 4 spaces by passing each one through CIE XYZ with a D65
 * white, and brings colors outside sRGB into it. toXyzD65 undoes a space's transfer curve, applies
 * its matrix, and moves D50 spaces to D65 last. The from-sRGB helpers run that path backwards
 * toward OKLab, OKLCh, Lab, LCh or Display P3. gamutMapToSrgb uses both directions: it tries the
 * plain conversion first, then works in OKLCh, halving the chroma interval and comparing clipped
 * candidates by their OKLab distance. No function keeps state; they share only the constant
 * matrices and the D50 white.
 */
#include "colorspaces.h"

#include <algorithm>
#include <cmath>

namespace colorspaces {

namespace {

using Matrix = std::array<Triple, 3>;

constexpr double pi = 3.14159265358979323846;

// Row-major matrix times column vector: out[i] is row i dotted with v, so each matrix below is
// written as its rows.
Triple multiply(const Matrix& m, const Triple& v) {
    Triple out{};
    for (int i = 0; i < 3; ++i)
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

// Applies a per-channel function, such as a transfer curve, a cube or a cube root, to the three
// components independently.
template <typename F> Triple each(const Triple& v, F f) {
    return {f(v[0]), f(v[1]), f(v[2])};
}

// Matrices from linear-light RGB to CIE XYZ of the space's own white, and the Bradford
// adaptation between D50 and D65, as the CSS Color 4 sample code gives them.
constexpr Matrix linearSrgbToXyz{{
    {0.41239079926595934, 0.357584339383878, 0.1804807884018343},
    {0.21263900587151027, 0.715168678767756, 0.07219231536073371},
    {0.01933081871559182, 0.11919477979462598, 0.9505321522496607},
}};
constexpr Matrix xyzToLinearSrgb{{
    {3.2409699419045226, -1.537383177570094, -0.4986107602930034},
    {-0.9692436362808796, 1.8759675015077202, 0.04155505740717559},
    {0.05563007969699366, -0.20397695888897652, 1.0569715142428786},
}};
constexpr Matrix linearP3ToXyz{{
    {0.4865709486482162, 0.26566769316909306, 0.1982172852343625},
    {0.2289745640697488, 0.6917385218365064, 0.079286914093745},
    {0.0000000000000000, 0.04511338185890264, 1.043944368900976},
}};
constexpr Matrix xyzToLinearP3{{
    {2.493496911941425, -0.9313836179191239, -0.40271078445071684},
    {-0.8294889695615747, 1.7626640603183463, 0.023624685841943577},
    {0.03584583024378447, -0.07617238926804182, 0.9568845240076872},
}};
constexpr Matrix linearA98ToXyz{{
    {0.5766690429101305, 0.1855582379065463, 0.1882286462349947},
    {0.29734497525053605, 0.6273635662554661, 0.07529145849399788},
    {0.02703136138641234, 0.07068885253582723, 0.9913375368376388},
}};
constexpr Matrix linearProphotoToXyzD50{{
    {0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
    {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
    {0.00000000000000000, 0.00000000000000000, 0.82510460251046020},
}};
constexpr Matrix linearRec2020ToXyz{{
    {0.6369580483012914, 0.14461690358620832, 0.1688809751641721},
    {0.2627002120112671, 0.6779980715188708, 0.05930171646986196},
    {0.000000000000000, 0.028072693049087428, 1.060985057710791},
}};
constexpr Matrix d50ToD65{{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};
constexpr Matrix d65ToD50{{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};
// OKLab's matrices, recalculated in CSS Color 4 for its D65 white.
constexpr Matrix xyzToLms{{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
constexpr Matrix lmsToXyz{{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};
constexpr Matrix lmsToOklab{{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};
constexpr Matrix oklabToLms{{
    {1.0000000000000000, 0.3963377773761749, 0.2158037573099136},
    {1.0000000000000000, -0.1055613458156586, -0.0638541728258133},
    {1.0000000000000000, -0.0894841775298119, -1.2914855480194092},
}};
// XYZ of the D50 white from its chromaticity x, y with Y fixed at 1: X = x / y ≈ 0.9643 and Z = (1
// - x - y) / y ≈ 0.8251.
constexpr Triple whiteD50{0.3457 / 0.3585, 1.00000, (1.0 - 0.3457 - 0.3585) / 0.3585};

// Transfer functions, extended to negative values by symmetry.
double srgbToLinear(double v) {
    // The sign is taken off and put back with copysign, so a negative channel from a wider space
    // mirrors the positive curve rather than giving NaN from pow of a negative base.
    const double a = std::abs(v);
    // Below the threshold the curve is a straight line of slope 1 / 12.92: for example 0.04
    // becomes about 0.0031.
    if (a <= 0.04045)
        return v / 12.92;
    return std::copysign(std::pow((a + 0.055) / 1.055, 2.4), v);
}

double linearToSrgb(double v) {
    const double a = std::abs(v);
    // 0.0031308 is 0.04045 / 12.92, the linear image of the decoding threshold, so encoding and
    // decoding switch branches at the same color.
    if (a > 0.0031308)
        return std::copysign(1.055 * std::pow(a, 1 / 2.4) - 0.055, v);
    return 12.92 * v;
}

double a98ToLinear(double v) {
    // A pure power with no linear toe; 563 / 256 is 2.19921875.
    return std::copysign(std::pow(std::abs(v), 563.0 / 256), v);
}

double prophotoToLinear(double v) {
    const double a = std::abs(v);
    // Below 16 / 512 = 0.03125 the curve is v / 16. Both branches give about 0.00195 at that
    // point, so the curve is continuous.
    if (a < 16.0 / 512)
        return v / 16;
    return std::copysign(std::pow(a, 1.8), v);
}

// The display transfer of BT.2020 as CSS Color 4 now gives it: a pure 2.4 power.
double rec2020ToLinear(double v) {
    return std::copysign(std::pow(std::abs(v), 2.4), v);
}

Triple labToXyzD50(const Triple& lab) {
    constexpr double kappa = 24389.0 / 27;
    // epsilon3 is 6 / 29, the cube root of 216 / 24389, so it compares f values where the forward
    // conversion compares XYZ ratios.
    constexpr double epsilon3 = 24.0 / 116;
    const double fy = (lab[0] + 16) / 116;
    const double fx = lab[1] / 500 + fy;
    const double fz = fy - lab[2] / 200;
    // Y tests L > 8 rather than fy against epsilon3; the two tests agree, since L = 8 gives fy =
    // 24 / 116.
    const Triple xyz{
        fx > epsilon3 ? fx * fx * fx : (116 * fx - 16) / kappa,
        lab[0] > 8 ? std::pow((lab[0] + 16) / 116, 3) : lab[0] / kappa,
        fz > epsilon3 ? fz * fz * fz : (116 * fz - 16) / kappa,
    };
    // Lab is relative to its white, so L 100, a 0, b 0 gives fx = fy = fz = 1 and returns whiteD50
    // itself.
    return {xyz[0] * whiteD50[0], xyz[1] * whiteD50[1], xyz[2] * whiteD50[2]};
}

Triple polarToRectangular(const Triple& lch) {
    // Degrees to radians. Chroma 1 at hue 90 gives a ≈ 0, b = 1.
    const double h = lch[2] * pi / 180;
    return {lch[0], lch[1] * std::cos(h), lch[1] * std::sin(h)};
}

Triple oklabToXyz(const Triple& oklab) {
    // OKLab applies a cube root to LMS, so the inverse cubes each LMS component between the two
    // matrices.
    const Triple lms = each(multiply(oklabToLms, oklab), [](double v) { return v * v * v; });
    return multiply(lmsToXyz, lms);
}

Triple srgbFromOklch(const Triple& oklch) {
    return srgbFromXyzD65(oklabToXyz(polarToRectangular(oklch)));
}

Triple oklabFromOklch(const Triple& oklch) {
    return polarToRectangular(oklch);
}

Triple oklabFromXyzD65(const Triple& xyz) {
    // std::cbrt is defined for negative values, so out-of-range LMS components keep their sign
    // instead of turning into NaN.
    return multiply(lmsToOklab,
                    each(multiply(xyzToLms, xyz), [](double v) { return std::cbrt(v); }));
}

Triple labFromXyzD50(const Triple& xyz) {
    constexpr double kappa = 24389.0 / 27;
    constexpr double epsilon = 216.0 / 24389;
    Triple f{};
    for (int i = 0; i < 3; ++i) {
        const double v = xyz[i] / whiteD50[i];
        // kappa * epsilon is 8, so at v = epsilon the linear branch gives 24 / 116, equal to the
        // cube root: the two branches meet.
        f[i] = v > epsilon ? std::cbrt(v) : (kappa * v + 16) / 116;
    }
    // Lightness depends only on Y. a and b are differences of f values, so a neutral color has a =
    // b = 0.
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

bool inSrgbGamut(const Triple& srgb) {
    // Exact bounds with no tolerance: a channel a rounding error above 1 counts as outside.
    return std::all_of(srgb.begin(), srgb.end(), [](double v) { return v >= 0 && v <= 1; });
}

Triple clip(const Triple& srgb) {
    return each(srgb, [](double v) { return std::clamp(v, 0.0, 1.0); });
}

// deltaEOK: the distance in OKLab.
double deltaEok(const Triple& srgb, const Triple& oklch) {
    const Triple one = oklabFromSrgb(srgb);
    const Triple two = oklabFromOklch(oklch);
    return std::sqrt((one[0] - two[0]) * (one[0] - two[0]) + (one[1] - two[1]) * (one[1] - two[1]) +
                     (one[2] - two[2]) * (one[2] - two[2]));
}

Triple polarFromRectangular(const Triple& lab) {
    // atan2 gives -180 to 180 degrees, shifted into 0-360: a = 0, b = -1 gives -90, stored as 270.
    double hue = std::atan2(lab[2], lab[1]) * 180 / pi;
    if (hue < 0)
        hue += 360;
    return {lab[0], std::sqrt(lab[1] * lab[1] + lab[2] * lab[2]), hue};
}

// Lets callers reject results that overflowed to infinity or became NaN, for example from enormous
// input components.
bool finite(const Triple& v) {
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

} // namespace

// D50 spaces (ProPhoto, XYZ D50, Lab, LCh) are converted to D50 XYZ first and adapted with
// d50ToD65 last. Display P3 reuses the sRGB transfer curve.
Triple toXyzD65(Space space, const Triple& c) {
    switch (space) {
    case Space::Srgb:
        return multiply(linearSrgbToXyz, each(c, srgbToLinear));
    case Space::SrgbLinear:
        return multiply(linearSrgbToXyz, c);
    case Space::DisplayP3:
        return multiply(linearP3ToXyz, each(c, srgbToLinear));
    case Space::DisplayP3Linear:
        return multiply(linearP3ToXyz, c);
    case Space::A98Rgb:
        return multiply(linearA98ToXyz, each(c, a98ToLinear));
    case Space::ProphotoRgb:
        return multiply(d50ToD65, multiply(linearProphotoToXyzD50, each(c, prophotoToLinear)));
    case Space::Rec2020:
        return multiply(linearRec2020ToXyz, each(c, rec2020ToLinear));
    case Space::XyzD50:
        return multiply(d50ToD65, c);
    case Space::XyzD65:
        return c;
    case Space::Lab:
        return multiply(d50ToD65, labToXyzD50(c));
    case Space::Lch:
        return multiply(d50ToD65, labToXyzD50(polarToRectangular(c)));
    case Space::Oklab:
        return oklabToXyz(c);
    case Space::Oklch:
        return oklabToXyz(polarToRectangular(c));
    }
    // Reached only for a value outside the listed enumerators; the color is returned unchanged.
    return c;
}

Triple oklchFromXyzD65(const Triple& xyz) {
    return polarFromRectangular(oklabFromXyzD65(xyz));
}

Triple srgbFromXyzD65(const Triple& xyz) {
    return each(multiply(xyzToLinearSrgb, xyz), linearToSrgb);
}

Triple srgbFromHsl(double hue, double s, double l) {
    // Wraps the hue into 0-360: -30 becomes 330.
    hue = std::fmod(hue, 360.0);
    if (hue < 0)
        hue += 360;
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12.0);
        const double a = s * std::min(l, 1 - l);
        // For hue 0, s 1, l 0.5: a = 0.5. Red (n 0) has k 0 and a clamped term of -1, giving 1;
        // green (n 8) and blue (n 4) reach the clamp of 1 and give 0, so the result is pure red.
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {channel(0), channel(8), channel(4)};
}

Triple srgbFromHwb(double hue, double w, double b) {
    // When whiteness and blackness sum to 1 or more they are scaled to that sum and give a gray: w
    // 0.6, b 0.6 gives 0.5.
    if (w + b >= 1) {
        const double gray = w / (w + b);
        return {gray, gray, gray};
    }
    // The pure hue is squeezed into [w, 1 - b]: hue 0, w 0.2, b 0.3 gives red 0.7 and green and
    // blue 0.2.
    return each(srgbFromHsl(hue, 1, 0.5), [&](double v) { return v * (1 - w - b) + w; });
}

Triple oklabFromSrgb(const Triple& srgb) {
    return oklabFromXyzD65(toXyzD65(Space::Srgb, srgb));
}

Triple labFromSrgb(const Triple& srgb) {
    // CIE Lab here uses the D50 white, so the D65 XYZ is adapted before conversion.
    return labFromXyzD50(multiply(d65ToD50, toXyzD65(Space::Srgb, srgb)));
}

Triple lchFromSrgb(const Triple& srgb) {
    return polarFromRectangular(labFromSrgb(srgb));
}

Triple displayP3FromSrgb(const Triple& srgb) {
    // Display P3 shares sRGB's transfer curve, so linearToSrgb encodes it.
    return each(multiply(xyzToLinearP3, toXyzD65(Space::Srgb, srgb)), linearToSrgb);
}

Triple oklchFromSrgb(const Triple& srgb) {
    // The same steps as toXyzD65 with Space::Srgb, written inline.
    return oklchFromXyzD65(multiply(linearSrgbToXyz, each(srgb, srgbToLinear)));
}

bool gamutMapToSrgb(Space space, const Triple& color, Triple& srgb) {
    const Triple xyz = toXyzD65(space, color);
    // false is returned only for non-finite intermediate values; every other input produces a
    // color.
    if (!finite(xyz))
        return false;
    // The color as it is, when sRGB holds it.
    if (const Triple direct = srgbFromXyzD65(xyz); inSrgbGamut(direct)) {
        srgb = direct;
        return true;
    }
    // An OKLCh input is used as given, and OKLab only needs its polar form; other spaces go
    // through XYZ.
    Triple origin = color;
    if (space == Space::Oklab)
        origin = polarFromRectangular(color);
    else if (space != Space::Oklch)
        origin = oklchFromXyzD65(xyz);
    if (!finite(origin))
        return false;
    // At lightness 1 or above the result is white, and at 0 or below it is black, before any
    // chroma search.
    if (origin[0] >= 1) {
        srgb = {1, 1, 1};
        return true;
    }
    if (origin[0] <= 0) {
        srgb = {0, 0, 0};
        return true;
    }
    if (const Triple direct = srgbFromOklch(origin); inSrgbGamut(direct)) {
        srgb = direct;
        return true;
    }
    // jnd is the largest accepted OKLab distance between a candidate and its clipped form; epsilon
    // is the chroma resolution of the search.
    constexpr double jnd = 0.02;
    constexpr double epsilon = 0.0001;
    Triple current = origin;
    Triple clipped = clip(srgbFromOklch(current));
    // If clipping the full-chroma color already moves it by less than jnd, that clip is the answer
    // and no search runs.
    if (deltaEok(clipped, current) < jnd) {
        srgb = clipped;
        return true;
    }
    // Bisection on chroma alone, between 0 and the original chroma; lightness and hue stay fixed.
    double min = 0, max = origin[1];
    bool minInGamut = true;
    while (max - min > epsilon) {
        const double chroma = (min + max) / 2;
        current[1] = chroma;
        const Triple candidate = srgbFromOklch(current);
        // While minInGamut holds, an in-gamut candidate simply raises min. Once a clipped
        // candidate has been accepted, this shortcut is no longer taken and every step is judged
        // by its clipping distance.
        if (minInGamut && inSrgbGamut(candidate)) {
            min = chroma;
            continue;
        }
        clipped = clip(candidate);
        const double e = deltaEok(clipped, current);
        if (e < jnd) {
            // A distance within epsilon below jnd is close enough to the limit, so the search
            // stops.
            if (jnd - e < epsilon)
                break;
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    // srgb receives the most recently computed clipped candidate, so each channel lies within 0-1.
    srgb = clipped;
    return true;
}

} // namespace colorspaces
