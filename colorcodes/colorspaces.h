#pragma once

#include <array>

// The color spaces of CSS Color 4 (W3C) and the conversions between them, with the matrices
// and transfer functions of that standard's sample code, and its gamut mapping to sRGB.
namespace colorspaces {

using Triple = std::array<double, 3>;

enum class Space {
    Srgb,            // gamma-encoded, 0-1
    SrgbLinear,      // 0-1
    DisplayP3,       // 0-1
    DisplayP3Linear, // 0-1
    A98Rgb,          // 0-1
    ProphotoRgb,     // 0-1
    Rec2020,         // 0-1
    XyzD50,
    XyzD65,
    Lab,   // L 0-100, a, b
    Lch,   // L 0-100, C, hue in degrees
    Oklab, // L 0-1, a, b
    Oklch, // L 0-1, C, hue in degrees
};

Triple toXyzD65(Space space, const Triple& color);
Triple oklchFromXyzD65(const Triple& xyz);
Triple srgbFromXyzD65(const Triple& xyz);

// sRGB (0-1) of the cylindrical forms of sRGB: hue in degrees, the others 0-1.
Triple srgbFromHsl(double hue, double saturation, double lightness);
Triple srgbFromHwb(double hue, double whiteness, double blackness);

// sRGB (0-1) in the spaces a color is written out in, as CSS reads them back.
Triple oklchFromSrgb(const Triple& srgb);
Triple oklabFromSrgb(const Triple& srgb);
Triple labFromSrgb(const Triple& srgb); // CIE Lab of a D50 white
Triple lchFromSrgb(const Triple& srgb);
Triple displayP3FromSrgb(const Triple& srgb);

// The color in the sRGB gamut (each channel 0-1): itself if it is inside; otherwise white or black
// past their lightness, or the color of the same OKLCh lightness and hue with the chroma
// reduced until clipping it changes it by less than a just noticeable difference.
// Nothing for a color whose conversion overflows.
bool gamutMapToSrgb(Space space, const Triple& color, Triple& srgb);

} // namespace colorspaces
