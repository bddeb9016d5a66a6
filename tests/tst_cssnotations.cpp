// Every CSS Color 4 notation read, against tables of codes computed with Color.js.

#include "colorreading.h"

class tst_cssnotations : public QObject {
    Q_OBJECT

private slots:
    void cssNotations_data();
    void cssNotations();
    void huesTurnAround_data();
    void huesTurnAround();
};

// The expected codes of the two tables below were computed once, away from this code, with
// Color.js 0.7.1 (colorjs.io, by the editors of CSS Color 4), by a script that: parses the color
// with Color.js (written plainly where the row's text tests the tokenizer); applies CSS Color 4's
// parse-time clamps (rgb() channels 0-255, hsl() saturation and lightness and hwb() whiteness and
// blackness 0-100%, lab()/lch() lightness 0-100 and oklab()/oklch() 0-1, chroma no less than 0,
// alpha 0-1, none as 0); converts to sRGB and, when out of gamut, maps with toGamutCSS (the CSS
// gamut mapping); then takes each channel times 255, clamped, as a 32-bit float (Math.fround) and
// rounds it, halves up. The scripts are in tests/reference/css-color.
void tst_cssnotations::cssNotations_data() {
    // Each row is read from this text: a CSS color as typed or pasted, in any notation the rows
    // try.
    QTest::addColumn<QString>("text");
    // A code is six hex digits, red, green and blue, each a channel times 255, rounded with halves
    // up.
    QTest::addColumn<QString>("code"); // empty: refused
    // The alpha the reading must give, from 0 to 1. Refused rows carry 0.0 only to fill the
    // column.
    QTest::addColumn<double>("alpha");

    // rgb
    QTest::newRow("rgb: numbers, commas") << QStringLiteral("rgb(0, 128, 255)") << "0080FF" << 1.0;
    // 100% 50% 0% is 255, 127.5 and 0. The half rounds up to 128, so the code is FF8000, and the
    // alpha of 25% reads as 0.25.
    QTest::newRow("rgb: percentages, spaces, alpha")
        << QStringLiteral("rgb(100% 50% 0% / 25%)") << "FF8000" << 0.25;
    // Only the space syntax lets a channel be a number while the next one is a percentage.
    QTest::newRow("rgb: numbers and percentages mixed in the space syntax")
        << QStringLiteral("rgb(255 50% 0)") << "FF8000" << 1.0;
    // none reads as 0 for every channel and for the alpha, so only green is left, at alpha 0.
    QTest::newRow("rgb: none in the space syntax")
        << QStringLiteral("rgb(none 255 none / none)") << "00FF00" << 0.0;
    // rgba() takes the same arguments as rgb(), here with no alpha, which leaves it at 1.
    QTest::newRow("rgb: rgba() is rgb()") << QStringLiteral("rgba(18 52 86)") << "123456" << 1.0;
    QTest::newRow("rgb: rgb() takes the comma alpha")
        << QStringLiteral("rgb(18, 52, 86, 0.5)") << "123456" << 0.5;
    // Each channel is a fraction exactly halfway between two integers: 0.5, 1.5 and 2.5 round up
    // to 1, 2 and 3, giving 010203.
    QTest::newRow("rgb: fraction halves round up")
        << QStringLiteral("rgb(0.5 1.5 2.5)") << "010203" << 1.0;
    // rgb refused
    QTest::newRow("rgb refused: none with commas")
        << QStringLiteral("rgb(none, none, none)") << "" << 0.0;
    // The comma syntax refuses none in any place, the alpha's included, as these four rows show.
    QTest::newRow("rgb refused: none alpha with commas")
        << QStringLiteral("rgba(none, none, none, none)") << "" << 0.0;
    QTest::newRow("rgb refused: one none with commas")
        << QStringLiteral("rgb(128, 0, none)") << "" << 0.0;
    QTest::newRow("rgb refused: none as comma alpha")
        << QStringLiteral("rgb(255, 255, 255, none)") << "" << 0.0;
    // A slash for the alpha belongs to the space syntax only. After commas the alpha is the fourth
    // comma argument.
    QTest::newRow("rgb refused: slash after commas")
        << QStringLiteral("rgb(1, 2, 3 / 0.5)") << "" << 0.0;
    QTest::newRow("rgb refused: commas and spaces mixed")
        << QStringLiteral("rgb(1, 2 3)") << "" << 0.0;
    QTest::newRow("rgb refused: empty alpha") << QStringLiteral("rgb(1 2 3 /)") << "" << 0.0;
    QTest::newRow("rgb refused: two alphas") << QStringLiteral("rgb(1 2 3 / 1 / 1)") << "" << 0.0;
    // rgb() channels take plain numbers and percentages. Any other dimension, an angle included,
    // is refused.
    QTest::newRow("rgb refused: an angle") << QStringLiteral("rgb(10deg 0 0)") << "" << 0.0;
    QTest::newRow("rgb refused: a unit") << QStringLiteral("rgb(10px 0 0)") << "" << 0.0;
    // calc() is refused: outside a style sheet there is nothing to resolve it against.
    QTest::newRow("rgb refused: calc() needs a context")
        << QStringLiteral("rgb(calc(1) 2 3)") << "" << 0.0;
    QTest::newRow("rgb refused: a nested block") << QStringLiteral("rgb((1) 2 3)") << "" << 0.0;
    // Without a slash, a fourth value in the space syntax is an extra argument, not an alpha.
    QTest::newRow("rgb refused: four values without slash")
        << QStringLiteral("rgb(1 2 3 4)") << "" << 0.0;
    // hsl
    QTest::newRow("hsl: comma syntax") << QStringLiteral("hsl(120, 100%, 25%)") << "008000" << 1.0;
    // In the space syntax, saturation and lightness may be plain numbers, 100 meaning 100%. The
    // comma syntax refuses them (see the rows refused below).
    QTest::newRow("hsl: space syntax with numbers")
        << QStringLiteral("hsl(120 100 25 / 0.5)") << "008000" << 0.5;
    // 200 grads are 180 degrees, half a turn from red, so the hue is cyan.
    QTest::newRow("hsl: degrees, grads, radians, turns")
        << QStringLiteral("hsl(200grad 100% 50%)") << "00FFFF" << 1.0;
    // 3.14159265 radians is close enough to 180 degrees to round to the same cyan as the grads
    // row.
    QTest::newRow("hsl: radians") << QStringLiteral("hsl(3.14159265rad 100% 50%)") << "00FFFF"
                                  << 1.0;
    // Units are matched without regard to case: 0.5TURN is 180 degrees.
    QTest::newRow("hsl: unit in capitals")
        << QStringLiteral("hsl(0.5TURN 100% 50%)") << "00FFFF" << 1.0;
    // A none hue reads as 0 degrees, which is red.
    QTest::newRow("hsl: none hue") << QStringLiteral("hsl(none 100% 50%)") << "FF0000" << 1.0;
    // 0.4999999 times 255 is 127.4999745. Even as a 32-bit float it stays below 127.5, so it
    // rounds down to 127 (7F).
    QTest::newRow("hsl: 49.99999% stays under a half")
        << QStringLiteral("hsl(0 0% 49.99999%)") << "7F7F7F" << 1.0;
    // 127.49999745 lies closer to 127.5 than half the spacing of 32-bit floats near 128. It
    // becomes 127.5 and rounds up to 128 (80).
    QTest::newRow("hsl: 49.999999% is a half in a 32-bit float")
        << QStringLiteral("hsl(0 0% 49.999999%)") << "808080" << 1.0;
    // 1e308 turns is 3.6e310 degrees, past a double, yet it reads as hue 0. With saturation and
    // lightness at 50%, red gets 0.75 × 255 = 191.25 (BF) and the others 0.25 × 255 = 63.75 (40).
    QTest::newRow("hsl: a hue that overflows in degrees")
        << QStringLiteral("hsl(1e308turn 50% 50%)") << "BF4040" << 1.0;
    // Unlike the turns row, 1e308 degrees fits a double and comes round to 296 degrees, not to 0.
    QTest::newRow("hsl: a huge hue in degrees")
        << QStringLiteral("hsl(1e308 50% 50%)") << "B740BF" << 1.0;
    // A hue past a double, positive or negative, lands on the same hue-0 code as the overflowing
    // turns.
    QTest::newRow("hsl: a hue past a double")
        << QStringLiteral("hsl(1e400 50% 50%)") << "BF4040" << 1.0;
    QTest::newRow("hsl: a negative hue past a double")
        << QStringLiteral("hsl(-1e400deg 50% 50%)") << "BF4040" << 1.0;
    // hsl refused
    QTest::newRow("hsl refused: none with commas")
        << QStringLiteral("hsl(none, 100%, 50%)") << "" << 0.0;
    QTest::newRow("hsl refused: none alpha with commas")
        << QStringLiteral("hsla(120, 100%, 50%, none)") << "" << 0.0;
    // The comma syntax takes saturation and lightness only as percentages.
    QTest::newRow("hsl refused: numbers with commas")
        << QStringLiteral("hsl(120, 100, 50)") << "" << 0.0;
    // A hue is a number or an angle, never a percentage, in hsl() and in the lab family alike.
    QTest::newRow("hsl refused: a percentage hue")
        << QStringLiteral("hsl(10% 50% 50%)") << "" << 0.0;
    QTest::newRow("hsl refused: an unknown angle unit")
        << QStringLiteral("hsl(10px 50% 50%)") << "" << 0.0;
    // hwb
    QTest::newRow("hwb: hue only") << QStringLiteral("hwb(194 0% 0%)") << "00C4FF" << 1.0;
    QTest::newRow("hwb: blackness") << QStringLiteral("hwb(194 0% 50%)") << "006280" << 1.0;
    QTest::newRow("hwb: whiteness") << QStringLiteral("hwb(194 50% 0%)") << "80E1FF" << 1.0;
    // Whiteness 0.3 and blackness 0.5 leave green at 1 − 0.5 = 0.5, or 127.5, which rounds to 128
    // (80). Red and blue sit at 0.3 × 255 = 76.5, which rounds to 77 (4D).
    QTest::newRow("hwb: numbers and alpha")
        << QStringLiteral("hwb(120 30 50 / 0.25)") << "4D804D" << 0.25;
    // Whiteness and blackness summing to 130% scale down to a grey of 70/130. That is about 0.538,
    // or 137 out of 255 (89).
    QTest::newRow("hwb: whiteness and blackness over 100% make a grey")
        << QStringLiteral("hwb(0 70% 60%)") << "898989" << 1.0;
    QTest::newRow("hwb: a red") << QStringLiteral("hwb(0 0% 0%)") << "FF0000" << 1.0;
    // hwb refused
    QTest::newRow("hwb refused: comma syntax") << QStringLiteral("hwb(0, 0%, 0%)") << "" << 0.0;
    QTest::newRow("hwb refused: hwba()") << QStringLiteral("hwba(0 0% 0%)") << "" << 0.0;
    // lab
    QTest::newRow("lab: in gamut")
        << QStringLiteral("lab(29.2345% 39.3825 20.0664)") << "7D2329" << 1.0;
    QTest::newRow("lab: yellowish")
        << QStringLiteral("lab(52.2345% 40.1645 59.9971)") << "C65D06" << 1.0;
    QTest::newRow("lab: greenish")
        << QStringLiteral("lab(62.2345% -34.9638 47.7721)") << "68A639" << 1.0;
    QTest::newRow("lab: bluish") << QStringLiteral("lab(67.5345% -8.6911 -41.6019)") << "62ACEF"
                                 << 1.0;
    // For lab(), a percentage of a or b is taken of 125, so 50% and −50% are 62.5 and −62.5.
    // Lightness 50% is 50.
    QTest::newRow("lab: percentages of a and b")
        << QStringLiteral("lab(50% 50% -50% / 40%)") << "B043E4" << 0.4;
    // An out-of-gamut color is brought into sRGB by CSS gamut mapping, not by clipping each
    // channel.
    QTest::newRow("lab: out of gamut") << QStringLiteral("lab(50 -200 200)") << "328000" << 1.0;
    // Lightness is clamped to 100 before conversion, which leaves the slight yellow that b = 10
    // gives.
    QTest::newRow("lab: lightness past 100") << QStringLiteral("lab(400 0 10)") << "FFFFEB" << 1.0;
    // lch
    QTest::newRow("lch: in gamut") << QStringLiteral("lch(29.2345% 44.2 27)") << "7D2329" << 1.0;
    QTest::newRow("lch: yellow") << QStringLiteral("lch(60.2345 59.2 95.2)") << "9D9318" << 1.0;
    QTest::newRow("lch: blue") << QStringLiteral("lch(67.5345% 42.5 258.2)") << "62ACEF" << 1.0;
    QTest::newRow("lch: out of gamut") << QStringLiteral("lch(50 150 270)") << "006F71" << 1.0;
    // For lch(), a chroma percentage is taken of 150, so 50% is 75. 0.5turn is a hue of 180
    // degrees.
    QTest::newRow("lch: percentage chroma")
        << QStringLiteral("lch(50% 50% 0.5turn)") << "008773" << 1.0;
    // Negative chroma is clamped to 0, so the hue no longer counts and the color is a grey.
    QTest::newRow("lch: negative chroma") << QStringLiteral("lch(50 -20 90)") << "777777" << 1.0;
    // oklab
    QTest::newRow("oklab: in gamut")
        << QStringLiteral("oklab(40.101% 0.1147 0.0453)") << "7D2329" << 1.0;
    QTest::newRow("oklab: greenish")
        << QStringLiteral("oklab(0.65125 -0.0320 0.1274)") << "9D9318" << 1.0;
    QTest::newRow("oklab: bluish")
        << QStringLiteral("oklab(72.322% -0.0465 -0.1150)") << "62ACEF" << 1.0;
    // For oklab(), a percentage of a or b is taken of 0.4: 50% is 0.2 and −25% is −0.1. Lightness
    // 60% is 0.6.
    QTest::newRow("oklab: percentages of a and b")
        << QStringLiteral("oklab(60% 50% -25%)") << "C838B7" << 1.0;
    QTest::newRow("oklab: out of gamut")
        << QStringLiteral("oklab(0.5 0.4 -0.4)") << "9900C8" << 1.0;
    // oklch
    QTest::newRow("oklch: a framework's red")
        << QStringLiteral("oklch(0.637 0.237 25.331)") << "FB2C36" << 1.0;
    QTest::newRow("oklch: a framework's blue")
        << QStringLiteral("oklch(62.3% 0.214 259.815)") << "2B7FFF" << 1.0;
    QTest::newRow("oklch: in gamut")
        << QStringLiteral("oklch(59.686% 0.15619 49.7694)") << "C65D06" << 1.0;
    QTest::newRow("oklch: out of gamut") << QStringLiteral("oklch(0.7 0.4 40)") << "FF5C00" << 1.0;
    QTest::newRow("oklch: far out of gamut")
        << QStringLiteral("oklch(0.5 2 150)") << "007C25" << 1.0;
    // Lightness 1 or 0 gives white or black whatever the chroma and hue.
    QTest::newRow("oklch: lightness 1 is white")
        << QStringLiteral("oklch(1 0.4 40)") << "FFFFFF" << 1.0;
    QTest::newRow("oklch: lightness 0 is black")
        << QStringLiteral("oklch(0 0.4 40)") << "000000" << 1.0;
    // A chroma of 25% of 0.4 is 0.1, and the none hue reads as 0 degrees.
    QTest::newRow("oklch: percentage chroma, none hue")
        << QStringLiteral("oklch(50% 25% none)") << "904961" << 1.0;
    QTest::newRow("oklch: a hue past a double")
        << QStringLiteral("oklch(0.6 0.1 1e400)") << "B1667E" << 1.0;
    // lab family refused
    QTest::newRow("lab family refused: a hue in lab()")
        << QStringLiteral("lab(50 0 0deg)") << "" << 0.0;
    QTest::newRow("lab family refused: a percentage hue")
        << QStringLiteral("oklch(0.5 0.1 10%)") << "" << 0.0;
    QTest::newRow("lab family refused: comma syntax")
        << QStringLiteral("oklch(0.5, 0.1, 10)") << "" << 0.0;
    QTest::newRow("lab family refused: four values")
        << QStringLiteral("lch(50 10 10 10)") << "" << 0.0;
    // color()
    QTest::newRow("color(): display-p3 in gamut")
        << QStringLiteral("color(display-p3 0.823 0.6554 0.2537)") << "DAA520" << 1.0;
    // Display P3's red lies outside sRGB. Mapping keeps a trace of green and blue, where clipping
    // would give FF0000.
    QTest::newRow("color(): display-p3 red, out of gamut")
        << QStringLiteral("color(display-p3 1 0 0)") << "FF0B0C" << 1.0;
    QTest::newRow("color(): rec2020 green, out of gamut")
        << QStringLiteral("color(rec2020 0 1 0)") << "00F272" << 1.0;
    QTest::newRow("color(): rec2020")
        << QStringLiteral("color(rec2020 0.42053 0.979780 0.00579)") << "00F74D" << 1.0;
    QTest::newRow("color(): prophoto-rgb")
        << QStringLiteral("color(prophoto-rgb 0.4 0.2 0.9)") << "5828F9" << 1.0;
    QTest::newRow("color(): a98-rgb")
        << QStringLiteral("color(a98-rgb 0.44091 0.49971 0.37408)") << "6A805D" << 1.0;
    // The same color given with D50 and D65 white points, so both rows give 7654CD.
    QTest::newRow("color(): xyz-d50")
        << QStringLiteral("color(xyz-d50 0.2005 0.14089 0.4472)") << "7654CD" << 1.0;
    QTest::newRow("color(): xyz-d65")
        << QStringLiteral("color(xyz-d65 0.21661 0.14602 0.59452)") << "7654CD" << 1.0;
    QTest::newRow("color(): xyz is xyz-d65")
        << QStringLiteral("color(xyz 0.21661 0.14602 0.59452)") << "7654CD" << 1.0;
    // Linear 0.5 encodes to about 0.735 in sRGB, which is about 187.53, rounding to 188 (BC). 0.2
    // encodes to about 0.485, which is 123.56 and rounds to 124 (7C).
    QTest::newRow("color(): srgb-linear")
        << QStringLiteral("color(srgb-linear 0.5 0.2 0)") << "BC7C00" << 1.0;
    QTest::newRow("color(): display-p3-linear")
        << QStringLiteral("color(display-p3-linear 0.5 0.2 0.1)") << "C67852" << 1.0;
    QTest::newRow("color(): display-p3-linear red, out of gamut")
        << QStringLiteral("color(display-p3-linear 1 0 0)") << "FF0B0C" << 1.0;
    // The color space name is matched without regard to case, and the alpha takes the slash.
    QTest::newRow("color(): display-p3-linear in capitals, with alpha")
        << QStringLiteral("color(Display-P3-Linear 0.214 0.0331 0.006 / 0.5)") << "8A2C00" << 0.5;
    QTest::newRow("color(): srgb with percentages and alpha")
        << QStringLiteral("color(srgb 100% 50% 0% / 50%)") << "FF8000" << 0.5;
    // Clipping would give FF8000. Gamut mapping lowers the chroma instead, which gives FF9F6B.
    QTest::newRow("color(): srgb out of range is mapped, not clipped")
        << QStringLiteral("color(srgb 1.2 0.5 -0.1)") << "FF9F6B" << 1.0;
    QTest::newRow("color(): space name in capitals")
        << QStringLiteral("color(Display-P3 0.823 0.6554 0.2537)") << "DAA520" << 1.0;
    // color() refused
    QTest::newRow("color() refused: two values") << QStringLiteral("color(srgb 1 1)") << "" << 0.0;
    QTest::newRow("color() refused: four values")
        << QStringLiteral("color(srgb 1 1 1 1)") << "" << 0.0;
    QTest::newRow("color() refused: an unknown space")
        << QStringLiteral("color(p3 1 1 1)") << "" << 0.0;
    QTest::newRow("color() refused: Color.js's own name for linear Display P3")
        << QStringLiteral("color(p3-linear 1 1 1)") << "" << 0.0;
    QTest::newRow("color() refused: no space") << QStringLiteral("color(1 1 1)") << "" << 0.0;
    QTest::newRow("color() refused: a hue") << QStringLiteral("color(srgb 0deg 1 1)") << "" << 0.0;
    QTest::newRow("color() refused: commas") << QStringLiteral("color(srgb 1, 1, 1)") << "" << 0.0;
    // names and hex
    QTest::newRow("names and hex: transparent") << QStringLiteral("transparent") << "000000" << 0.0;
    QTest::newRow("names and hex: transparent in capitals")
        << QStringLiteral("TransParent") << "000000" << 0.0;
    // A single alpha digit 8 doubles to 88, which is 136/255 ≈ 0.5333.
    QTest::newRow("names and hex: #RGBA alpha")
        << QStringLiteral("#0AF8") << "00AAFF" << 0.5333333333333333;
    // The alpha byte 44 is 68, and 68/255 ≈ 0.2667.
    QTest::newRow("names and hex: #RRGGBBAA alpha")
        << QStringLiteral("#11223344") << "112233" << 0.26666666666666666;
    // names and hex refused
    QTest::newRow("names and hex refused: currentcolor needs a context")
        << QStringLiteral("currentcolor") << "" << 0.0;
    QTest::newRow("names and hex refused: a system color") << QStringLiteral("Canvas") << "" << 0.0;
    // tokenizer
    QTest::newRow("tokenizer: comments between the arguments")
        << QStringLiteral("rgb(/* R */0, /* G */51, /* B */255)") << "0033FF" << 1.0;
    // A comment left open at the end of the text is closed by the end itself.
    QTest::newRow("tokenizer: comments around")
        << QStringLiteral("/* brand */ #ABC /* end") << "AABBCC" << 1.0;
    // A backslash before a letter that is not a hex digit stands for that letter, so r\gb is rgb.
    QTest::newRow("tokenizer: an escaped letter")
        << QStringLiteral("r\\gb(0, 51, 102)") << "003366" << 1.0;
    // \72 is the code point of r, and the single space after it belongs to the escape.
    QTest::newRow("tokenizer: a hexadecimal escape and its space")
        << QStringLiteral("\\72 gb(0, 51, 102)") << "003366" << 1.0;
    // \41 is A, so the hash reads ABC, a three-digit code.
    QTest::newRow("tokenizer: an escape in a hash")
        << QStringLiteral("#\\41 BC") << "AABBCC" << 1.0;
    // \65 is e, so the name is red.
    QTest::newRow("tokenizer: an escape in a name") << QStringLiteral("r\\65 d") << "FF0000" << 1.0;
    QTest::newRow("tokenizer: six hex digits, the most an escape takes")
        << QStringLiteral("\\000072gb(0, 51, 102)") << "003366" << 1.0;
    // An escape ends after at most six hex digits, or at the first character that is not one; here
    // that is g.
    QTest::newRow("tokenizer: five hex digits end at a letter that is not one")
        << QStringLiteral("\\00072gb(0, 51, 102)") << "003366" << 1.0;
    QTest::newRow("tokenizer: six hex digits and their space")
        << QStringLiteral("\\000072 gb(0, 51, 102)") << "003366" << 1.0;
    // The escape takes 000041, which is A. 4BC is left to the hash, which makes A4BC, a four-digit
    // code: AA44BB with an alpha of CC, 204/255 = 0.8.
    QTest::newRow("tokenizer: the hex digits after six are the hash's own")
        << QStringLiteral("#\\0000414BC") << "AA44BB" << 0.8;
    // At the end of the text, a function is closed even without its closing parenthesis.
    QTest::newRow("tokenizer: the closing parenthesis at the end may be left out")
        << QStringLiteral("rgb(0 51 102") << "003366" << 1.0;
    // A sign starts a new number, so 0+51+102 is the three numbers 0, +51 and +102.
    QTest::newRow("tokenizer: signs separate numbers")
        << QStringLiteral("rgb(0+51+102)") << "003366" << 1.0;
    // 1e2, .5E+2 and +2e-1 are 100, 50 and 0.2. These round to 64, 32 and 00.
    QTest::newRow("tokenizer: exponents")
        << QStringLiteral("rgb(1e2 .5E+2 +2e-1)") << "643200" << 1.0;
    // A number too big for a double is still read, and clamped to 255. Its negative below clamps
    // to 0.
    QTest::newRow("tokenizer: a number past a double")
        << QStringLiteral("rgb(1e400 0 0)") << "FF0000" << 1.0;
    QTest::newRow("tokenizer: a negative number past a double")
        << QStringLiteral("rgb(-1e400 51 102)") << "003366" << 1.0;
    QTest::newRow("tokenizer: a percentage past a double")
        << QStringLiteral("rgb(1e400% 0 0)") << "FF0000" << 1.0;
    // An alpha past a double clamps to 1.
    QTest::newRow("tokenizer: an alpha past a double")
        << QStringLiteral("rgb(0 51 102 / 1e400)") << "003366" << 1.0;
    // A number too small for a double reads as 0.
    QTest::newRow("tokenizer: a number under a double")
        << QStringLiteral("rgb(1e-400 0 0)") << "000000" << 1.0;
    QTest::newRow("tokenizer: no space needed before the slash")
        << QStringLiteral("rgb(0 51 102/50%)") << "003366" << 0.5;
    QTest::newRow("tokenizer: tabs and new lines")
        << QStringLiteral("rgb(\t0\n51\r\n102 )") << "003366" << 1.0;
    // none is matched without regard to case, so NONE reads as 0.
    QTest::newRow("tokenizer: NONE in capitals")
        << QStringLiteral("rgb(NONE 51 102)") << "003366" << 1.0;
    // A CR and LF pair after an escape counts as the escape's single whitespace.
    QTest::newRow("tokenizer: an escape's space is a CR and LF as one")
        << QStringLiteral("r\\65\r\nd") << "FF0000" << 1.0;
    QTest::newRow("tokenizer: a form feed and a lone CR are new lines")
        << QStringLiteral("rgb(0\f51\r102)") << "003366" << 1.0;
    // Four comma arguments is the most rgb() takes; the next row, with a fifth, is refused.
    QTest::newRow("tokenizer: the most arguments, with spaces around each")
        << QStringLiteral("rgb( 0 , 51 , 102 , 0.5 )") << "003366" << 0.5;
    QTest::newRow("tokenizer refused: one argument too many")
        << QStringLiteral("rgb(0, 51, 102, 0.5, 1)") << "" << 0.0;
    // The name and the letters after it form one long identifier, which is no color name.
    QTest::newRow("tokenizer refused: a color name with more after it")
        << QStringLiteral("red") + QString(100, u'd') << "" << 0.0;
    // The unit is 100 g's long and matches no angle unit.
    QTest::newRow("tokenizer refused: a long unit")
        << QStringLiteral("hsl(120") + QString(100, u'g') + QStringLiteral(" 50% 50%)") << ""
        << 0.0;
    // tokenizer refused
    QTest::newRow("tokenizer refused: two colors") << QStringLiteral("red/**/blue") << "" << 0.0;
    QTest::newRow("tokenizer refused: text after") << QStringLiteral("rgb(0 0 0) x") << "" << 0.0;
    QTest::newRow("tokenizer refused: a second closing parenthesis")
        << QStringLiteral("rgb(0 0 0))") << "" << 0.0;
    // A space before the parenthesis makes an identifier followed by a block, not a function.
    QTest::newRow("tokenizer refused: a space before the parenthesis")
        << QStringLiteral("rgb (0 0 0)") << "" << 0.0;
    // Fullwidth letters are not the ASCII letters of a function name.
    QTest::newRow("tokenizer refused: fullwidth letters")
        << QStringLiteral("\uFF52\uFF47\uFF42(0 0 0)") << "" << 0.0;
    // An escaped parenthesis is part of the identifier and opens no function.
    QTest::newRow("tokenizer refused: an escaped parenthesis")
        << QStringLiteral("rgb\\(0 0 0)") << "" << 0.0;
    // The escape takes six digits, 000007, so the 2 remains in the name and the name is not rgb.
    QTest::newRow("tokenizer refused: a seventh hex digit is not the escape's")
        << QStringLiteral("\\0000072gb(0, 51, 102)") << "" << 0.0;
    // Only one space belongs to the escape. The second one splits r from gb(.
    QTest::newRow("tokenizer refused: a second space after an escape is not its own")
        << QStringLiteral("\\72  gb(0, 51, 102)") << "" << 0.0;
    QTest::newRow("tokenizer refused: a string") << QStringLiteral("\"red\"") << "" << 0.0;
    QTest::newRow("tokenizer refused: a comment alone") << QStringLiteral("/* red */") << "" << 0.0;
    // 1e with no digits after it is the number 1 with the unit e, which rgb() refuses.
    QTest::newRow("tokenizer refused: an exponent without digits")
        << QStringLiteral("rgb(1e 0 0)") << "" << 0.0;
    // clamping
    QTest::newRow("clamping: alpha over 1 with commas")
        << QStringLiteral("rgba(18, 52, 86, 2)") << "123456" << 1.0;
    QTest::newRow("clamping: alpha over 100%")
        << QStringLiteral("rgb(18 52 86 / 150%)") << "123456" << 1.0;
    QTest::newRow("clamping: alpha under 0")
        << QStringLiteral("rgba(18, 52, 86, -1)") << "123456" << 0.0;
    // Saturation clamps to 100%, so hsl(0, 100%, 25%) gives red at 0.5 × 255 = 127.5, which rounds
    // to 128 (80).
    QTest::newRow("clamping: saturation over 100%")
        << QStringLiteral("hsl(0, 150%, 25%)") << "800000" << 1.0;
    // Saturation clamps to 0, leaving a grey of 0.4 × 255 = 102 (66).
    QTest::newRow("clamping: saturation under 0")
        << QStringLiteral("hsl(0 -50% 40%)") << "666666" << 1.0;
    QTest::newRow("clamping: lightness over 100%")
        << QStringLiteral("hsl(0 100% 150%)") << "FFFFFF" << 1.0;
    QTest::newRow("clamping: whiteness over 100%")
        << QStringLiteral("hwb(0 150% 0%)") << "FFFFFF" << 1.0;
    // Blackness clamps to 0 and whiteness is 0.2, so red and blue are 0.2 × 255 = 51 (33) and
    // green is 255.
    QTest::newRow("clamping: blackness under 0")
        << QStringLiteral("hwb(120 20% -50%)") << "33FF33" << 1.0;
    // Each channel clamps to 0..255: 300 becomes FF, −5 becomes 00, and 128 stays 80.
    QTest::newRow("clamping: rgb channels") << QStringLiteral("rgb(300 -5 128)") << "FF0080" << 1.0;
    QTest::newRow("clamping: lab lightness under 0")
        << QStringLiteral("lab(-10 20 20)") << "000000" << 1.0;
    QTest::newRow("clamping: oklab lightness over 1")
        << QStringLiteral("oklab(1.5 -0.1 0.1)") << "FFFFFF" << 1.0;
    QTest::newRow("clamping: oklch lightness under 0")
        << QStringLiteral("oklch(-0.5 0.1 120)") << "000000" << 1.0;
    // Chroma clamps to 0, leaving the grey of lightness 0.6.
    QTest::newRow("clamping: oklch negative chroma")
        << QStringLiteral("oklch(0.6 -0.1 120)") << "808080" << 1.0;
    QTest::newRow("clamping: a huge color() component")
        << QStringLiteral("color(srgb 1e300 0 0)") << "FFFFFF" << 1.0;
    QTest::newRow("clamping: a huge negative color() component")
        << QStringLiteral("color(srgb -1e300 0 0)") << "000000" << 1.0;
    // An a of 1e300 is within a double, but the conversion out of lab is not. Such a color reads
    // as white.
    QTest::newRow("clamping: a lab() component whose conversion overflows a double")
        << QStringLiteral("lab(50 1e300 0)") << "FFFFFF" << 1.0;
    QTest::newRow("clamping: a chroma past a double")
        << QStringLiteral("oklch(0.5 1e400 30)") << "C30000" << 1.0;
}

// Gives each row to expectReading from colorreading.h, which this test shares.
void tst_cssnotations::cssNotations() {
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(double, alpha);
    expectReading(text, code, alpha);
}

// A hue is an angle: however many turns it is written as, it reads as the hue it comes round to,
// in every notation with one (1e20 degrees is 280 of them, 1e308 is 296, -1e20 is 80).
void tst_cssnotations::huesTurnAround_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sameAs");

    // turns holds a hue as written, in a unit or as a plain number; degrees holds the hue it comes
    // round to, written the same way.
    const struct {
        const char* turns;
        const char* degrees;
    } hues[] = {{"1e20", "280"}, {"1e308", "296"},      {"-1e20", "80"},
                {"-80", "280"},  {"1e20deg", "280deg"}, {"1e15turn", "0"}};
    // Each hue is tried in each of the four notations that take one, which makes 24 rows.
    for (const auto& hue : hues) {
        for (const char* form :
             {"oklch(0.5 0.1 %1)", "lch(50 30 %1)", "hsl(%1 50% 50%)", "hwb(%1 20% 30%)"}) {
            // arg() fills only %1. The % of 50% is followed by a space, so it stays text.
            const QString text = QString::fromLatin1(form).arg(QLatin1String(hue.turns));
            // The row is named after its own text. sameAs puts the smaller hue into the same
            // notation.
            QTest::addRow("%s", qPrintable(text))
                << text << QString::fromLatin1(form).arg(QLatin1String(hue.degrees));
        }
    }
}

void tst_cssnotations::huesTurnAround() {
    QFETCH(QString, text);
    QFETCH(QString, sameAs);
    // The smaller hue is read first, and its color turned into a code; that code is what the large
    // hue must give.
    const std::optional<CssColor> expected = ReadCssColor(sameAs.toStdU32String());
    QVERIFY(expected);
    // Both hue forms have no alpha, so both read at alpha 1.
    expectReading(text, QString::fromStdU32String(ColorToHtml(expected->color)), 1.0);
}

// The test makes no application object: reading colors needs no widgets.
QTEST_APPLESS_MAIN(tst_cssnotations)
#include "tst_cssnotations.moc"
