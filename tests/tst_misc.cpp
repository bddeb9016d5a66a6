/*
 * Checks the program's color text routines through QtTest data-driven slots: reading hex digits,
 * writing six-digit codes from TColor values and reading them back, reading CSS colors from UTF-32
 * and UTF-16 text, writing the notations a color is copied in, and naming colors in plain words.
 * Each *_data slot fills a table of rows, and QtTest then runs the slot of the same name once per
 * row, taking the columns out with QFETCH. Every CSS row goes through expectReading, which checks
 * one text four ways so the direct readers and the paste path cannot drift apart. Two slots walk
 * large parts of the 24-bit RGB cube, one of them on several threads.
 */
#include "colornames.h"
#include "csscolor.h"
#include "misc.h"
#include "notations.h"
#include "pastedcode.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// Builds a TColor from 0-255 channels with the RGB macro, so rows can give channels in red, green,
// blue order. The colorToHtml rows show red sits in the lowest byte, so rgb(0, 128, 255) holds
// 0xFF8000 as a number and is written as the code 0080FF.
TColor rgb(int r, int g, int b) {
    return RGB(r, g, b);
}

// Lower-cases ASCII A to Z only, by adding the fixed distance between the two letter ranges; every
// other character, non-ASCII capitals included, passes through unchanged. The round-trip test
// needs nothing more, because a written code holds only 0-9 and A-F. The string is taken by value,
// so the caller's upper-case code is left as it was.
std::u32string lower(std::u32string text) {
    for (char32_t& c : text)
        if (c >= U'A' && c <= U'Z')
            c += U'a' - U'A';
    return text;
}

// The text as the field hands a paste on: UTF-16, where it lies.
std::u16string_view utf16(const QString& text) {
    // Points the view straight at the QString's own UTF-16 buffer, with the length in code units,
    // so a character past U+FFFF counts as two units here and as one in UTF-32. The view holds no
    // copy and must not outlive the QString it was made from; every caller below uses it within
    // the same expression or statement.
    return {QStringView(text).utf16(), std::size_t(text.size())};
}

// What the CSS reader makes of a text: its code and alpha, or nothing (an empty code). The text
// pasted whole reads the same, white space around it or not, and as UTF-16 too.
void expectReading(const QString& text, const QString& code, double alpha) {
    // Reads as UTF-32 first. A refusal leaves an empty optional, which the next line turns into an
    // empty QString, so refused rows, whose code column is empty, compare equal without a separate
    // branch.
    const std::optional<CssColor> read = ReadCssColor(text.toStdU32String());
    QCOMPARE(read ? QString::fromStdU32String(ColorToHtml(read->color)) : QString(), code);
    // Alpha is only compared when the text was read, so a refused row's alpha column is never
    // checked. The 1e-9 tolerance lets rows write fractions such as 0x88 / 255 = 0.5333... as
    // decimal literals; a plain equality test would fail on the last bit.
    if (read)
        QVERIFY2(qAbs(read->alpha - alpha) < 1e-9,
                 qPrintable(QStringLiteral("alpha %1, expected %2").arg(read->alpha).arg(alpha)));
    // The UTF-16 reader must give the same code as the UTF-32 one, refusals included, so the two
    // encodings of the same text cannot disagree. Only the color is compared here;
    // CssColorToColor's result carries no alpha to check.
    const std::optional<TColor> readAsUtf16 = CssColorToColor(utf16(text));
    QCOMPARE(readAsUtf16 ? QString::fromStdU32String(ColorToHtml(*readAsUtf16)) : QString(), code);
    // A leading space shows that the paste path trims white space before reading; the same spaced
    // string then goes in as UTF-32 and as UTF-16.
    const QString withSpace = QStringLiteral(" ") + text;
    const auto pasted = codeInPastedText(withSpace.toStdU32String());
    // The pasted code is compared with the expected one only for rows the CSS reader accepts. For
    // refused rows nothing is required of the paste path except that both encodings give the same
    // answer, checked on the next line.
    if (!code.isEmpty())
        QCOMPARE(pasted ? QString::fromStdU32String(*pasted) : QString(), code);
    // Compares the two optionals whole, so a code in one encoding and no code in the other fails
    // the row, as do two different codes.
    QCOMPARE(codeInPastedText(utf16(withSpace)), pasted);
}

} // namespace

// Registers the two types with Qt's meta-type system so addColumn and QFETCH can carry them in the
// row tables; without it the columns of std::u32string and TColor would not compile.
Q_DECLARE_METATYPE(std::u32string)
Q_DECLARE_METATYPE(TColor)

class tst_misc : public QObject {
    Q_OBJECT

private slots:
    // Each *_data slot only fills a table of rows; QtTest calls it first and then runs the slot of
    // the same name once for every row, with QFETCH reading that row's columns. Slots without a
    // _data partner run once and loop over their own inputs.
    void hexToInt_data();
    void hexToInt();
    void colorToHtml_data();
    void colorToHtml();
    void htmlToColor_data();
    void htmlToColor();
    void everyColorSurvivesTheRoundTrip();
    void pastedTextReadsOneCssColor_data();
    void pastedTextReadsOneCssColor();
    void cssNotations_data();
    void cssNotations();
    void huesTurnAround_data();
    void huesTurnAround();
    void webPlatformParsingCases_data();
    void webPlatformParsingCases();
    void copiedNotations_data();
    void copiedNotations();
    void notationsWriteAsColorJs_data();
    void notationsWriteAsColorJs();
    void everyCodeReadsBackFromItsNotation_data();
    void everyCodeReadsBackFromItsNotation();
    void colorNames_data();
    void colorNames();
    void everyColorHasAPlainName();
};

// Rows for HexToInt on UTF-32 text: an optional leading $ marker, then hex digits read until the
// first character that is not one, the value built in a 32-bit int. Worked case: $1Z reads the
// digit 1 and stops at Z, giving 1; $G0 stops before any digit, giving 0. Only ASCII 0-9, A-F and
// a-f count, so digits and letters from other scripts end the number.
void tst_misc::hexToInt_data() {
    QTest::addColumn<std::u32string>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("byte") << std::u32string(U"$FF") << 255;
    QTest::newRow("lower case") << std::u32string(U"$a0") << 160;
    QTest::newRow("leading zero") << std::u32string(U"$0A") << 10;
    // A bad first character ends the number before it starts, so the result is 0; there is no
    // separate error value, and $0 and $G0 give the same answer.
    QTest::newRow("bad first character") << std::u32string(U"$G0") << 0;
    QTest::newRow("bad second character keeps the first digit") << std::u32string(U"$1Z") << 1;
    // A blank right after the marker is a non-digit like any other, so nothing is read and the F
    // after it is never reached.
    QTest::newRow("blank is not skipped") << std::u32string(U"$ F") << 0;
    QTest::newRow("marker alone") << std::u32string(U"$") << 0;
    QTest::newRow("empty") << std::u32string() << 0;
    // The marker is optional: bare FF still reads as 255, the same as $FF.
    QTest::newRow("no marker") << std::u32string(U"FF") << 255;
    // Only one marker is skipped; the second $ is a non-digit and ends the number at 0 before the
    // 1.
    QTest::newRow("second marker stops") << std::u32string(U"$$1") << 0;
    QTest::newRow("largest positive") << std::u32string(U"$7FFFFFFF") << 0x7FFFFFFF;
    // Eight F digits make 0xFFFFFFFF, which in a 32-bit int is -1; the row expects that wrap
    // rather than a saturated value or a failure.
    QTest::newRow("all bits wrap to -1") << std::u32string(U"$FFFFFFFF") << -1;
    // Nine digits: 0x123456789 needs 33 bits, and the row expects the leading 1 to be shifted out,
    // leaving 0x23456789.
    QTest::newRow("long number keeps low 32 bits") << std::u32string(U"$123456789") << 0x23456789;
    // Two hundred F digits still give -1: each new digit shifts the older ones out of the top, and
    // the low 32 bits stay all ones, so no length of input makes the read fail or stop early.
    QTest::newRow("very long number") << (U"$" + std::u32string(200, U'F')) << -1;
    // U+FF11 is the fullwidth form of 1; a reader that used a Unicode digit test would wrongly
    // take it as 1, so the row expects 0.
    QTest::newRow("fullwidth digit") << std::u32string(U"$\uFF11") << 0;
    QTest::newRow("arabic-indic digit") << std::u32string(U"$\u0661") << 0;
    // U+0141 truncated to a byte would read as 'A'.
    QTest::newRow("no truncation to a byte") << std::u32string(U"$\u0141") << 0;
    // The emoji is one UTF-32 character and no digit, so the number ends there and the F after it
    // is never read.
    QTest::newRow("character outside the BMP") << std::u32string(U"$\U0001F600F") << 0;
}

// Fetches one row and compares HexToInt's int result with the expected value; QCOMPARE reports
// both values on a mismatch.
void tst_misc::hexToInt() {
    QFETCH(std::u32string, text);
    QFETCH(int, value);
    QCOMPARE(HexToInt(text), value);
}

// Rows for ColorToHtml: six upper-case hex digits, the red pair first, then green, then blue, each
// taken from one byte of the TColor.
void tst_misc::colorToHtml_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<std::u32string>("code");

    QTest::newRow("white") << clWhite << std::u32string(U"FFFFFF");
    QTest::newRow("black") << clBlack << std::u32string(U"000000");
    QTest::newRow("red comes first") << rgb(255, 0, 0) << std::u32string(U"FF0000");
    QTest::newRow("blue comes last") << clBlue << std::u32string(U"0000FF");
    // Each channel always takes two digits with capital letters: 10, 11 and 12 become 0A, 0B and
    // 0C, never A, B, C or lower case.
    QTest::newRow("leading zeros, upper case") << rgb(10, 11, 12) << std::u32string(U"0A0B0C");
    // TColor keeps red in its lowest byte: 0xFF123456 gives red 0x56, green 0x34, blue 0x12, hence
    // 563412, and the top byte 0xFF plays no part.
    QTest::newRow("high byte ignored") << TColor(0xFF123456) << std::u32string(U"563412");
    // A system color constant is written from its three low bytes like any other value; whatever
    // it holds above them is dropped, as in the row before.
    QTest::newRow("system color gives its low bytes") << clBtnFace << std::u32string(U"0F0000");
}

// Fetches one row and compares the UTF-32 code written for the color with the expected string.
void tst_misc::colorToHtml() {
    QFETCH(TColor, color);
    QFETCH(std::u32string, code);
    QCOMPARE(ColorToHtml(color), code);
}

// Rows for HtmlToColor, which reads three two-character pairs at fixed positions 0, 2 and 4 as
// red, green and blue, each pair read like HexToInt without a marker. A pair that is short or
// absent reads as 0, so no text is refused and every row yields some color.
void tst_misc::htmlToColor_data() {
    QTest::addColumn<std::u32string>("text");
    QTest::addColumn<TColor>("color");

    QTest::newRow("upper case") << std::u32string(U"0080FF") << rgb(0, 128, 255);
    QTest::newRow("lower case") << std::u32string(U"0080ff") << rgb(0, 128, 255);
    // G0 stops at its first character and reads 0; A0 and B0 read 160 and 176, so one bad pair
    // does not spoil the others.
    QTest::newRow("bad first character of a pair") << std::u32string(U"G0A0B0") << rgb(0, 160, 176);
    // Each pair keeps its first digit when the second is not one: 1Z, then 2 and a blank, then 3x
    // read 1, 2 and 3.
    QTest::newRow("partial pairs") << std::u32string(U"1Z2 3x") << rgb(1, 2, 3);
    // Pairs do not shift to skip white space: the blank and F read 0 as a pair, and the two FF
    // pairs after it read 255, so the color is 0, 255, 255.
    QTest::newRow("leading blank is not skipped") << std::u32string(U" FFFFF") << rgb(0, 255, 255);
    // 12 reads 18, then the blank comes first in its pair and that pair reads 0, then AZ reads 10;
    // the paste path refuses this same text, as a row of the next table shows.
    QTest::newRow("pasted text with blank") << std::u32string(U"12 4AZ") << rgb(18, 0, 10);
    // No characters means no pairs at all, giving 0, 0, 0, which is black.
    QTest::newRow("empty reads no pair") << std::u32string() << clBlack;
    // A lone F is a pair with one digit and reads 15; green and blue have no characters left and
    // read 0.
    QTest::newRow("one character") << std::u32string(U"F") << rgb(15, 0, 0);
    // FF reads 255 and the second pair is a lone F, 15; blue gets no characters and reads 0.
    QTest::newRow("three characters") << std::u32string(U"FFF") << rgb(255, 15, 0);
    // The two fullwidth letters form the red pair, which reads 0 because neither is an ASCII hex
    // digit; the four F after them still fill green and blue.
    QTest::newRow("fullwidth digits") << std::u32string(U"\uFF26\uFF26FFFF") << rgb(0, 255, 255);
    QTest::newRow("no truncation to a byte")
        << std::u32string(U"\u0141\u0141FFFF") << rgb(0, 255, 255);
    // A character outside the BMP is one character, so the pairs stay aligned.
    QTest::newRow("emoji is one character")
        << std::u32string(U"\U0001F600FFFFF") << rgb(0, 255, 255);
}

// Fetches one row and compares the color read from the text with the expected TColor.
void tst_misc::htmlToColor() {
    QFETCH(std::u32string, text);
    QFETCH(TColor, color);
    QCOMPARE(HtmlToColor(text), color);
}

// Walks all 16,777,216 values from 0 to 0xFFFFFF and stops at the first whose code, as written or
// lower-cased, reads back as any other value.
void tst_misc::everyColorSurvivesTheRoundTrip() {
    // Every plain RGB value, and with it every six-digit code in upper and in lower case.
    for (TColor color = 0; color <= 0xFFFFFF; ++color) {
        // Writes the code once and reads it twice, so upper-case writing and case-blind reading
        // are checked together; lower only needs to change A to F here, since a code holds nothing
        // else.
        const std::u32string code = ColorToHtml(color);
        // The failing value is shown as six lower-case hex digits padded with zeros, the form
        // QString::arg gives for base 16 with width 6 and a '0' fill, e.g. 00ff10.
        if (HtmlToColor(code) != color || HtmlToColor(lower(code)) != color)
            QFAIL(qPrintable(QString("round trip fails for %1").arg(color, 6, 16, QChar('0'))));
    }
}

// Rows for codeInPastedText, which decides whether a whole pasted text is exactly one CSS color.
// When it is, the answer is the six-digit code with any alpha dropped; when it is not, the empty
// code in the row stands for no code, so the text enters the field unchanged. The accepted forms
// come first, then near misses that must each be refused.
void tst_misc::pastedTextReadsOneCssColor_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("code"); // empty: not one color, so it enters as plain text

    // The code as it is most often copied.
    QTest::newRow("RRGGBB") << "0080ff"
                            << "0080FF";
    // Spaces, a tab and a new line around the text are trimmed before reading, and the # before
    // six digits is taken as CSS hex.
    QTest::newRow("#RRGGBB with white space") << " \t#EF68FF\n"
                                              << "EF68FF";
    // Hexadecimal CSS forms; alpha is read and dropped.
    QTest::newRow("#RGB") << "#0af"
                          << "00AAFF";
    // Four digits: each doubles, so 0AF becomes 00AAFF, and the fourth digit is the alpha, which
    // the code leaves out.
    QTest::newRow("#RGBA") << "#0AF8"
                           << "00AAFF";
    // Eight digits: the last pair, 44, is the alpha and is dropped, leaving 112233.
    QTest::newRow("#RRGGBBAA") << "#11223344"
                               << "112233";
    // rgb() and rgba(): numbers or percentages, commas or spaces, any case.
    QTest::newRow("rgb commas") << "rgb(0, 128, 255)"
                                << "0080FF";
    // The space syntax of CSS Color 4 gives the same three channels as the comma syntax above it.
    QTest::newRow("rgb spaces") << "rgb(0 128 255)"
                                << "0080FF";
    // Percentages scale to 0-255: 100% is 255, 50% is 127.5, which rounds up to 128 (80 in hex),
    // and 0% is 0.
    QTest::newRow("rgb percentages") << "rgb(100%, 50%, 0%)"
                                     << "FF8000";
    // rgba() with a comma alpha; only the channels 18, 52 and 86, that is 12, 34 and 56 in hex,
    // make the code.
    QTest::newRow("rgba with alpha") << "rgba(18, 52, 86, 0.5)"
                                     << "123456";
    // The slash alpha belongs to the space syntax and may be a percentage; it is dropped from the
    // code all the same.
    QTest::newRow("rgb with slash alpha") << "rgb(18 52 86 / 50%)"
                                          << "123456";
    // The function name is matched without regard to case, and blanks around the commas and inside
    // the parentheses are skipped.
    QTest::newRow("upper case, padded") << "  RGB( 1 , 2 , 3 )  "
                                        << "010203";
    // 127.5 rounds up to 128 (80), 0.4 down to 0, and 254.6 up to 255 (FF), so fractional channels
    // are rounded rather than cut.
    QTest::newRow("fractions round") << "rgb(127.5, 0.4, 254.6)"
                                     << "8000FF";
    // Channels outside 0-255 are clamped, not refused: 300 gives FF and -5 gives 00.
    QTest::newRow("out of range clamps") << "rgb(300, -5, 128)"
                                         << "FF0080";
    // 150% is 382.5 of 255 before clamping to 255, so red is FF.
    QTest::newRow("percent over 100 clamps") << "rgb(150%, 0%, 0%)"
                                             << "FF0000";
    // The keyword none counts as zero for a channel in the space syntax.
    QTest::newRow("none is zero") << "rgb(none 255 0)"
                                  << "00FF00";
    // hsl() and hsla().
    QTest::newRow("hsl") << "hsl(210, 100%, 50%)"
                         << "0080FF";
    // hsl(0 100% 50%) is pure red; its 0.3 alpha after the slash is dropped from the code.
    QTest::newRow("hsl spaces and alpha") << "hsl(0 100% 50% / 0.3)"
                                          << "FF0000";
    // Lightness 25% with full saturation leaves the peak channel at half: 0.5 × 255 = 127.5,
    // rounding to 128, 80 in hex.
    QTest::newRow("hsla") << "hsla(120, 100%, 25%, 1)"
                          << "008000";
    // Half a turn is 180 degrees, cyan.
    QTest::newRow("hsl turn") << "hsl(0.5turn, 100%, 50%)"
                              << "00FFFF";
    // A negative hue wraps round the circle: -120 degrees is 240, blue.
    QTest::newRow("hsl negative hue wraps") << "hsl(-120deg, 100%, 50%)"
                                            << "0000FF";
    // Zero saturation leaves a grey at the lightness whatever the hue: 50% is 127.5, rounding to
    // 128, 80.
    QTest::newRow("hsl grey") << "hsl(77, 0%, 50%)"
                              << "808080";
    // Named colors.
    QTest::newRow("name") << "rebeccapurple"
                          << "663399";
    // Names are trimmed and matched without regard to case.
    QTest::newRow("name in capitals") << "  Tomato "
                                      << "FF6347";
    // bisque has six letters, the length of a bare code, yet reads as the name, FFE4C4.
    QTest::newRow("a six-letter name") << "bisque"
                                       << "FFE4C4";
    // Near misses enter as plain text.
    QTest::newRow("two arguments") << "rgb(1,2)"
                                   << "";
    // Five hex digits match no length CSS allows, which are 3, 4, 6 and 8, so the text stays
    // plain.
    QTest::newRow("five digits") << "#12345"
                                 << "";
    // With commas, all three channels must be numbers or all percentages; the space syntax allows
    // mixing, as a row of the next table shows.
    QTest::newRow("mixed kinds with commas") << "rgb(10%, 20, 30)"
                                             << "";
    // A comma with no value after it leaves an empty argument, which refuses the text.
    QTest::newRow("trailing comma") << "rgb(1, 2, 3,)"
                                    << "";
    // Four values in the space syntax need a slash before the alpha.
    QTest::newRow("alpha without slash") << "rgb(1 2 3 4)"
                                         << "";
    // The slash alpha belongs to the space syntax only; mixing it with commas refuses the text.
    QTest::newRow("slash with commas") << "rgb(1, 2, 3 / 1)"
                                       << "";
    // In the comma syntax, hsl saturation and lightness must carry percent signs.
    QTest::newRow("hsl without percent") << "hsl(120, 100, 50)"
                                         << "";
    // hwba() is not a CSS function, even though hsla() and rgba() are.
    QTest::newRow("unknown function") << "hwba(0 0% 0%)"
                                      << "";
    // A word that is no CSS color name is plain text.
    QTest::newRow("unknown name") << "reddish"
                                  << "";
    // Two colors in one paste are not one color, so neither is taken.
    QTest::newRow("two colors") << "red blue"
                                << "";
    // A property name and colon around the value make the whole text plain.
    QTest::newRow("text around") << "color: red"
                                 << "";
    // CSS numbers have no 0x form, so this argument is refused.
    QTest::newRow("hex in a number") << "rgb(0x10, 0, 0)"
                                     << "";
    // inf is not a number to CSS, so the channel is refused.
    QTest::newRow("infinity") << "rgb(inf, 0, 0)"
                              << "";
    // The text HtmlToColor reads as rgb(18, 0, 10) is no CSS color, so pasted it stays text.
    QTest::newRow("the old pasted text") << "12 4AZ"
                                         << "";
    // é is outside ASCII, so the text matches no color name and is not folded to red.
    QTest::newRow("a non-ASCII name") << "r\u00E9d"
                                      << "";
    // In UTF-16 a character past U+FFFF is two units, never a digit, a name CSS knows or
    // white space.
    QTest::newRow("a name past U+FFFF") << QString::fromUtf8("red\U0001F534") << "";
    QTest::newRow("a hash past U+FFFF") << QString::fromUtf8("#\U0001F534") << "";
    QTest::newRow("an argument past U+FFFF") << QString::fromUtf8("rgb(0 \U0001F534 0)") << "";
    // A comment is skipped whole, whatever it holds, so the code after it still reads.
    QTest::newRow("past U+FFFF in a comment")
        << QString::fromUtf8("/* \U0001F534 */ #336699") << "336699";
    // In UTF-16 these are six units, the length of a bare code, but the surrogate pair counts as
    // no digits, so the text is refused.
    QTest::newRow("digits and U+FFFF") << QString::fromUtf8("3366\U0001F534") << "";
}

// Reads the pasted text as UTF-32 and compares the code with the row, an empty expected code
// meaning none; then requires the UTF-16 reading to give the very same optional.
void tst_misc::pastedTextReadsOneCssColor() {
    QFETCH(QString, pasted);
    QFETCH(QString, code);
    const auto read = codeInPastedText(pasted.toStdU32String());
    QCOMPARE(read ? QString::fromStdU32String(*read) : QString(), code);
    QCOMPARE(codeInPastedText(utf16(pasted)), read);
}

// The expected codes of the two tables below were computed once, away from this code, with
// Color.js 0.7.1 (colorjs.io, by the editors of CSS Color 4), by a script that: parses the color
// with Color.js (written plainly where the row's text tests the tokenizer); applies CSS Color 4's
// parse-time clamps (rgb() channels 0-255, hsl() saturation and lightness and hwb() whiteness and
// blackness 0-100%, lab()/lch() lightness 0-100 and oklab()/oklch() 0-1, chroma no less than 0,
// alpha 0-1, none as 0); converts to sRGB and, when out of gamut, maps with toGamutCSS (the CSS
// gamut mapping); then takes each channel times 255, clamped, as a 32-bit float (Math.fround) and
// rounds it, halves up. The scripts are in tests/reference/css-color.
void tst_misc::cssNotations_data() {
    // Each row: the text, the six-digit code it must read as, and its alpha from 0 to 1. Rows are
    // grouped by notation, each accepted group followed by the refusals of the same notation.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code"); // empty: refused
    QTest::addColumn<double>("alpha");

    // rgb
    QTest::newRow("rgb: numbers, commas") << QStringLiteral("rgb(0, 128, 255)") << "0080FF" << 1.0;
    // Percent channels: 100% is 255, 50% is 127.5 rounding to 128 (80), 0% is 0; the 25% alpha
    // reads as 0.25.
    QTest::newRow("rgb: percentages, spaces, alpha")
        << QStringLiteral("rgb(100% 50% 0% / 25%)") << "FF8000" << 0.25;
    // The space syntax lets each channel be a number or a percentage on its own: 255, then 50% as
    // 128, then 0.
    QTest::newRow("rgb: numbers and percentages mixed in the space syntax")
        << QStringLiteral("rgb(255 50% 0)") << "FF8000" << 1.0;
    // none reads as 0 in every slot, the alpha included, so the alpha here is 0.0 and only the
    // green channel is lit.
    QTest::newRow("rgb: none in the space syntax")
        << QStringLiteral("rgb(none 255 none / none)") << "00FF00" << 0.0;
    // rgba() is another name for rgb(): it takes three values and no alpha, and then the alpha is
    // 1.
    QTest::newRow("rgb: rgba() is rgb()") << QStringLiteral("rgba(18 52 86)") << "123456" << 1.0;
    // rgb() takes a fourth comma value as alpha, just as rgba() does.
    QTest::newRow("rgb: rgb() takes the comma alpha")
        << QStringLiteral("rgb(18, 52, 86, 0.5)") << "123456" << 0.5;
    // Halves round up, not to even: 0.5, 1.5 and 2.5 give 1, 2 and 3, where rounding to even would
    // give 0, 2, 2.
    QTest::newRow("rgb: fraction halves round up")
        << QStringLiteral("rgb(0.5 1.5 2.5)") << "010203" << 1.0;
    // rgb refused
    QTest::newRow("rgb refused: none with commas")
        << QStringLiteral("rgb(none, none, none)") << "" << 0.0;
    // The comma syntax has no none: a none anywhere in it, the alpha included, refuses the whole
    // text.
    QTest::newRow("rgb refused: none alpha with commas")
        << QStringLiteral("rgba(none, none, none, none)") << "" << 0.0;
    QTest::newRow("rgb refused: one none with commas")
        << QStringLiteral("rgb(128, 0, none)") << "" << 0.0;
    QTest::newRow("rgb refused: none as comma alpha")
        << QStringLiteral("rgb(255, 255, 255, none)") << "" << 0.0;
    // The slash alpha cannot follow comma-separated channels.
    QTest::newRow("rgb refused: slash after commas")
        << QStringLiteral("rgb(1, 2, 3 / 0.5)") << "" << 0.0;
    // Commas must separate all the values or none of them.
    QTest::newRow("rgb refused: commas and spaces mixed")
        << QStringLiteral("rgb(1, 2 3)") << "" << 0.0;
    // A slash needs an alpha after it.
    QTest::newRow("rgb refused: empty alpha") << QStringLiteral("rgb(1 2 3 /)") << "" << 0.0;
    QTest::newRow("rgb refused: two alphas") << QStringLiteral("rgb(1 2 3 / 1 / 1)") << "" << 0.0;
    // Angles and lengths are no rgb() channels; only numbers, percentages and none are.
    QTest::newRow("rgb refused: an angle") << QStringLiteral("rgb(10deg 0 0)") << "" << 0.0;
    QTest::newRow("rgb refused: a unit") << QStringLiteral("rgb(10px 0 0)") << "" << 0.0;
    QTest::newRow("rgb refused: calc() needs a context")
        << QStringLiteral("rgb(calc(1) 2 3)") << "" << 0.0;
    // A parenthesized block is not a value, so it refuses the text.
    QTest::newRow("rgb refused: a nested block") << QStringLiteral("rgb((1) 2 3)") << "" << 0.0;
    // Four values without a slash are refused; the fourth is only an alpha after a slash.
    QTest::newRow("rgb refused: four values without slash")
        << QStringLiteral("rgb(1 2 3 4)") << "" << 0.0;
    // hsl
    QTest::newRow("hsl: comma syntax") << QStringLiteral("hsl(120, 100%, 25%)") << "008000" << 1.0;
    // In the space syntax bare numbers stand for percentages: 100 and 25 read as 100% and 25%,
    // giving the same green as the comma row.
    QTest::newRow("hsl: space syntax with numbers")
        << QStringLiteral("hsl(120 100 25 / 0.5)") << "008000" << 0.5;
    // 200 grads are 180 degrees, cyan.
    QTest::newRow("hsl: degrees, grads, radians, turns")
        << QStringLiteral("hsl(200grad 100% 50%)") << "00FFFF" << 1.0;
    // π radians to eight decimals come just under 180 degrees, still close enough to give cyan.
    QTest::newRow("hsl: radians") << QStringLiteral("hsl(3.14159265rad 100% 50%)") << "00FFFF"
                                  << 1.0;
    // Angle units are matched without regard to case; 0.5 turns is 180 degrees.
    QTest::newRow("hsl: unit in capitals")
        << QStringLiteral("hsl(0.5TURN 100% 50%)") << "00FFFF" << 1.0;
    // A none hue is 0, red.
    QTest::newRow("hsl: none hue") << QStringLiteral("hsl(none 100% 50%)") << "FF0000" << 1.0;
    // 0.4999999 × 255 = 127.4999745, which stays below 127.5 even as a 32-bit float, so the grey
    // is 127, 7F.
    QTest::newRow("hsl: 49.99999% stays under a half")
        << QStringLiteral("hsl(0 0% 49.99999%)") << "7F7F7F" << 1.0;
    // 0.49999999 × 255 = 127.49999745. Near 127.5 a 32-bit float steps by 2^-17, about 0.0000076,
    // so Math.fround makes it exactly 127.5, and that rounds up to 128, 80.
    QTest::newRow("hsl: 49.999999% is a half in a 32-bit float")
        << QStringLiteral("hsl(0 0% 49.999999%)") << "808080" << 1.0;
    // 1e308 turns times 360 degrees exceeds a double. The expected BF4040 is what hsl(0 50% 50%)
    // gives (0.75 × 255 = 191.25 → BF, 0.25 × 255 = 63.75 → 40), so the overflowing hue reads as
    // 0.
    QTest::newRow("hsl: a hue that overflows in degrees")
        << QStringLiteral("hsl(1e308turn 50% 50%)") << "BF4040" << 1.0;
    // 1e308 degrees is still a finite double, so it comes round to a real hue, 296 by the hue
    // table below, instead of 0.
    QTest::newRow("hsl: a huge hue in degrees")
        << QStringLiteral("hsl(1e308 50% 50%)") << "B740BF" << 1.0;
    // 1e400 already overflows a double while it is read, and again gives BF4040, hue 0.
    QTest::newRow("hsl: a hue past a double")
        << QStringLiteral("hsl(1e400 50% 50%)") << "BF4040" << 1.0;
    // The same holds for a negative hue past a double: it reads as 0.
    QTest::newRow("hsl: a negative hue past a double")
        << QStringLiteral("hsl(-1e400deg 50% 50%)") << "BF4040" << 1.0;
    // hsl refused
    QTest::newRow("hsl refused: none with commas")
        << QStringLiteral("hsl(none, 100%, 50%)") << "" << 0.0;
    QTest::newRow("hsl refused: none alpha with commas")
        << QStringLiteral("hsla(120, 100%, 50%, none)") << "" << 0.0;
    // Bare numbers in the comma syntax are refused; only the space syntax reads them as
    // percentages.
    QTest::newRow("hsl refused: numbers with commas")
        << QStringLiteral("hsl(120, 100, 50)") << "" << 0.0;
    // A hue cannot be a percentage.
    QTest::newRow("hsl refused: a percentage hue")
        << QStringLiteral("hsl(10% 50% 50%)") << "" << 0.0;
    // Only angle units are taken for a hue; px is a length.
    QTest::newRow("hsl refused: an unknown angle unit")
        << QStringLiteral("hsl(10px 50% 50%)") << "" << 0.0;
    // hwb
    QTest::newRow("hwb: hue only") << QStringLiteral("hwb(194 0% 0%)") << "00C4FF" << 1.0;
    // 194 degrees lies between cyan at 180 and blue at 240, so with no whiteness green is 1 -
    // 14/60 = 0.7667 of full. Half blackness halves each channel: green 97.75 → 98 (62), blue
    // 127.5 → 128 (80).
    QTest::newRow("hwb: blackness") << QStringLiteral("hwb(194 0% 50%)") << "006280" << 1.0;
    // Half whiteness lifts each channel halfway to full: red 127.5 → 80, green 0.5 + 0.5 × 0.7667
    // = 0.8833 × 255 = 225.25 → E1, blue FF.
    QTest::newRow("hwb: whiteness") << QStringLiteral("hwb(194 50% 0%)") << "80E1FF" << 1.0;
    // Bare numbers are percentages: green is 0.3 + 0.2 = 0.5, 127.5 → 80, red and blue stay at the
    // whiteness, 0.3 × 255 = 76.5 → 4D.
    QTest::newRow("hwb: numbers and alpha")
        << QStringLiteral("hwb(120 30 50 / 0.25)") << "4D804D" << 0.25;
    // 70% and 60% sum to 130%, so both are scaled down to a grey of 70/130 × 255 = 137.3, which is
    // 137, 89 in hex.
    QTest::newRow("hwb: whiteness and blackness over 100% make a grey")
        << QStringLiteral("hwb(0 70% 60%)") << "898989" << 1.0;
    // hwb(0 0% 0%) is the pure hue 0, full red.
    QTest::newRow("hwb: a red") << QStringLiteral("hwb(0 0% 0%)") << "FF0000" << 1.0;
    // hwb refused
    QTest::newRow("hwb refused: comma syntax") << QStringLiteral("hwb(0, 0%, 0%)") << "" << 0.0;
    // hwba() does not exist, unlike hsla() and rgba().
    QTest::newRow("hwb refused: hwba()") << QStringLiteral("hwba(0 0% 0%)") << "" << 0.0;
    // lab
    QTest::newRow("lab: in gamut")
        << QStringLiteral("lab(29.2345% 39.3825 20.0664)") << "7D2329" << 1.0;
    // In-gamut Lab values convert to sRGB with no gamut mapping involved.
    QTest::newRow("lab: yellowish")
        << QStringLiteral("lab(52.2345% 40.1645 59.9971)") << "C65D06" << 1.0;
    QTest::newRow("lab: greenish")
        << QStringLiteral("lab(62.2345% -34.9638 47.7721)") << "68A639" << 1.0;
    QTest::newRow("lab: bluish") << QStringLiteral("lab(67.5345% -8.6911 -41.6019)") << "62ACEF"
                                 << 1.0;
    // In lab(), a and b take 125 as 100%: 50% is 62.5 and -50% is -62.5; the lightness 50% is 50,
    // and 40% alpha is 0.4.
    QTest::newRow("lab: percentages of a and b")
        << QStringLiteral("lab(50% 50% -50% / 40%)") << "B043E4" << 0.4;
    // Far outside sRGB; the code is what CSS gamut mapping gives, not clipping of each channel.
    QTest::newRow("lab: out of gamut") << QStringLiteral("lab(50 -200 200)") << "328000" << 1.0;
    // Lightness clamps to 100 before conversion, so 400 reads as lab(100 0 10), a slightly yellow
    // white.
    QTest::newRow("lab: lightness past 100") << QStringLiteral("lab(400 0 10)") << "FFFFEB" << 1.0;
    // lch
    QTest::newRow("lch: in gamut") << QStringLiteral("lch(29.2345% 44.2 27)") << "7D2329" << 1.0;
    QTest::newRow("lch: yellow") << QStringLiteral("lch(60.2345 59.2 95.2)") << "9D9318" << 1.0;
    QTest::newRow("lch: blue") << QStringLiteral("lch(67.5345% 42.5 258.2)") << "62ACEF" << 1.0;
    QTest::newRow("lch: out of gamut") << QStringLiteral("lch(50 150 270)") << "006F71" << 1.0;
    // In lch(), chroma takes 150 as 100%, so 50% is 75; 0.5turn is hue 180.
    QTest::newRow("lch: percentage chroma")
        << QStringLiteral("lch(50% 50% 0.5turn)") << "008773" << 1.0;
    // Negative chroma clamps to 0, leaving the grey of lightness 50.
    QTest::newRow("lch: negative chroma") << QStringLiteral("lch(50 -20 90)") << "777777" << 1.0;
    // oklab
    QTest::newRow("oklab: in gamut")
        << QStringLiteral("oklab(40.101% 0.1147 0.0453)") << "7D2329" << 1.0;
    QTest::newRow("oklab: greenish")
        << QStringLiteral("oklab(0.65125 -0.0320 0.1274)") << "9D9318" << 1.0;
    QTest::newRow("oklab: bluish")
        << QStringLiteral("oklab(72.322% -0.0465 -0.1150)") << "62ACEF" << 1.0;
    // In oklab(), 100% of a or b is 0.4: 50% is 0.2 and -25% is -0.1; the lightness 60% is 0.6.
    QTest::newRow("oklab: percentages of a and b")
        << QStringLiteral("oklab(60% 50% -25%)") << "C838B7" << 1.0;
    // Outside sRGB; the code is after CSS gamut mapping.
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
    // At lightness 1 CSS gamut mapping returns white whatever the chroma, and at 0 black, as the
    // next row shows.
    QTest::newRow("oklch: lightness 1 is white")
        << QStringLiteral("oklch(1 0.4 40)") << "FFFFFF" << 1.0;
    QTest::newRow("oklch: lightness 0 is black")
        << QStringLiteral("oklch(0 0.4 40)") << "000000" << 1.0;
    // In oklch(), chroma takes 0.4 as 100%, so 25% is 0.1; a none hue counts as 0.
    QTest::newRow("oklch: percentage chroma, none hue")
        << QStringLiteral("oklch(50% 25% none)") << "904961" << 1.0;
    // A hue that overflows while being read still gives a color, not a refusal.
    QTest::newRow("oklch: a hue past a double")
        << QStringLiteral("oklch(0.6 0.1 1e400)") << "B1667E" << 1.0;
    // lab family refused
    QTest::newRow("lab family refused: a hue in lab()")
        << QStringLiteral("lab(50 0 0deg)") << "" << 0.0;
    // The lab family takes no percentage hue, only angles and bare numbers.
    QTest::newRow("lab family refused: a percentage hue")
        << QStringLiteral("oklch(0.5 0.1 10%)") << "" << 0.0;
    // The lab family has only the space syntax; commas refuse it.
    QTest::newRow("lab family refused: comma syntax")
        << QStringLiteral("oklch(0.5, 0.1, 10)") << "" << 0.0;
    // A fourth value without a slash is refused, as in rgb().
    QTest::newRow("lab family refused: four values")
        << QStringLiteral("lch(50 10 10 10)") << "" << 0.0;
    // color()
    QTest::newRow("color(): display-p3 in gamut")
        << QStringLiteral("color(display-p3 0.823 0.6554 0.2537)") << "DAA520" << 1.0;
    // Display P3's full red lies outside sRGB; the code is after gamut mapping, with green and
    // blue lifted to 0B and 0C.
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
    QTest::newRow("color(): xyz-d50")
        << QStringLiteral("color(xyz-d50 0.2005 0.14089 0.4472)") << "7654CD" << 1.0;
    QTest::newRow("color(): xyz-d65")
        << QStringLiteral("color(xyz-d65 0.21661 0.14602 0.59452)") << "7654CD" << 1.0;
    // xyz is another name for xyz-d65: the same numbers give the same code.
    QTest::newRow("color(): xyz is xyz-d65")
        << QStringLiteral("color(xyz 0.21661 0.14602 0.59452)") << "7654CD" << 1.0;
    // srgb-linear values are light intensities, so 0.5 encodes brighter than half: 0.7354 × 255 =
    // 187.5 → 188 (BC), and 0.2 gives 0.4845, 123.5 → 124 (7C).
    QTest::newRow("color(): srgb-linear")
        << QStringLiteral("color(srgb-linear 0.5 0.2 0)") << "BC7C00" << 1.0;
    QTest::newRow("color(): display-p3-linear")
        << QStringLiteral("color(display-p3-linear 0.5 0.2 0.1)") << "C67852" << 1.0;
    QTest::newRow("color(): display-p3-linear red, out of gamut")
        << QStringLiteral("color(display-p3-linear 1 0 0)") << "FF0B0C" << 1.0;
    // Space names are matched without regard to case; the 0.5 alpha after the slash reads as 0.5.
    QTest::newRow("color(): display-p3-linear in capitals, with alpha")
        << QStringLiteral("color(Display-P3-Linear 0.214 0.0331 0.006 / 0.5)") << "8A2C00" << 0.5;
    // Percentages in color() are fractions of 1: 50% is 0.5, 127.5, rounded to 128 (80); 50% alpha
    // is 0.5.
    QTest::newRow("color(): srgb with percentages and alpha")
        << QStringLiteral("color(srgb 100% 50% 0% / 50%)") << "FF8000" << 0.5;
    // Clipping each channel alone would give FF8000; mapping into sRGB moves all three channels
    // and gives FF9F6B.
    QTest::newRow("color(): srgb out of range is mapped, not clipped")
        << QStringLiteral("color(srgb 1.2 0.5 -0.1)") << "FF9F6B" << 1.0;
    // A space name in capitals reads as the lower-case one and gives the same code.
    QTest::newRow("color(): space name in capitals")
        << QStringLiteral("color(Display-P3 0.823 0.6554 0.2537)") << "DAA520" << 1.0;
    // color() refused
    QTest::newRow("color() refused: two values") << QStringLiteral("color(srgb 1 1)") << "" << 0.0;
    // color() needs exactly three components before any slash; a fourth without a slash is
    // refused.
    QTest::newRow("color() refused: four values")
        << QStringLiteral("color(srgb 1 1 1 1)") << "" << 0.0;
    // Only the CSS space names are taken; p3 alone is none of them.
    QTest::newRow("color() refused: an unknown space")
        << QStringLiteral("color(p3 1 1 1)") << "" << 0.0;
    QTest::newRow("color() refused: Color.js's own name for linear Display P3")
        << QStringLiteral("color(p3-linear 1 1 1)") << "" << 0.0;
    // A component where the space name should be refuses the text.
    QTest::newRow("color() refused: no space") << QStringLiteral("color(1 1 1)") << "" << 0.0;
    // color() components are numbers, percentages or none, never angles.
    QTest::newRow("color() refused: a hue") << QStringLiteral("color(srgb 0deg 1 1)") << "" << 0.0;
    // color() has no comma syntax.
    QTest::newRow("color() refused: commas") << QStringLiteral("color(srgb 1, 1, 1)") << "" << 0.0;
    // names and hex
    QTest::newRow("names and hex: transparent") << QStringLiteral("transparent") << "000000" << 0.0;
    // transparent, in any case, is black with alpha 0.
    QTest::newRow("names and hex: transparent in capitals")
        << QStringLiteral("TransParent") << "000000" << 0.0;
    // The alpha digit 8 doubles to 0x88 = 136, and 136 / 255 = 0.5333...
    QTest::newRow("names and hex: #RGBA alpha")
        << QStringLiteral("#0AF8") << "00AAFF" << 0.5333333333333333;
    // The alpha pair 0x44 is 68, and 68 / 255 = 0.2666...
    QTest::newRow("names and hex: #RRGGBBAA alpha")
        << QStringLiteral("#11223344") << "112233" << 0.26666666666666666;
    // names and hex refused
    QTest::newRow("names and hex refused: currentcolor needs a context")
        << QStringLiteral("currentcolor") << "" << 0.0;
    // System colors such as Canvas are refused along with currentcolor.
    QTest::newRow("names and hex refused: a system color") << QStringLiteral("Canvas") << "" << 0.0;
    // tokenizer
    QTest::newRow("tokenizer: comments between the arguments")
        << QStringLiteral("rgb(/* R */0, /* G */51, /* B */255)") << "0033FF" << 1.0;
    // A comment left open at the end of the text is closed by the end, as CSS allows, and the
    // comment before the hash is skipped.
    QTest::newRow("tokenizer: comments around")
        << QStringLiteral("/* brand */ #ABC /* end") << "AABBCC" << 1.0;
    // A backslash before a character that is not a hex digit stands for that character: r\gb is
    // rgb.
    QTest::newRow("tokenizer: an escaped letter")
        << QStringLiteral("r\\gb(0, 51, 102)") << "003366" << 1.0;
    // A hex escape is one code point: \72 is U+0072, r, and the single blank after it ends the
    // escape and belongs to it, so the name is rgb.
    QTest::newRow("tokenizer: a hexadecimal escape and its space")
        << QStringLiteral("\\72 gb(0, 51, 102)") << "003366" << 1.0;
    // \41 is A and its blank is consumed, so the text reads as #ABC and gives AABBCC.
    QTest::newRow("tokenizer: an escape in a hash")
        << QStringLiteral("#\\41 BC") << "AABBCC" << 1.0;
    // \65 is e, so the name is red.
    QTest::newRow("tokenizer: an escape in a name") << QStringLiteral("r\\65 d") << "FF0000" << 1.0;
    // Six hex digits are the most one escape reads; here 000072 is r, and g, which follows at
    // once, needs no blank before it.
    QTest::newRow("tokenizer: six hex digits, the most an escape takes")
        << QStringLiteral("\\000072gb(0, 51, 102)") << "003366" << 1.0;
    // Five digits end where g, which is no hex digit, follows; 00072 is still r.
    QTest::newRow("tokenizer: five hex digits end at a letter that is not one")
        << QStringLiteral("\\00072gb(0, 51, 102)") << "003366" << 1.0;
    // After six digits one blank is still consumed as the escape's own.
    QTest::newRow("tokenizer: six hex digits and their space")
        << QStringLiteral("\\000072 gb(0, 51, 102)") << "003366" << 1.0;
    // The escape takes 000041, A; the 4 after it is the hash's own, giving #A4BC: AA 44 BB with
    // alpha CC, 204 / 255 = 0.8.
    QTest::newRow("tokenizer: the hex digits after six are the hash's own")
        << QStringLiteral("#\\0000414BC") << "AA44BB" << 0.8;
    // A function left unclosed is closed by the end of the text.
    QTest::newRow("tokenizer: the closing parenthesis at the end may be left out")
        << QStringLiteral("rgb(0 51 102") << "003366" << 1.0;
    // A + sign starts a new number, so 0+51+102 is three arguments: 0, 51 and 102.
    QTest::newRow("tokenizer: signs separate numbers")
        << QStringLiteral("rgb(0+51+102)") << "003366" << 1.0;
    // 1e2 is 100 (64), .5E+2 is 50 (32), and +2e-1 is 0.2, rounding to 0.
    QTest::newRow("tokenizer: exponents")
        << QStringLiteral("rgb(1e2 .5E+2 +2e-1)") << "643200" << 1.0;
    // 1e400 overflows a double while read and is then clamped like any large channel, to 255.
    QTest::newRow("tokenizer: a number past a double")
        << QStringLiteral("rgb(1e400 0 0)") << "FF0000" << 1.0;
    // A negative number past a double clamps to 0, so the code is 003366.
    QTest::newRow("tokenizer: a negative number past a double")
        << QStringLiteral("rgb(-1e400 51 102)") << "003366" << 1.0;
    // A percentage past a double clamps to 255 like a number.
    QTest::newRow("tokenizer: a percentage past a double")
        << QStringLiteral("rgb(1e400% 0 0)") << "FF0000" << 1.0;
    // An alpha past a double clamps to 1.
    QTest::newRow("tokenizer: an alpha past a double")
        << QStringLiteral("rgb(0 51 102 / 1e400)") << "003366" << 1.0;
    // 1e-400 underflows to 0.
    QTest::newRow("tokenizer: a number under a double")
        << QStringLiteral("rgb(1e-400 0 0)") << "000000" << 1.0;
    // The slash is a token of its own, so no blank is needed before or after it.
    QTest::newRow("tokenizer: no space needed before the slash")
        << QStringLiteral("rgb(0 51 102/50%)") << "003366" << 0.5;
    // Tabs, LF and CR LF are all white space between arguments.
    QTest::newRow("tokenizer: tabs and new lines")
        << QStringLiteral("rgb(\t0\n51\r\n102 )") << "003366" << 1.0;
    // none is matched without regard to case.
    QTest::newRow("tokenizer: NONE in capitals")
        << QStringLiteral("rgb(NONE 51 102)") << "003366" << 1.0;
    // CR LF after an escape counts as one blank and is consumed whole, so d still joins the name
    // and it reads as red.
    QTest::newRow("tokenizer: an escape's space is a CR and LF as one")
        << QStringLiteral("r\\65\r\nd") << "FF0000" << 1.0;
    // CSS treats a form feed and a lone CR as new lines, so they separate arguments.
    QTest::newRow("tokenizer: a form feed and a lone CR are new lines")
        << QStringLiteral("rgb(0\f51\r102)") << "003366" << 1.0;
    // Four comma-separated values, each padded with blanks, are the most the comma syntax takes.
    QTest::newRow("tokenizer: the most arguments, with spaces around each")
        << QStringLiteral("rgb( 0 , 51 , 102 , 0.5 )") << "003366" << 0.5;
    // A fifth comma value is one too many.
    QTest::newRow("tokenizer refused: one argument too many")
        << QStringLiteral("rgb(0, 51, 102, 0.5, 1)") << "" << 0.0;
    // red followed by a hundred d is one long identifier that matches no name; it is not red
    // followed by other text.
    QTest::newRow("tokenizer refused: a color name with more after it")
        << QStringLiteral("red") + QString(100, u'd') << "" << 0.0;
    // The hundred g after 120 form one unit that is no angle unit, so the hue is refused.
    QTest::newRow("tokenizer refused: a long unit")
        << QStringLiteral("hsl(120") + QString(100, u'g') + QStringLiteral(" 50% 50%)") << ""
        << 0.0;
    // tokenizer refused
    QTest::newRow("tokenizer refused: two colors") << QStringLiteral("red/**/blue") << "" << 0.0;
    // Text after the color makes it more than one color.
    QTest::newRow("tokenizer refused: text after") << QStringLiteral("rgb(0 0 0) x") << "" << 0.0;
    // Only one closing parenthesis may follow the arguments.
    QTest::newRow("tokenizer refused: a second closing parenthesis")
        << QStringLiteral("rgb(0 0 0))") << "" << 0.0;
    // A blank between the name and ( makes two tokens, a name and a block, not a function.
    QTest::newRow("tokenizer refused: a space before the parenthesis")
        << QStringLiteral("rgb (0 0 0)") << "" << 0.0;
    // Fullwidth letters are not the ASCII name rgb.
    QTest::newRow("tokenizer refused: fullwidth letters")
        << QStringLiteral("\uFF52\uFF47\uFF42(0 0 0)") << "" << 0.0;
    // An escaped ( is part of the name, so no function opens.
    QTest::newRow("tokenizer refused: an escaped parenthesis")
        << QStringLiteral("rgb\\(0 0 0)") << "" << 0.0;
    // Seven hex digits: the escape takes only 000007, leaving 2gb after it, so the name is no
    // known function.
    QTest::newRow("tokenizer refused: a seventh hex digit is not the escape's")
        << QStringLiteral("\\0000072gb(0, 51, 102)") << "" << 0.0;
    // An escape consumes only one blank; the second splits the text into two tokens.
    QTest::newRow("tokenizer refused: a second space after an escape is not its own")
        << QStringLiteral("\\72  gb(0, 51, 102)") << "" << 0.0;
    // A quoted string is never a color, even with a color name inside.
    QTest::newRow("tokenizer refused: a string") << QStringLiteral("\"red\"") << "" << 0.0;
    // A comment alone leaves nothing to read.
    QTest::newRow("tokenizer refused: a comment alone") << QStringLiteral("/* red */") << "" << 0.0;
    // An exponent needs digits after the e; 1e is a number with the unit e, which no channel
    // takes.
    QTest::newRow("tokenizer refused: an exponent without digits")
        << QStringLiteral("rgb(1e 0 0)") << "" << 0.0;
    // clamping
    QTest::newRow("clamping: alpha over 1 with commas")
        << QStringLiteral("rgba(18, 52, 86, 2)") << "123456" << 1.0;
    // A percentage alpha over 100% clamps to 1; the channels keep 12, 34 and 56 in hex.
    QTest::newRow("clamping: alpha over 100%")
        << QStringLiteral("rgb(18 52 86 / 150%)") << "123456" << 1.0;
    // Alpha under 0 clamps to 0.
    QTest::newRow("clamping: alpha under 0")
        << QStringLiteral("rgba(18, 52, 86, -1)") << "123456" << 0.0;
    // Saturation 150% clamps to 100%: hsl(0 100% 25%) has red 0.5 × 255 = 127.5, which is 80.
    QTest::newRow("clamping: saturation over 100%")
        << QStringLiteral("hsl(0, 150%, 25%)") << "800000" << 1.0;
    // Negative saturation clamps to 0, a grey at 40%: 0.4 × 255 = 102, 66 in hex.
    QTest::newRow("clamping: saturation under 0")
        << QStringLiteral("hsl(0 -50% 40%)") << "666666" << 1.0;
    // Lightness over 100% clamps to 100%, white.
    QTest::newRow("clamping: lightness over 100%")
        << QStringLiteral("hsl(0 100% 150%)") << "FFFFFF" << 1.0;
    // Whiteness 150% clamps to 100%, which with no blackness is white.
    QTest::newRow("clamping: whiteness over 100%")
        << QStringLiteral("hwb(0 150% 0%)") << "FFFFFF" << 1.0;
    // Blackness -50% clamps to 0: hwb(120 20% 0%) has green 255 and the others 0.2 × 255 = 51, 33
    // in hex.
    QTest::newRow("clamping: blackness under 0")
        << QStringLiteral("hwb(120 20% -50%)") << "33FF33" << 1.0;
    // 300 gives FF, -5 gives 00, 128 gives 80.
    QTest::newRow("clamping: rgb channels") << QStringLiteral("rgb(300 -5 128)") << "FF0080" << 1.0;
    // Negative lab lightness clamps to 0, black.
    QTest::newRow("clamping: lab lightness under 0")
        << QStringLiteral("lab(-10 20 20)") << "000000" << 1.0;
    // oklab lightness over 1 clamps to 1, white.
    QTest::newRow("clamping: oklab lightness over 1")
        << QStringLiteral("oklab(1.5 -0.1 0.1)") << "FFFFFF" << 1.0;
    // oklch lightness under 0 clamps to 0, black.
    QTest::newRow("clamping: oklch lightness under 0")
        << QStringLiteral("oklch(-0.5 0.1 120)") << "000000" << 1.0;
    // Negative chroma clamps to 0, the neutral grey of oklch lightness 0.6.
    QTest::newRow("clamping: oklch negative chroma")
        << QStringLiteral("oklch(0.6 -0.1 120)") << "808080" << 1.0;
    // color() components are not clamped to 0-1 on reading; mapping brings 1e300 red to white.
    QTest::newRow("clamping: a huge color() component")
        << QStringLiteral("color(srgb 1e300 0 0)") << "FFFFFF" << 1.0;
    // A huge negative component maps to black.
    QTest::newRow("clamping: a huge negative color() component")
        << QStringLiteral("color(srgb -1e300 0 0)") << "000000" << 1.0;
    // 1e300 is a finite double, but converting it overflows; the row expects white.
    QTest::newRow("clamping: a lab() component whose conversion overflows a double")
        << QStringLiteral("lab(50 1e300 0)") << "FFFFFF" << 1.0;
    // A chroma past a double still reads as a color, C30000.
    QTest::newRow("clamping: a chroma past a double")
        << QStringLiteral("oklch(0.5 1e400 30)") << "C30000" << 1.0;
}

// Hands each row to expectReading, which runs the UTF-32, UTF-16 and pasted-text checks and
// compares the alpha of accepted rows.
void tst_misc::cssNotations() {
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(double, alpha);
    expectReading(text, code, alpha);
}

// A hue is an angle: however many turns it is written as, it reads as the hue it comes round to,
// in every notation with one (1e20 degrees is 280 of them, 1e308 is 296, -1e20 is 80).
void tst_misc::huesTurnAround_data() {
    // Each row pairs a text whose hue is written as many turns with the same text whose hue is
    // written within one turn; the test reads the second as the reference for the first.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sameAs");

    // turns is the hue written into the test text, degrees the angle it comes round to in the same
    // units: 1e20deg pairs with 280deg, and 1e15turn, a whole number of turns, with 0.
    const struct {
        const char* turns;
        const char* degrees;
    } hues[] = {{"1e20", "280"}, {"1e308", "296"}, {"-1e20", "80"}, {"-80", "280"},
                {"1e20deg", "280deg"}, {"1e15turn", "0"}};
    // Six hues in four notations make 24 rows; the -80 row checks a negative hue inside one turn,
    // which comes round to 280.
    for (const auto& hue : hues) {
        for (const char* form : {"oklch(0.5 0.1 %1)", "lch(50 30 %1)", "hsl(%1 50% 50%)",
                                 "hwb(%1 20% 30%)"}) {
            // The percent signs in the hsl and hwb forms are not followed by digits, so arg
            // replaces only %1 and leaves them alone.
            const QString text = QString::fromLatin1(form).arg(QLatin1String(hue.turns));
            // addRow takes a printf format, so the text goes in through %s and its own percent
            // signs are not read as format.
            QTest::addRow("%s", qPrintable(text))
                << text << QString::fromLatin1(form).arg(QLatin1String(hue.degrees));
        }
    }
}

void tst_misc::huesTurnAround() {
    QFETCH(QString, text);
    QFETCH(QString, sameAs);
    // The within-one-turn text is read first; the row is only meaningful if it reads, so that is
    // verified before its code is used.
    const std::optional<CssColor> expected = ReadCssColor(sameAs.toStdU32String());
    QVERIFY(expected);
    // No row has an alpha, so 1.0 is expected; the many-turns text must give the reference code
    // through every path expectReading checks.
    expectReading(text, QString::fromStdU32String(ColorToHtml(expected->color)), 1.0);
}

// The parsing tests of web-platform-tests (css/css-color/parsing: color-valid-*.html,
// color-invalid-*.html, color-computed-*.html), each case once, named after the first file that
// has it. Expected: refused for the invalid ones; for the others, the code and alpha of the value
// the test expects a browser to serialize, computed with Color.js as above. Not here: cases with
// calc() or currentcolor, which need a document, and those of older drafts that CSS Color 4 no
// longer has (color() with fewer than three components, color() clamped to 0-1, percentages
// refused in xyz).
void tst_misc::webPlatformParsingCases_data() {
    // Same columns as cssNotations: an empty code means the text must be refused, and the alpha is
    // the expected value from 0 to 1.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code"); // empty: refused
    QTest::addColumn<double>("alpha");

    // none in rgb()'s space syntax reads as 0, so three nones are black with full alpha.
    QTest::newRow("color-valid-rgb: rgb(none none none)")
        << QStringLiteral("rgb(none none none)") << "000000" << 1.0;
    // A none alpha is 0, fully transparent.
    QTest::newRow("color-valid-rgb: rgb(none none none / none)")
        << QStringLiteral("rgb(none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-rgb: rgb(128 none none)")
        << QStringLiteral("rgb(128 none none)") << "800000" << 1.0;
    QTest::newRow("color-valid-rgb: rgb(128 none none / none)")
        << QStringLiteral("rgb(128 none none / none)") << "800000" << 0.0;
    QTest::newRow("color-valid-rgb: rgb(none none none / .5)")
        << QStringLiteral("rgb(none none none / .5)") << "000000" << 0.5;
    // 20% of 255 is 51, 33 in hex; the nones are 0.
    QTest::newRow("color-valid-rgb: rgb(20% none none)")
        << QStringLiteral("rgb(20% none none)") << "330000" << 1.0;
    QTest::newRow("color-valid-rgb: rgb(20% none none / none)")
        << QStringLiteral("rgb(20% none none / none)") << "330000" << 0.0;
    QTest::newRow("color-valid-rgb: rgb(none none none / 50%)")
        << QStringLiteral("rgb(none none none / 50%)") << "000000" << 0.5;
    QTest::newRow("color-valid-rgb: rgba(none none none)")
        << QStringLiteral("rgba(none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-rgb: rgba(none none none / none)")
        << QStringLiteral("rgba(none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-rgb: rgba(128 none none)")
        << QStringLiteral("rgba(128 none none)") << "800000" << 1.0;
    QTest::newRow("color-valid-rgb: rgba(128 none none / none)")
        << QStringLiteral("rgba(128 none none / none)") << "800000" << 0.0;
    QTest::newRow("color-valid-rgb: rgba(none none none / .5)")
        << QStringLiteral("rgba(none none none / .5)") << "000000" << 0.5;
    QTest::newRow("color-valid-rgb: rgba(20% none none)")
        << QStringLiteral("rgba(20% none none)") << "330000" << 1.0;
    QTest::newRow("color-valid-rgb: rgba(20% none none / none)")
        << QStringLiteral("rgba(20% none none / none)") << "330000" << 0.0;
    QTest::newRow("color-valid-rgb: rgba(none none none / 50%)")
        << QStringLiteral("rgba(none none none / 50%)") << "000000" << 0.5;
    // -2 clamps to 0; 3 and 4 are kept.
    QTest::newRow("color-valid-rgb: rgb(-2 3 4)")
        << QStringLiteral("rgb(-2 3 4)") << "000304" << 1.0;
    // -20% clamps to 0, 20% is 51 (33) and 40% is 102 (66).
    QTest::newRow("color-valid-rgb: rgb(-20% 20% 40%)")
        << QStringLiteral("rgb(-20% 20% 40%)") << "003366" << 1.0;
    // 257 clamps to 255; 30 is 1E and 40 is 28.
    QTest::newRow("color-valid-rgb: rgb(257 30 40)")
        << QStringLiteral("rgb(257 30 40)") << "FF1E28" << 1.0;
    // 250% clamps to 255; 20% and 40% are 33 and 66.
    QTest::newRow("color-valid-rgb: rgb(250% 20% 40%)")
        << QStringLiteral("rgb(250% 20% 40%)") << "FF3366" << 1.0;
    QTest::newRow("color-valid-rgb: rgba(-2 3 4)")
        << QStringLiteral("rgba(-2 3 4)") << "000304" << 1.0;
    QTest::newRow("color-valid-rgb: rgba(-20% 20% 40%)")
        << QStringLiteral("rgba(-20% 20% 40%)") << "003366" << 1.0;
    QTest::newRow("color-valid-rgb: rgba(257 30 40)")
        << QStringLiteral("rgba(257 30 40)") << "FF1E28" << 1.0;
    QTest::newRow("color-valid-rgb: rgba(250% 20% 40%)")
        << QStringLiteral("rgba(250% 20% 40%)") << "FF3366" << 1.0;
    QTest::newRow("color-valid-rgb: rgba(-2 3 4 / .5)")
        << QStringLiteral("rgba(-2 3 4 / .5)") << "000304" << 0.5;
    QTest::newRow("color-valid-rgb: rgba(-20% 20% 40% / 50%)")
        << QStringLiteral("rgba(-20% 20% 40% / 50%)") << "003366" << 0.5;
    QTest::newRow("color-valid-rgb: rgba(257 30 40 / 50%)")
        << QStringLiteral("rgba(257 30 40 / 50%)") << "FF1E28" << 0.5;
    QTest::newRow("color-valid-rgb: rgba(250% 20% 40% / .5)")
        << QStringLiteral("rgba(250% 20% 40% / .5)") << "FF3366" << 0.5;
    // hsl(120 30% 50%) has chroma 0.3, so green is 0.65 × 255 = 165.75 → A6, and red and blue 0.35
    // × 255 = 89.25 → 59.
    QTest::newRow("color-valid-hsl: hsl(120 30% 50%)")
        << QStringLiteral("hsl(120 30% 50%)") << "59A659" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(120 30% 50% / 0.5)")
        << QStringLiteral("hsl(120 30% 50% / 0.5)") << "59A659" << 0.5;
    // Lightness none is 0, black whatever the hue and saturation.
    QTest::newRow("color-valid-hsl: hsl(none none none)")
        << QStringLiteral("hsl(none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(0 0% 0%)")
        << QStringLiteral("hsl(0 0% 0%)") << "000000" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(none none none / none)")
        << QStringLiteral("hsl(none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-hsl: hsl(0 0% 0% / 0)")
        << QStringLiteral("hsl(0 0% 0% / 0)") << "000000" << 0.0;
    QTest::newRow("color-valid-hsl: hsla(none none none)")
        << QStringLiteral("hsla(none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-hsl: hsla(0 0% 0%)")
        << QStringLiteral("hsla(0 0% 0%)") << "000000" << 1.0;
    QTest::newRow("color-valid-hsl: hsla(none none none / none)")
        << QStringLiteral("hsla(none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-hsl: hsla(0 0% 0% / 0)")
        << QStringLiteral("hsla(0 0% 0% / 0)") << "000000" << 0.0;
    QTest::newRow("color-valid-hsl: hsl(120 none none)")
        << QStringLiteral("hsl(120 none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(120 0% 0%)")
        << QStringLiteral("hsl(120 0% 0%)") << "000000" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(120 80% none)")
        << QStringLiteral("hsl(120 80% none)") << "000000" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(120 80% 0%)")
        << QStringLiteral("hsl(120 80% 0%)") << "000000" << 1.0;
    // Saturation none is 0: a grey at 50%, 127.5 rounded to 128, 80.
    QTest::newRow("color-valid-hsl: hsl(120 none 50%)")
        << QStringLiteral("hsl(120 none 50%)") << "808080" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(120 0% 50%)")
        << QStringLiteral("hsl(120 0% 50%)") << "808080" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(120 100% 50% / none)")
        << QStringLiteral("hsl(120 100% 50% / none)") << "00FF00" << 0.0;
    QTest::newRow("color-valid-hsl: hsl(120 100% 50% / 0)")
        << QStringLiteral("hsl(120 100% 50% / 0)") << "00FF00" << 0.0;
    QTest::newRow("color-valid-hsl: hsl(none 100% 50%)")
        << QStringLiteral("hsl(none 100% 50%)") << "FF0000" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(0 100% 50%)")
        << QStringLiteral("hsl(0 100% 50%)") << "FF0000" << 1.0;
    // Hue 10 puts green at 10/60 of full: 0.1667 × 255 = 42.5, rounding up to 43, 2B.
    QTest::newRow("color-valid-hsl: hsl(10 100% 50%)")
        << QStringLiteral("hsl(10 100% 50%)") << "FF2B00" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(0 0% 49.99999%)")
        << QStringLiteral("hsl(0 0% 49.99999%)") << "7F7F7F" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(0 0% 49.999999%)")
        << QStringLiteral("hsl(0 0% 49.999999%)") << "808080" << 1.0;
    // Bare numbers for saturation and lightness are allowed in the space syntax and read as
    // percentages.
    QTest::newRow("color-valid-hsl: hsl(120 30 50)")
        << QStringLiteral("hsl(120 30 50)") << "59A659" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(120 30 50 / 0.5)")
        << QStringLiteral("hsl(120 30 50 / 0.5)") << "59A659" << 0.5;
    // Percentages and bare numbers may be mixed in the space syntax.
    QTest::newRow("color-valid-hsl: hsl(120 30% 50)")
        << QStringLiteral("hsl(120 30% 50)") << "59A659" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(120 30% 50 / 0.5)")
        << QStringLiteral("hsl(120 30% 50 / 0.5)") << "59A659" << 0.5;
    QTest::newRow("color-valid-hsl: hsl(120 30 50%)")
        << QStringLiteral("hsl(120 30 50%)") << "59A659" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(120 30 50% / 0.5)")
        << QStringLiteral("hsl(120 30 50% / 0.5)") << "59A659" << 0.5;
    QTest::newRow("color-valid-hsl: hsl(120 none 50)")
        << QStringLiteral("hsl(120 none 50)") << "808080" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(120 none 50 / 0.5)")
        << QStringLiteral("hsl(120 none 50 / 0.5)") << "808080" << 0.5;
    QTest::newRow("color-valid-hsl: hsl(120 30 none)")
        << QStringLiteral("hsl(120 30 none)") << "000000" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(120 30 none / 0.5)")
        << QStringLiteral("hsl(120 30 none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-hsl: hsl(120 30 50 / none)")
        << QStringLiteral("hsl(120 30 50 / none)") << "59A659" << 0.0;
    // Negative saturation clamps to 0, a grey at 40%: 102, 66 in hex.
    QTest::newRow("color-valid-hsl: hsl(0 -50% 40%)")
        << QStringLiteral("hsl(0 -50% 40%)") << "666666" << 1.0;
    // Negative saturation again, a grey at 60%: 0.6 × 255 = 153, 99 in hex.
    QTest::newRow("color-valid-hsl: hsl(30 -50% 60)")
        << QStringLiteral("hsl(30 -50% 60)") << "999999" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(0 -50 40%)")
        << QStringLiteral("hsl(0 -50 40%)") << "666666" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(30 -50 60)")
        << QStringLiteral("hsl(30 -50 60)") << "999999" << 1.0;
    // hwb(120 30% 50%): green 0.3 + 0.2 = 0.5, 127.5 → 128 (80); red and blue at the whiteness,
    // 76.5 → 77 (4D).
    QTest::newRow("color-valid-hwb: hwb(120 30% 50%)")
        << QStringLiteral("hwb(120 30% 50%)") << "4D804D" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120 30% 50% / 0.5)")
        << QStringLiteral("hwb(120 30% 50% / 0.5)") << "4D804D" << 0.5;
    // In hwb(), a none hue is 0, red, and none whiteness and blackness are 0, so pure red.
    QTest::newRow("color-valid-hwb: hwb(none none none)")
        << QStringLiteral("hwb(none none none)") << "FF0000" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(0 0% 0%)")
        << QStringLiteral("hwb(0 0% 0%)") << "FF0000" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(none none none / none)")
        << QStringLiteral("hwb(none none none / none)") << "FF0000" << 0.0;
    QTest::newRow("color-valid-hwb: hwb(0 0% 0% / 0)")
        << QStringLiteral("hwb(0 0% 0% / 0)") << "FF0000" << 0.0;
    QTest::newRow("color-valid-hwb: hwb(120 none none)")
        << QStringLiteral("hwb(120 none none)") << "00FF00" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120 0% 0%)")
        << QStringLiteral("hwb(120 0% 0%)") << "00FF00" << 1.0;
    // Whiteness 80% lifts red and blue to 0.8 × 255 = 204, CC; green stays 255.
    QTest::newRow("color-valid-hwb: hwb(120 80% none)")
        << QStringLiteral("hwb(120 80% none)") << "CCFFCC" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120 80% 0%)")
        << QStringLiteral("hwb(120 80% 0%)") << "CCFFCC" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120 none 50%)")
        << QStringLiteral("hwb(120 none 50%)") << "008000" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120 0% 50%)")
        << QStringLiteral("hwb(120 0% 50%)") << "008000" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120 30% 50% / none)")
        << QStringLiteral("hwb(120 30% 50% / none)") << "4D804D" << 0.0;
    QTest::newRow("color-valid-hwb: hwb(120 30% 50% / 0)")
        << QStringLiteral("hwb(120 30% 50% / 0)") << "4D804D" << 0.0;
    // 100% and 50% sum to 150%, so whiteness scales to 2/3: a grey of 170, AA; the none alpha is
    // 0.
    QTest::newRow("color-valid-hwb: hwb(none 100% 50% / none)")
        << QStringLiteral("hwb(none 100% 50% / none)") << "AAAAAA" << 0.0;
    QTest::newRow("color-valid-hwb: hwb(0 100% 50% / 0)")
        << QStringLiteral("hwb(0 100% 50% / 0)") << "AAAAAA" << 0.0;
    QTest::newRow("color-valid-hwb: hwb(120 30 50)")
        << QStringLiteral("hwb(120 30 50)") << "4D804D" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120 30 50 / 0.5)")
        << QStringLiteral("hwb(120 30 50 / 0.5)") << "4D804D" << 0.5;
    QTest::newRow("color-valid-hwb: hwb(120 30% 50)")
        << QStringLiteral("hwb(120 30% 50)") << "4D804D" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120 30% 50 / 0.5)")
        << QStringLiteral("hwb(120 30% 50 / 0.5)") << "4D804D" << 0.5;
    QTest::newRow("color-valid-hwb: hwb(120 30 50%)")
        << QStringLiteral("hwb(120 30 50%)") << "4D804D" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120 30 50% / 0.5)")
        << QStringLiteral("hwb(120 30 50% / 0.5)") << "4D804D" << 0.5;
    QTest::newRow("color-valid-hwb: hwb(120 none 50)")
        << QStringLiteral("hwb(120 none 50)") << "008000" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120 none 50 / 0.5)")
        << QStringLiteral("hwb(120 none 50 / 0.5)") << "008000" << 0.5;
    // Blackness none is 0: green 255, red and blue 0.3 × 255 = 76.5 → 4D.
    QTest::newRow("color-valid-hwb: hwb(120 30 none)")
        << QStringLiteral("hwb(120 30 none)") << "4DFF4D" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120 30 none / 0.5)")
        << QStringLiteral("hwb(120 30 none / 0.5)") << "4DFF4D" << 0.5;
    QTest::newRow("color-valid-hwb: hwb(120 30 50 / none)")
        << QStringLiteral("hwb(120 30 50 / none)") << "4D804D" << 0.0;
    QTest::newRow("color-valid-hwb: hwb(320deg 30% 40%)")
        << QStringLiteral("hwb(320deg 30% 40%)") << "994D80" << 1.0;
    // hwb(0 10% 50%): red 0.1 + 0.4 = 0.5 → 80, green and blue 0.1 × 255 = 25.5 → 26 (1A).
    QTest::newRow("color-valid-hwb: hwb(0deg 10% 50%)")
        << QStringLiteral("hwb(0deg 10% 50%)") << "801A1A" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120deg 10% 50%)")
        << QStringLiteral("hwb(120deg 10% 50%)") << "1A801A" << 1.0;
    // 20% and 100% sum to 120%, so the grey is 20/120 × 255 = 42.5, 43, 2B.
    QTest::newRow("color-valid-hwb: hwb(0 20% 100%)")
        << QStringLiteral("hwb(0 20% 100%)") << "2B2B2B" << 1.0;
    // lab() with zero lightness is black.
    QTest::newRow("color-valid-lab: lab(0 0 0)") << QStringLiteral("lab(0 0 0)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: lab(0 0 0 / 1)")
        << QStringLiteral("lab(0 0 0 / 1)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: lab(0 0 0 / 0.5)")
        << QStringLiteral("lab(0 0 0 / 0.5)") << "000000" << 0.5;
    // No blank is needed around the slash.
    QTest::newRow("color-valid-lab: lab(20 0 10/0.5)")
        << QStringLiteral("lab(20 0 10/0.5)") << "343022" << 0.5;
    QTest::newRow("color-valid-lab: lab(20 0 10/50%)")
        << QStringLiteral("lab(20 0 10/50%)") << "343022" << 0.5;
    // Lightness 400 clamps to 100, the same code as lab(400 0 10) without alpha.
    QTest::newRow("color-valid-lab: lab(400 0 10/50%)")
        << QStringLiteral("lab(400 0 10/50%)") << "FFFFEB" << 0.5;
    QTest::newRow("color-valid-lab: lab(50 -160 160)")
        << QStringLiteral("lab(50 -160 160)") << "008611" << 1.0;
    QTest::newRow("color-valid-lab: lab(50 -200 200)")
        << QStringLiteral("lab(50 -200 200)") << "328000" << 1.0;
    // An alpha of -10% clamps to 0; 110% and 300% in the next rows clamp to 1.
    QTest::newRow("color-valid-lab: lab(0 0 0 / -10%)")
        << QStringLiteral("lab(0 0 0 / -10%)") << "000000" << 0.0;
    QTest::newRow("color-valid-lab: lab(0 0 0 / 110%)")
        << QStringLiteral("lab(0 0 0 / 110%)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: lab(0 0 0 / 300%)")
        << QStringLiteral("lab(0 0 0 / 300%)") << "000000" << 1.0;
    // Negative lightness clamps to 0.
    QTest::newRow("color-valid-lab: lab(-40 0 0)")
        << QStringLiteral("lab(-40 0 0)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: lab(50 -20 0)")
        << QStringLiteral("lab(50 -20 0)") << "4D8176" << 1.0;
    QTest::newRow("color-valid-lab: lab(50 0 -20)")
        << QStringLiteral("lab(50 0 -20)") << "687899" << 1.0;
    QTest::newRow("color-valid-lab: lab(none none none / none)")
        << QStringLiteral("lab(none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-lab: lab(none none none)")
        << QStringLiteral("lab(none none none)") << "000000" << 1.0;
    // Lightness 20 with none for a and b is a neutral grey, 303030.
    QTest::newRow("color-valid-lab: lab(20 none none / none)")
        << QStringLiteral("lab(20 none none / none)") << "303030" << 0.0;
    QTest::newRow("color-valid-lab: lab(none none none / 0.5)")
        << QStringLiteral("lab(none none none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-lab: lab(0 0 0 / none)")
        << QStringLiteral("lab(0 0 0 / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-lab: oklab(0 0 0)")
        << QStringLiteral("oklab(0 0 0)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: oklab(0 0 0 / 1)")
        << QStringLiteral("oklab(0 0 0 / 1)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: oklab(0 0 0 / 0.5)")
        << QStringLiteral("oklab(0 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-lab: oklab(0.2 0 0.1/0.5)")
        << QStringLiteral("oklab(0.2 0 0.1/0.5)") << "201400" << 0.5;
    QTest::newRow("color-valid-lab: oklab(0.2 0 0.1/50%)")
        << QStringLiteral("oklab(0.2 0 0.1/50%)") << "201400" << 0.5;
    // oklab lightness 4 clamps to 1, white.
    QTest::newRow("color-valid-lab: oklab(4 0 0.1/50%)")
        << QStringLiteral("oklab(4 0 0.1/50%)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-lab: oklab(0.5 -1.6 1.6)")
        << QStringLiteral("oklab(0.5 -1.6 1.6)") << "307600" << 1.0;
    // -2 and 2 are not clamped on reading; gamut mapping gives the same code as -1.6 and 1.6
    // above.
    QTest::newRow("color-valid-lab: oklab(0.5 -2 2)")
        << QStringLiteral("oklab(0.5 -2 2)") << "307600" << 1.0;
    QTest::newRow("color-valid-lab: oklab(0 0 0 / -10%)")
        << QStringLiteral("oklab(0 0 0 / -10%)") << "000000" << 0.0;
    QTest::newRow("color-valid-lab: oklab(0 0 0 / 110%)")
        << QStringLiteral("oklab(0 0 0 / 110%)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: oklab(0 0 0 / 300%)")
        << QStringLiteral("oklab(0 0 0 / 300%)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: oklab(-0.4 0 0)")
        << QStringLiteral("oklab(-0.4 0 0)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: oklab(0.5 -2 0)")
        << QStringLiteral("oklab(0.5 -2 0)") << "007766" << 1.0;
    QTest::newRow("color-valid-lab: oklab(0.5 0 -2)")
        << QStringLiteral("oklab(0.5 0 -2)") << "3425FF" << 1.0;
    QTest::newRow("color-valid-lab: oklab(none none none / none)")
        << QStringLiteral("oklab(none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-lab: oklab(none none none)")
        << QStringLiteral("oklab(none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: oklab(0.2 none none / none)")
        << QStringLiteral("oklab(0.2 none none / none)") << "161616" << 0.0;
    QTest::newRow("color-valid-lab: oklab(none none none / 0.5)")
        << QStringLiteral("oklab(none none none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-lab: oklab(0 0 0 / none)")
        << QStringLiteral("oklab(0 0 0 / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-lab: lch(0 0 0deg)")
        << QStringLiteral("lch(0 0 0deg)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: lch(0 0 0deg / 1)")
        << QStringLiteral("lch(0 0 0deg / 1)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: lch(0 0 0deg / 0.5)")
        << QStringLiteral("lch(0 0 0deg / 0.5)") << "000000" << 0.5;
    // Lightness 100 is white even at chroma 230.
    QTest::newRow("color-valid-lab: lch(100 230 0deg / 0.5)")
        << QStringLiteral("lch(100 230 0deg / 0.5)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-lab: lch(20 50 20deg/0.5)")
        << QStringLiteral("lch(20 50 20deg/0.5)") << "6B001B" << 0.5;
    QTest::newRow("color-valid-lab: lch(20 50 20deg/50%)")
        << QStringLiteral("lch(20 50 20deg/50%)") << "6B001B" << 0.5;
    QTest::newRow("color-valid-lab: lch(10 20 20deg / -10%)")
        << QStringLiteral("lch(10 20 20deg / -10%)") << "330F13" << 0.0;
    QTest::newRow("color-valid-lab: lch(10 20 20deg / 110%)")
        << QStringLiteral("lch(10 20 20deg / 110%)") << "330F13" << 1.0;
    // 1.28 radians are about 73.3 degrees.
    QTest::newRow("color-valid-lab: lch(10 20 1.28rad)")
        << QStringLiteral("lch(10 20 1.28rad)") << "281800" << 1.0;
    // 380, -340, 740 and -700 degrees all come round to 20, so each gives the 330F13 of the 20deg
    // rows.
    QTest::newRow("color-valid-lab: lch(10 20 380deg)")
        << QStringLiteral("lch(10 20 380deg)") << "330F13" << 1.0;
    QTest::newRow("color-valid-lab: lch(10 20 -340deg)")
        << QStringLiteral("lch(10 20 -340deg)") << "330F13" << 1.0;
    QTest::newRow("color-valid-lab: lch(10 20 740deg)")
        << QStringLiteral("lch(10 20 740deg)") << "330F13" << 1.0;
    QTest::newRow("color-valid-lab: lch(10 20 -700deg)")
        << QStringLiteral("lch(10 20 -700deg)") << "330F13" << 1.0;
    QTest::newRow("color-valid-lab: lch(-40 0 0)")
        << QStringLiteral("lch(-40 0 0)") << "000000" << 1.0;
    // Negative chroma clamps to 0: the grey of lightness 20, the 303030 of lab(20 none none).
    QTest::newRow("color-valid-lab: lch(20 -20 0)")
        << QStringLiteral("lch(20 -20 0)") << "303030" << 1.0;
    QTest::newRow("color-valid-lab: lch(0 0 0 / 0.5)")
        << QStringLiteral("lch(0 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-lab: lch(10 20 20 / 110%)")
        << QStringLiteral("lch(10 20 20 / 110%)") << "330F13" << 1.0;
    // A bare hue number is degrees: -700 gives the code of -700deg.
    QTest::newRow("color-valid-lab: lch(10 20 -700)")
        << QStringLiteral("lch(10 20 -700)") << "330F13" << 1.0;
    QTest::newRow("color-valid-lab: lch(none none none / none)")
        << QStringLiteral("lch(none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-lab: lch(none none none)")
        << QStringLiteral("lch(none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: lch(20 none none / none)")
        << QStringLiteral("lch(20 none none / none)") << "303030" << 0.0;
    QTest::newRow("color-valid-lab: lch(none none none / 0.5)")
        << QStringLiteral("lch(none none none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-lab: lch(0 0 0 / none)")
        << QStringLiteral("lch(0 0 0 / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-lab: oklch(0 0 0deg)")
        << QStringLiteral("oklch(0 0 0deg)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: oklch(0 0 0deg / 1)")
        << QStringLiteral("oklch(0 0 0deg / 1)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: oklch(0 0 0deg / 0.5)")
        << QStringLiteral("oklch(0 0 0deg / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-lab: oklch(1 2.3 0deg / 0.5)")
        << QStringLiteral("oklch(1 2.3 0deg / 0.5)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-lab: oklch(0.2 0.5 20deg/0.5)")
        << QStringLiteral("oklch(0.2 0.5 20deg/0.5)") << "370003" << 0.5;
    QTest::newRow("color-valid-lab: oklch(0.2 0.5 20deg/50%)")
        << QStringLiteral("oklch(0.2 0.5 20deg/50%)") << "370003" << 0.5;
    QTest::newRow("color-valid-lab: oklch(0.1 0.2 20deg / -10%)")
        << QStringLiteral("oklch(0.1 0.2 20deg / -10%)") << "110000" << 0.0;
    QTest::newRow("color-valid-lab: oklch(0.1 0.2 20deg / 110%)")
        << QStringLiteral("oklch(0.1 0.2 20deg / 110%)") << "110000" << 1.0;
    QTest::newRow("color-valid-lab: oklch(0.1 0.2 1.28rad)")
        << QStringLiteral("oklch(0.1 0.2 1.28rad)") << "0A0200" << 1.0;
    QTest::newRow("color-valid-lab: oklch(0.1 0.2 380deg)")
        << QStringLiteral("oklch(0.1 0.2 380deg)") << "110000" << 1.0;
    QTest::newRow("color-valid-lab: oklch(0.1 0.2 -340deg)")
        << QStringLiteral("oklch(0.1 0.2 -340deg)") << "110000" << 1.0;
    QTest::newRow("color-valid-lab: oklch(0.1 0.2 740deg)")
        << QStringLiteral("oklch(0.1 0.2 740deg)") << "110000" << 1.0;
    QTest::newRow("color-valid-lab: oklch(0.1 0.2 -700deg)")
        << QStringLiteral("oklch(0.1 0.2 -700deg)") << "110000" << 1.0;
    QTest::newRow("color-valid-lab: oklch(-4 0 0)")
        << QStringLiteral("oklch(-4 0 0)") << "000000" << 1.0;
    // oklch chroma clamped to 0 gives the grey of oklab(0.2 none none), 161616.
    QTest::newRow("color-valid-lab: oklch(0.2 -0.2 0)")
        << QStringLiteral("oklch(0.2 -0.2 0)") << "161616" << 1.0;
    QTest::newRow("color-valid-lab: oklch(0 0 0 / 0.5)")
        << QStringLiteral("oklch(0 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-lab: oklch(0.1 0.2 20 / 110%)")
        << QStringLiteral("oklch(0.1 0.2 20 / 110%)") << "110000" << 1.0;
    QTest::newRow("color-valid-lab: oklch(0.1 0.2 -700)")
        << QStringLiteral("oklch(0.1 0.2 -700)") << "110000" << 1.0;
    QTest::newRow("color-valid-lab: oklch(none none none / none)")
        << QStringLiteral("oklch(none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-lab: oklch(none none none)")
        << QStringLiteral("oklch(none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: oklch(0.2 none none / none)")
        << QStringLiteral("oklch(0.2 none none / none)") << "161616" << 0.0;
    QTest::newRow("color-valid-lab: oklch(none none none / 0.5)")
        << QStringLiteral("oklch(none none none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-lab: oklch(0 0 0 / none)")
        << QStringLiteral("oklch(0 0 0 / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(srgb 0% 0% 0%)")
        << QStringLiteral("color(srgb 0% 0% 0%)") << "000000" << 1.0;
    // 10% is 0.1, 25.5, rounding up to 26, 1A.
    QTest::newRow("color-valid-color-function: color(srgb 10% 10% 10%)")
        << QStringLiteral("color(srgb 10% 10% 10%)") << "1A1A1A" << 1.0;
    // .2 is 51 (33) and 25% is 63.75 → 64 (40).
    QTest::newRow("color-valid-color-function: color(srgb .2 .2 25%)")
        << QStringLiteral("color(srgb .2 .2 25%)") << "333340" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb 0 0 0 / 1)")
        << QStringLiteral("color(srgb 0 0 0 / 1)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb 0% 0 0 / 0.5)")
        << QStringLiteral("color(srgb 0% 0 0 / 0.5)") << "000000" << 0.5;
    // color() components are not clamped to 0-1 on reading; color(srgb 0.2 0 10) is mapped and the
    // row expects white.
    QTest::newRow("color-valid-color-function: color(srgb 20% 0 10/0.5)")
        << QStringLiteral("color(srgb 20% 0 10/0.5)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(srgb 20% 0 10/50%)")
        << QStringLiteral("color(srgb 20% 0 10/50%)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(srgb 400% 0 10/50%)")
        << QStringLiteral("color(srgb 400% 0 10/50%)") << "FFFFFF" << 0.5;
    // Components far outside 0-1 on both sides are mapped too; the row expects black.
    QTest::newRow("color-valid-color-function: color(srgb 50% -160 160)")
        << QStringLiteral("color(srgb 50% -160 160)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb 50% -200 200)")
        << QStringLiteral("color(srgb 50% -200 200)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb 0 0 0 / -10%)")
        << QStringLiteral("color(srgb 0 0 0 / -10%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(srgb 0 0 0 / 110%)")
        << QStringLiteral("color(srgb 0 0 0 / 110%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb 0 0 0 / 300%)")
        << QStringLiteral("color(srgb 0 0 0 / 300%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb 200 200 200)")
        << QStringLiteral("color(srgb 200 200 200)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb 200 200 200 / 200)")
        << QStringLiteral("color(srgb 200 200 200 / 200)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb -200 -200 -200)")
        << QStringLiteral("color(srgb -200 -200 -200)") << "000000" << 1.0;
    // An alpha of -200 clamps to 0, while the components go to gamut mapping as before.
    QTest::newRow("color-valid-color-function: color(srgb -200 -200 -200 / -200)")
        << QStringLiteral("color(srgb -200 -200 -200 / -200)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(srgb 200% 200% 200%)")
        << QStringLiteral("color(srgb 200% 200% 200%)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb 200% 200% 200% / 200%)")
        << QStringLiteral("color(srgb 200% 200% 200% / 200%)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb -200% -200% -200% / -200%)")
        << QStringLiteral("color(srgb -200% -200% -200% / -200%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(srgb none none none / none)")
        << QStringLiteral("color(srgb none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(srgb none none none)")
        << QStringLiteral("color(srgb none none none)") << "000000" << 1.0;
    // 10% red with none for the rest: 0.1 × 255 = 25.5 → 1A; the none alpha is 0.
    QTest::newRow("color-valid-color-function: color(srgb 10% none none / none)")
        << QStringLiteral("color(srgb 10% none none / none)") << "1A0000" << 0.0;
    QTest::newRow("color-valid-color-function: color(srgb none none none / 0.5)")
        << QStringLiteral("color(srgb none none none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(srgb 0 0 0 / none)")
        << QStringLiteral("color(srgb 0 0 0 / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear 0% 0% 0%)")
        << QStringLiteral("color(srgb-linear 0% 0% 0%)") << "000000" << 1.0;
    // Linear 0.1 encodes to about 0.3493 in sRGB, 89.07, so each channel is 89, 59.
    QTest::newRow("color-valid-color-function: color(srgb-linear 10% 10% 10%)")
        << QStringLiteral("color(srgb-linear 10% 10% 10%)") << "595959" << 1.0;
    // Linear 0.2 encodes to 0.4845, 124 (7C); 25% encodes to 0.5371, 136.96 → 137 (89).
    QTest::newRow("color-valid-color-function: color(srgb-linear .2 .2 25%)")
        << QStringLiteral("color(srgb-linear .2 .2 25%)") << "7C7C89" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear 0 0 0 / 1)")
        << QStringLiteral("color(srgb-linear 0 0 0 / 1)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear 0% 0 0 / 0.5)")
        << QStringLiteral("color(srgb-linear 0% 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(srgb-linear 20% 0 10/0.5)")
        << QStringLiteral("color(srgb-linear 20% 0 10/0.5)") << "F6FDFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(srgb-linear 20% 0 10/50%)")
        << QStringLiteral("color(srgb-linear 20% 0 10/50%)") << "F6FDFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(srgb-linear 400% 0 10/50%)")
        << QStringLiteral("color(srgb-linear 400% 0 10/50%)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(srgb-linear 50% -160 160)")
        << QStringLiteral("color(srgb-linear 50% -160 160)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear 50% -200 200)")
        << QStringLiteral("color(srgb-linear 50% -200 200)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear 0 0 0 / -10%)")
        << QStringLiteral("color(srgb-linear 0 0 0 / -10%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear 0 0 0 / 110%)")
        << QStringLiteral("color(srgb-linear 0 0 0 / 110%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear 0 0 0 / 300%)")
        << QStringLiteral("color(srgb-linear 0 0 0 / 300%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear 200 200 200)")
        << QStringLiteral("color(srgb-linear 200 200 200)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear 200 200 200 / 200)")
        << QStringLiteral("color(srgb-linear 200 200 200 / 200)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear -200 -200 -200)")
        << QStringLiteral("color(srgb-linear -200 -200 -200)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear -200 -200 -200 / -200)")
        << QStringLiteral("color(srgb-linear -200 -200 -200 / -200)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear 200% 200% 200%)")
        << QStringLiteral("color(srgb-linear 200% 200% 200%)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear 200% 200% 200% / 200%)")
        << QStringLiteral("color(srgb-linear 200% 200% 200% / 200%)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear -200% -200% -200% / -200%)")
        << QStringLiteral("color(srgb-linear -200% -200% -200% / -200%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear none none none / none)")
        << QStringLiteral("color(srgb-linear none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear none none none)")
        << QStringLiteral("color(srgb-linear none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear 10% none none / none)")
        << QStringLiteral("color(srgb-linear 10% none none / none)") << "590000" << 0.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear none none none / 0.5)")
        << QStringLiteral("color(srgb-linear none none none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(srgb-linear 0 0 0 / none)")
        << QStringLiteral("color(srgb-linear 0 0 0 / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb 0% 0% 0%)")
        << QStringLiteral("color(a98-rgb 0% 0% 0%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb 10% 10% 10%)")
        << QStringLiteral("color(a98-rgb 10% 10% 10%)") << "131313" << 1.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb .2 .2 25%)")
        << QStringLiteral("color(a98-rgb .2 .2 25%)") << "30303E" << 1.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb 0 0 0 / 1)")
        << QStringLiteral("color(a98-rgb 0 0 0 / 1)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb 0% 0 0 / 0.5)")
        << QStringLiteral("color(a98-rgb 0% 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(a98-rgb 20% 0 10/0.5)")
        << QStringLiteral("color(a98-rgb 20% 0 10/0.5)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(a98-rgb 20% 0 10/50%)")
        << QStringLiteral("color(a98-rgb 20% 0 10/50%)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(a98-rgb 400% 0 10/50%)")
        << QStringLiteral("color(a98-rgb 400% 0 10/50%)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(a98-rgb 50% -160 160)")
        << QStringLiteral("color(a98-rgb 50% -160 160)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb 50% -200 200)")
        << QStringLiteral("color(a98-rgb 50% -200 200)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb 0 0 0 / -10%)")
        << QStringLiteral("color(a98-rgb 0 0 0 / -10%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb 0 0 0 / 110%)")
        << QStringLiteral("color(a98-rgb 0 0 0 / 110%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb 0 0 0 / 300%)")
        << QStringLiteral("color(a98-rgb 0 0 0 / 300%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb 200 200 200)")
        << QStringLiteral("color(a98-rgb 200 200 200)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb 200 200 200 / 200)")
        << QStringLiteral("color(a98-rgb 200 200 200 / 200)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb -200 -200 -200)")
        << QStringLiteral("color(a98-rgb -200 -200 -200)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb -200 -200 -200 / -200)")
        << QStringLiteral("color(a98-rgb -200 -200 -200 / -200)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb 200% 200% 200%)")
        << QStringLiteral("color(a98-rgb 200% 200% 200%)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb 200% 200% 200% / 200%)")
        << QStringLiteral("color(a98-rgb 200% 200% 200% / 200%)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb -200% -200% -200% / -200%)")
        << QStringLiteral("color(a98-rgb -200% -200% -200% / -200%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb none none none / none)")
        << QStringLiteral("color(a98-rgb none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb none none none)")
        << QStringLiteral("color(a98-rgb none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb 10% none none / none)")
        << QStringLiteral("color(a98-rgb 10% none none / none)") << "170000" << 0.0;
    QTest::newRow("color-valid-color-function: color(a98-rgb none none none / 0.5)")
        << QStringLiteral("color(a98-rgb none none none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(a98-rgb 0 0 0 / none)")
        << QStringLiteral("color(a98-rgb 0 0 0 / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(rec2020 0% 0% 0%)")
        << QStringLiteral("color(rec2020 0% 0% 0%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(rec2020 10% 10% 10%)")
        << QStringLiteral("color(rec2020 10% 10% 10%)") << "0D0D0D" << 1.0;
    QTest::newRow("color-valid-color-function: color(rec2020 .2 .2 25%)")
        << QStringLiteral("color(rec2020 .2 .2 25%)") << "272837" << 1.0;
    QTest::newRow("color-valid-color-function: color(rec2020 0 0 0 / 1)")
        << QStringLiteral("color(rec2020 0 0 0 / 1)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(rec2020 0% 0 0 / 0.5)")
        << QStringLiteral("color(rec2020 0% 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(rec2020 20% 0 10/0.5)")
        << QStringLiteral("color(rec2020 20% 0 10/0.5)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(rec2020 20% 0 10/50%)")
        << QStringLiteral("color(rec2020 20% 0 10/50%)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(rec2020 400% 0 10/50%)")
        << QStringLiteral("color(rec2020 400% 0 10/50%)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(rec2020 50% -160 160)")
        << QStringLiteral("color(rec2020 50% -160 160)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(rec2020 50% -200 200)")
        << QStringLiteral("color(rec2020 50% -200 200)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(rec2020 0 0 0 / -10%)")
        << QStringLiteral("color(rec2020 0 0 0 / -10%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(rec2020 0 0 0 / 110%)")
        << QStringLiteral("color(rec2020 0 0 0 / 110%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(rec2020 0 0 0 / 300%)")
        << QStringLiteral("color(rec2020 0 0 0 / 300%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(rec2020 200 200 200)")
        << QStringLiteral("color(rec2020 200 200 200)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(rec2020 200 200 200 / 200)")
        << QStringLiteral("color(rec2020 200 200 200 / 200)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(rec2020 -200 -200 -200)")
        << QStringLiteral("color(rec2020 -200 -200 -200)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(rec2020 -200 -200 -200 / -200)")
        << QStringLiteral("color(rec2020 -200 -200 -200 / -200)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(rec2020 200% 200% 200%)")
        << QStringLiteral("color(rec2020 200% 200% 200%)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(rec2020 200% 200% 200% / 200%)")
        << QStringLiteral("color(rec2020 200% 200% 200% / 200%)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(rec2020 -200% -200% -200% / -200%)")
        << QStringLiteral("color(rec2020 -200% -200% -200% / -200%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(rec2020 none none none / none)")
        << QStringLiteral("color(rec2020 none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(rec2020 none none none)")
        << QStringLiteral("color(rec2020 none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(rec2020 10% none none / none)")
        << QStringLiteral("color(rec2020 10% none none / none)") << "130000" << 0.0;
    QTest::newRow("color-valid-color-function: color(rec2020 none none none / 0.5)")
        << QStringLiteral("color(rec2020 none none none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(rec2020 0 0 0 / none)")
        << QStringLiteral("color(rec2020 0 0 0 / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 0% 0% 0%)")
        << QStringLiteral("color(prophoto-rgb 0% 0% 0%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 10% 10% 10%)")
        << QStringLiteral("color(prophoto-rgb 10% 10% 10%)") << "222222" << 1.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb .2 .2 25%)")
        << QStringLiteral("color(prophoto-rgb .2 .2 25%)") << "3D4253" << 1.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 0 0 0 / 1)")
        << QStringLiteral("color(prophoto-rgb 0 0 0 / 1)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 0% 0 0 / 0.5)")
        << QStringLiteral("color(prophoto-rgb 0% 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 20% 0 10/0.5)")
        << QStringLiteral("color(prophoto-rgb 20% 0 10/0.5)") << "00F3FA" << 0.5;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 20% 0 10/50%)")
        << QStringLiteral("color(prophoto-rgb 20% 0 10/50%)") << "00F3FA" << 0.5;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 400% 0 10/50%)")
        << QStringLiteral("color(prophoto-rgb 400% 0 10/50%)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 50% -160 160)")
        << QStringLiteral("color(prophoto-rgb 50% -160 160)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 50% -200 200)")
        << QStringLiteral("color(prophoto-rgb 50% -200 200)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 0 0 0 / -10%)")
        << QStringLiteral("color(prophoto-rgb 0 0 0 / -10%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 0 0 0 / 110%)")
        << QStringLiteral("color(prophoto-rgb 0 0 0 / 110%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 0 0 0 / 300%)")
        << QStringLiteral("color(prophoto-rgb 0 0 0 / 300%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 200 200 200)")
        << QStringLiteral("color(prophoto-rgb 200 200 200)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 200 200 200 / 200)")
        << QStringLiteral("color(prophoto-rgb 200 200 200 / 200)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb -200 -200 -200)")
        << QStringLiteral("color(prophoto-rgb -200 -200 -200)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb -200 -200 -200 / -200)")
        << QStringLiteral("color(prophoto-rgb -200 -200 -200 / -200)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 200% 200% 200%)")
        << QStringLiteral("color(prophoto-rgb 200% 200% 200%)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 200% 200% 200% / 200%)")
        << QStringLiteral("color(prophoto-rgb 200% 200% 200% / 200%)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb -200% -200% -200% / -200%)")
        << QStringLiteral("color(prophoto-rgb -200% -200% -200% / -200%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb none none none / none)")
        << QStringLiteral("color(prophoto-rgb none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb none none none)")
        << QStringLiteral("color(prophoto-rgb none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 10% none none / none)")
        << QStringLiteral("color(prophoto-rgb 10% none none / none)") << "2D0002" << 0.0;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb none none none / 0.5)")
        << QStringLiteral("color(prophoto-rgb none none none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(prophoto-rgb 0 0 0 / none)")
        << QStringLiteral("color(prophoto-rgb 0 0 0 / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(display-p3 0% 0% 0%)")
        << QStringLiteral("color(display-p3 0% 0% 0%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(display-p3 10% 10% 10%)")
        << QStringLiteral("color(display-p3 10% 10% 10%)") << "1A1A1A" << 1.0;
    QTest::newRow("color-valid-color-function: color(display-p3 .2 .2 25%)")
        << QStringLiteral("color(display-p3 .2 .2 25%)") << "333341" << 1.0;
    QTest::newRow("color-valid-color-function: color(display-p3 0 0 0 / 1)")
        << QStringLiteral("color(display-p3 0 0 0 / 1)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(display-p3 0% 0 0 / 0.5)")
        << QStringLiteral("color(display-p3 0% 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(display-p3 20% 0 10/0.5)")
        << QStringLiteral("color(display-p3 20% 0 10/0.5)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(display-p3 20% 0 10/50%)")
        << QStringLiteral("color(display-p3 20% 0 10/50%)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(display-p3 400% 0 10/50%)")
        << QStringLiteral("color(display-p3 400% 0 10/50%)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(display-p3 50% -160 160)")
        << QStringLiteral("color(display-p3 50% -160 160)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(display-p3 50% -200 200)")
        << QStringLiteral("color(display-p3 50% -200 200)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(display-p3 0 0 0 / -10%)")
        << QStringLiteral("color(display-p3 0 0 0 / -10%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(display-p3 0 0 0 / 110%)")
        << QStringLiteral("color(display-p3 0 0 0 / 110%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(display-p3 0 0 0 / 300%)")
        << QStringLiteral("color(display-p3 0 0 0 / 300%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(display-p3 200 200 200)")
        << QStringLiteral("color(display-p3 200 200 200)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(display-p3 200 200 200 / 200)")
        << QStringLiteral("color(display-p3 200 200 200 / 200)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(display-p3 -200 -200 -200)")
        << QStringLiteral("color(display-p3 -200 -200 -200)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(display-p3 -200 -200 -200 / -200)")
        << QStringLiteral("color(display-p3 -200 -200 -200 / -200)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(display-p3 200% 200% 200%)")
        << QStringLiteral("color(display-p3 200% 200% 200%)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(display-p3 200% 200% 200% / 200%)")
        << QStringLiteral("color(display-p3 200% 200% 200% / 200%)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(display-p3 -200% -200% -200% / -200%)")
        << QStringLiteral("color(display-p3 -200% -200% -200% / -200%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(display-p3 none none none / none)")
        << QStringLiteral("color(display-p3 none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(display-p3 none none none)")
        << QStringLiteral("color(display-p3 none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(display-p3 10% none none / none)")
        << QStringLiteral("color(display-p3 10% none none / none)") << "1D0000" << 0.0;
    QTest::newRow("color-valid-color-function: color(display-p3 none none none / 0.5)")
        << QStringLiteral("color(display-p3 none none none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(display-p3 0 0 0 / none)")
        << QStringLiteral("color(display-p3 0 0 0 / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(xyz 0 0 0)")
        << QStringLiteral("color(xyz 0 0 0)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz 0 0 0 / 1)")
        << QStringLiteral("color(xyz 0 0 0 / 1)") << "000000" << 1.0;
    // color(xyz 1 1 1) lies beyond sRGB's white and maps to white.
    QTest::newRow("color-valid-color-function: color(xyz 1 1 1)")
        << QStringLiteral("color(xyz 1 1 1)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz 1 1 1 / 1)")
        << QStringLiteral("color(xyz 1 1 1 / 1)") << "FFFFFF" << 1.0;
    // Negative XYZ maps to black.
    QTest::newRow("color-valid-color-function: color(xyz -1 -1 -1)")
        << QStringLiteral("color(xyz -1 -1 -1)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz 0.1 0.1 0.1)")
        << QStringLiteral("color(xyz 0.1 0.1 0.1)") << "615755" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz 10 10 10)")
        << QStringLiteral("color(xyz 10 10 10)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz .2 .2 .25)")
        << QStringLiteral("color(xyz .2 .2 .25)") << "807985" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz 0 0 0 / 0.5)")
        << QStringLiteral("color(xyz 0 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(xyz .20 0 10/0.5)")
        << QStringLiteral("color(xyz .20 0 10/0.5)") << "004447" << 0.5;
    QTest::newRow("color-valid-color-function: color(xyz .20 0 10/50%)")
        << QStringLiteral("color(xyz .20 0 10/50%)") << "004447" << 0.5;
    QTest::newRow("color-valid-color-function: color(xyz 0 0 0 / -10%)")
        << QStringLiteral("color(xyz 0 0 0 / -10%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(xyz 0 0 0 / 110%)")
        << QStringLiteral("color(xyz 0 0 0 / 110%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz 0 0 0 / 300%)")
        << QStringLiteral("color(xyz 0 0 0 / 300%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz none none none / none)")
        << QStringLiteral("color(xyz none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(xyz none none none)")
        << QStringLiteral("color(xyz none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz 0.2 none none / none)")
        << QStringLiteral("color(xyz 0.2 none none / none)") << "4E0023" << 0.0;
    QTest::newRow("color-valid-color-function: color(xyz none none none / 0.5)")
        << QStringLiteral("color(xyz none none none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(xyz 0 0 0 / none)")
        << QStringLiteral("color(xyz 0 0 0 / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 0 0 0)")
        << QStringLiteral("color(xyz-d50 0 0 0)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 0 0 0 / 1)")
        << QStringLiteral("color(xyz-d50 0 0 0 / 1)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 1 1 1)")
        << QStringLiteral("color(xyz-d50 1 1 1)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 1 1 1 / 1)")
        << QStringLiteral("color(xyz-d50 1 1 1 / 1)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 -1 -1 -1)")
        << QStringLiteral("color(xyz-d50 -1 -1 -1)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 0.1 0.1 0.1)")
        << QStringLiteral("color(xyz-d50 0.1 0.1 0.1)") << "5A5863" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 10 10 10)")
        << QStringLiteral("color(xyz-d50 10 10 10)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 .2 .2 .25)")
        << QStringLiteral("color(xyz-d50 .2 .2 .25)") << "767A99" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 0 0 0 / 0.5)")
        << QStringLiteral("color(xyz-d50 0 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(xyz-d50 .20 0 10/0.5)")
        << QStringLiteral("color(xyz-d50 .20 0 10/0.5)") << "007174" << 0.5;
    QTest::newRow("color-valid-color-function: color(xyz-d50 .20 0 10/50%)")
        << QStringLiteral("color(xyz-d50 .20 0 10/50%)") << "007174" << 0.5;
    QTest::newRow("color-valid-color-function: color(xyz-d50 0 0 0 / -10%)")
        << QStringLiteral("color(xyz-d50 0 0 0 / -10%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 0 0 0 / 110%)")
        << QStringLiteral("color(xyz-d50 0 0 0 / 110%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 0 0 0 / 300%)")
        << QStringLiteral("color(xyz-d50 0 0 0 / 300%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 none none none / none)")
        << QStringLiteral("color(xyz-d50 none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 none none none)")
        << QStringLiteral("color(xyz-d50 none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 0.2 none none / none)")
        << QStringLiteral("color(xyz-d50 0.2 none none / none)") << "320017" << 0.0;
    QTest::newRow("color-valid-color-function: color(xyz-d50 none none none / 0.5)")
        << QStringLiteral("color(xyz-d50 none none none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(xyz-d50 0 0 0 / none)")
        << QStringLiteral("color(xyz-d50 0 0 0 / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 0 0 0)")
        << QStringLiteral("color(xyz-d65 0 0 0)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 0 0 0 / 1)")
        << QStringLiteral("color(xyz-d65 0 0 0 / 1)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 1 1 1)")
        << QStringLiteral("color(xyz-d65 1 1 1)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 1 1 1 / 1)")
        << QStringLiteral("color(xyz-d65 1 1 1 / 1)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 -1 -1 -1)")
        << QStringLiteral("color(xyz-d65 -1 -1 -1)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 0.1 0.1 0.1)")
        << QStringLiteral("color(xyz-d65 0.1 0.1 0.1)") << "615755" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 10 10 10)")
        << QStringLiteral("color(xyz-d65 10 10 10)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 .2 .2 .25)")
        << QStringLiteral("color(xyz-d65 .2 .2 .25)") << "807985" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 0 0 0 / 0.5)")
        << QStringLiteral("color(xyz-d65 0 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(xyz-d65 .20 0 10/0.5)")
        << QStringLiteral("color(xyz-d65 .20 0 10/0.5)") << "004447" << 0.5;
    QTest::newRow("color-valid-color-function: color(xyz-d65 .20 0 10/50%)")
        << QStringLiteral("color(xyz-d65 .20 0 10/50%)") << "004447" << 0.5;
    QTest::newRow("color-valid-color-function: color(xyz-d65 0 0 0 / -10%)")
        << QStringLiteral("color(xyz-d65 0 0 0 / -10%)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 0 0 0 / 110%)")
        << QStringLiteral("color(xyz-d65 0 0 0 / 110%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 0 0 0 / 300%)")
        << QStringLiteral("color(xyz-d65 0 0 0 / 300%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 none none none / none)")
        << QStringLiteral("color(xyz-d65 none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 none none none)")
        << QStringLiteral("color(xyz-d65 none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 0.2 none none / none)")
        << QStringLiteral("color(xyz-d65 0.2 none none / none)") << "4E0023" << 0.0;
    QTest::newRow("color-valid-color-function: color(xyz-d65 none none none / 0.5)")
        << QStringLiteral("color(xyz-d65 none none none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(xyz-d65 0 0 0 / none)")
        << QStringLiteral("color(xyz-d65 0 0 0 / none)") << "000000" << 0.0;
    // Four components without a slash are refused in every color() space.
    QTest::newRow("color-invalid-color-function: color(srgb 0 0 0 0)")
        << QStringLiteral("color(srgb 0 0 0 0)") << "" << 0.0;
    // An angle is refused as a color() component wherever it stands.
    QTest::newRow("color-invalid-color-function: color(srgb 0deg 0% 0)")
        << QStringLiteral("color(srgb 0deg 0% 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(srgb 0% 0 0 1)")
        << QStringLiteral("color(srgb 0% 0 0 1)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(srgb 0% 0 0 10%)")
        << QStringLiteral("color(srgb 0% 0 0 10%)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(srgb 0% 0 0deg)")
        << QStringLiteral("color(srgb 0% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(srgb 0% 0% 0deg)")
        << QStringLiteral("color(srgb 0% 0% 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(srgb 40% 0 0deg)")
        << QStringLiteral("color(srgb 40% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(srgb-linear 0 0 0 0)")
        << QStringLiteral("color(srgb-linear 0 0 0 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(srgb-linear 0deg 0% 0)")
        << QStringLiteral("color(srgb-linear 0deg 0% 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(srgb-linear 0% 0 0 1)")
        << QStringLiteral("color(srgb-linear 0% 0 0 1)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(srgb-linear 0% 0 0 10%)")
        << QStringLiteral("color(srgb-linear 0% 0 0 10%)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(srgb-linear 0% 0 0deg)")
        << QStringLiteral("color(srgb-linear 0% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(srgb-linear 0% 0% 0deg)")
        << QStringLiteral("color(srgb-linear 0% 0% 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(srgb-linear 40% 0 0deg)")
        << QStringLiteral("color(srgb-linear 40% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(a98-rgb 0 0 0 0)")
        << QStringLiteral("color(a98-rgb 0 0 0 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(a98-rgb 0deg 0% 0)")
        << QStringLiteral("color(a98-rgb 0deg 0% 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(a98-rgb 0% 0 0 1)")
        << QStringLiteral("color(a98-rgb 0% 0 0 1)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(a98-rgb 0% 0 0 10%)")
        << QStringLiteral("color(a98-rgb 0% 0 0 10%)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(a98-rgb 0% 0 0deg)")
        << QStringLiteral("color(a98-rgb 0% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(a98-rgb 0% 0% 0deg)")
        << QStringLiteral("color(a98-rgb 0% 0% 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(a98-rgb 40% 0 0deg)")
        << QStringLiteral("color(a98-rgb 40% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(rec2020 0 0 0 0)")
        << QStringLiteral("color(rec2020 0 0 0 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(rec2020 0deg 0% 0)")
        << QStringLiteral("color(rec2020 0deg 0% 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(rec2020 0% 0 0 1)")
        << QStringLiteral("color(rec2020 0% 0 0 1)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(rec2020 0% 0 0 10%)")
        << QStringLiteral("color(rec2020 0% 0 0 10%)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(rec2020 0% 0 0deg)")
        << QStringLiteral("color(rec2020 0% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(rec2020 0% 0% 0deg)")
        << QStringLiteral("color(rec2020 0% 0% 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(rec2020 40% 0 0deg)")
        << QStringLiteral("color(rec2020 40% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(prophoto-rgb 0 0 0 0)")
        << QStringLiteral("color(prophoto-rgb 0 0 0 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(prophoto-rgb 0deg 0% 0)")
        << QStringLiteral("color(prophoto-rgb 0deg 0% 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(prophoto-rgb 0% 0 0 1)")
        << QStringLiteral("color(prophoto-rgb 0% 0 0 1)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(prophoto-rgb 0% 0 0 10%)")
        << QStringLiteral("color(prophoto-rgb 0% 0 0 10%)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(prophoto-rgb 0% 0 0deg)")
        << QStringLiteral("color(prophoto-rgb 0% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(prophoto-rgb 0% 0% 0deg)")
        << QStringLiteral("color(prophoto-rgb 0% 0% 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(prophoto-rgb 40% 0 0deg)")
        << QStringLiteral("color(prophoto-rgb 40% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz 0 0 0 0)")
        << QStringLiteral("color(xyz 0 0 0 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz 0deg 0% 0)")
        << QStringLiteral("color(xyz 0deg 0% 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz 0% 0 0 1)")
        << QStringLiteral("color(xyz 0% 0 0 1)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz 0% 0 0 10%)")
        << QStringLiteral("color(xyz 0% 0 0 10%)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz 0% 0 0deg)")
        << QStringLiteral("color(xyz 0% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz 0% 0% 0deg)")
        << QStringLiteral("color(xyz 0% 0% 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz 40% 0 0deg)")
        << QStringLiteral("color(xyz 40% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz-d50 0 0 0 0)")
        << QStringLiteral("color(xyz-d50 0 0 0 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz-d50 0deg 0% 0)")
        << QStringLiteral("color(xyz-d50 0deg 0% 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz-d50 0% 0 0 1)")
        << QStringLiteral("color(xyz-d50 0% 0 0 1)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz-d50 0% 0 0 10%)")
        << QStringLiteral("color(xyz-d50 0% 0 0 10%)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz-d50 0% 0 0deg)")
        << QStringLiteral("color(xyz-d50 0% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz-d50 0% 0% 0deg)")
        << QStringLiteral("color(xyz-d50 0% 0% 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz-d50 40% 0 0deg)")
        << QStringLiteral("color(xyz-d50 40% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz-d65 0 0 0 0)")
        << QStringLiteral("color(xyz-d65 0 0 0 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz-d65 0deg 0% 0)")
        << QStringLiteral("color(xyz-d65 0deg 0% 0)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz-d65 0% 0 0 1)")
        << QStringLiteral("color(xyz-d65 0% 0 0 1)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz-d65 0% 0 0 10%)")
        << QStringLiteral("color(xyz-d65 0% 0 0 10%)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz-d65 0% 0 0deg)")
        << QStringLiteral("color(xyz-d65 0% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz-d65 0% 0% 0deg)")
        << QStringLiteral("color(xyz-d65 0% 0% 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid-color-function: color(xyz-d65 40% 0 0deg)")
        << QStringLiteral("color(xyz-d65 40% 0 0deg)") << "" << 0.0;
    // auto is a CSS keyword but no color.
    QTest::newRow("color-invalid: auto") << QStringLiteral("auto") << "" << 0.0;
    // A bare number is no color.
    QTest::newRow("color-invalid: 123") << QStringLiteral("123") << "" << 0.0;
    // #12 has two digits, no valid hex length.
    QTest::newRow("color-invalid: #12") << QStringLiteral("#12") << "" << 0.0;
    // Nine digits are more than the eight CSS allows.
    QTest::newRow("color-invalid: #123456789") << QStringLiteral("#123456789") << "" << 0.0;
    // A function name without parentheses is only an identifier, and rgb is no color name.
    QTest::newRow("color-invalid: rgb") << QStringLiteral("rgb") << "" << 0.0;
    QTest::newRow("color-invalid: rgb(1)") << QStringLiteral("rgb(1)") << "" << 0.0;
    // Five comma values exceed the four that rgb() takes.
    QTest::newRow("color-invalid: rgb(1,2,3,4,5)") << QStringLiteral("rgb(1,2,3,4,5)") << "" << 0.0;
    QTest::newRow("color-invalid: hsla(1,2,3,4,5)")
        << QStringLiteral("hsla(1,2,3,4,5)") << "" << 0.0;
    // The comma syntax refuses numbers and percentages mixed.
    QTest::newRow("color-invalid: rgb(10%, 20, 30%)")
        << QStringLiteral("rgb(10%, 20, 30%)") << "" << 0.0;
    // Mixed kinds again; values that clamping could bring into range do not save the text.
    QTest::newRow("color-invalid: rgba(-2, 300, 400%, -0.5)")
        << QStringLiteral("rgba(-2, 300, 400%, -0.5)") << "" << 0.0;
    QTest::newRow("color-invalid: hwba(120 30% 50%)")
        << QStringLiteral("hwba(120 30% 50%)") << "" << 0.0;
    QTest::newRow("color-invalid: hwba(120 30% 50% / 0.5)")
        << QStringLiteral("hwba(120 30% 50% / 0.5)") << "" << 0.0;
    // A fourth lab() value without a slash is refused.
    QTest::newRow("color-invalid: lab(0% 0 0 1)") << QStringLiteral("lab(0% 0 0 1)") << "" << 0.0;
    QTest::newRow("color-invalid: lab(0% 0 0 10%)")
        << QStringLiteral("lab(0% 0 0 10%)") << "" << 0.0;
    // An angle in lab()'s b slot is refused.
    QTest::newRow("color-invalid: lab(0% 0 0deg)") << QStringLiteral("lab(0% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid: lab(0% 0% 0deg)")
        << QStringLiteral("lab(0% 0% 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid: lab(40% 0 0deg)")
        << QStringLiteral("lab(40% 0 0deg)") << "" << 0.0;
    // lab is a function of its own, not a color() space.
    QTest::newRow("color-invalid: color(lab 20% 0 10 / 50%)")
        << QStringLiteral("color(lab 20% 0 10 / 50%)") << "" << 0.0;
    QTest::newRow("color-invalid: oklab(0% 0 0 1)")
        << QStringLiteral("oklab(0% 0 0 1)") << "" << 0.0;
    QTest::newRow("color-invalid: oklab(0% 0 0 10%)")
        << QStringLiteral("oklab(0% 0 0 10%)") << "" << 0.0;
    QTest::newRow("color-invalid: oklab(0% 0 0deg)")
        << QStringLiteral("oklab(0% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid: oklab(0% 0% 0deg)")
        << QStringLiteral("oklab(0% 0% 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid: oklab(40% 0 0deg)")
        << QStringLiteral("oklab(40% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid: color(oklab 20% 0 10 / 50%)")
        << QStringLiteral("color(oklab 20% 0 10 / 50%)") << "" << 0.0;
    QTest::newRow("color-invalid: lch(20% 10 10deg 10)")
        << QStringLiteral("lch(20% 10 10deg 10)") << "" << 0.0;
    QTest::newRow("color-invalid: lch(20% 10 10deg 10 / 0.5)")
        << QStringLiteral("lch(20% 10 10deg 10 / 0.5)") << "" << 0.0;
    QTest::newRow("color-invalid: color(lch 20% 0 10 / 50%)")
        << QStringLiteral("color(lch 20% 0 10 / 50%)") << "" << 0.0;
    QTest::newRow("color-invalid: oklch(20% 10 10deg 10)")
        << QStringLiteral("oklch(20% 10 10deg 10)") << "" << 0.0;
    QTest::newRow("color-invalid: oklch(20% 10 10deg 10 / 0.5)")
        << QStringLiteral("oklch(20% 10 10deg 10 / 0.5)") << "" << 0.0;
    QTest::newRow("color-invalid: color(oklch 20% 0 10 / 50%)")
        << QStringLiteral("color(oklch 20% 0 10 / 50%)") << "" << 0.0;
    // The empty text reads as no color.
    QTest::newRow("color-invalid-named-color: ") << QStringLiteral("") << "" << 0.0;
    // White space and a comment alone read as nothing.
    QTest::newRow("color-invalid-named-color:  /* hey */\n")
        << QStringLiteral(" /* hey */\n") << "" << 0.0;
    QTest::newRow("color-invalid-named-color: 4") << QStringLiteral("4") << "" << 0.0;
    QTest::newRow("color-invalid-named-color: top") << QStringLiteral("top") << "" << 0.0;
    // current-Color with a hyphen is not currentcolor and no other name.
    QTest::newRow("color-invalid-named-color: current-Color")
        << QStringLiteral("current-Color") << "" << 0.0;
    QTest::newRow("color-computed-hsl: hsl(120 30% 50% / 50%)")
        << QStringLiteral("hsl(120 30% 50% / 50%)") << "59A659" << 0.5;
    QTest::newRow("color-computed-hsl: hsl(120 100% 50% / 0%)")
        << QStringLiteral("hsl(120 100% 50% / 0%)") << "00FF00" << 0.0;
    // Function names match without regard to case in the comma syntax too.
    QTest::newRow("color-computed-hsl: HSL(0, 0%, 0%)")
        << QStringLiteral("HSL(0, 0%, 0%)") << "000000" << 1.0;
    QTest::newRow("color-computed-hsl: hsL(0, 100%, 50%)")
        << QStringLiteral("hsL(0, 100%, 50%)") << "FF0000" << 1.0;
    // hsl(60, 100%, 37.5%): red and green at 0.75 × 255 = 191.25 → BF, blue 0.
    QTest::newRow("color-computed-hsl: hsl(60, 100%, 37.5%)")
        << QStringLiteral("hsl(60, 100%, 37.5%)") << "BFBF00" << 1.0;
    // 780 degrees and -300 degrees both come round to 60, so both give BFBF00.
    QTest::newRow("color-computed-hsl: hsl(780, 100%, 37.5%)")
        << QStringLiteral("hsl(780, 100%, 37.5%)") << "BFBF00" << 1.0;
    QTest::newRow("color-computed-hsl: hsl(-300, 100%, 37.5%)")
        << QStringLiteral("hsl(-300, 100%, 37.5%)") << "BFBF00" << 1.0;
    // hsl(300, 50%, 50%): red and blue 0.75 × 255 → BF, green 0.25 × 255 = 63.75 → 40.
    QTest::newRow("color-computed-hsl: hsl(300, 50%, 50%)")
        << QStringLiteral("hsl(300, 50%, 50%)") << "BF40BF" << 1.0;
    QTest::newRow("color-computed-hsl: hsl(30deg, 100%, 100%)")
        << QStringLiteral("hsl(30deg, 100%, 100%)") << "FFFFFF" << 1.0;
    // hsl() takes a comma alpha like hsla(), and an alpha of 0% is 0.
    QTest::newRow("color-computed-hsl: hsl(0, 0%, 0%, 0%)")
        << QStringLiteral("hsl(0, 0%, 0%, 0%)") << "000000" << 0.0;
    QTest::newRow("color-computed-hsl: HSLA(-300, 100%, 37.5%, 1)")
        << QStringLiteral("HSLA(-300, 100%, 37.5%, 1)") << "BFBF00" << 1.0;
    // An alpha of 12 clamps to 1.
    QTest::newRow("color-computed-hsl: hsLA(-300, 100%, 37.5%, 12)")
        << QStringLiteral("hsLA(-300, 100%, 37.5%, 12)") << "BFBF00" << 1.0;
    QTest::newRow("color-computed-hsl: hsla(-300, 100%, 37.5%, 0.2)")
        << QStringLiteral("hsla(-300, 100%, 37.5%, 0.2)") << "BFBF00" << 0.2;
    QTest::newRow("color-computed-hsl: hsla(-300, 100%, 37.5%, 0)")
        << QStringLiteral("hsla(-300, 100%, 37.5%, 0)") << "BFBF00" << 0.0;
    // An alpha of -3 clamps to 0.
    QTest::newRow("color-computed-hsl: hsla(-300, 100%, 37.5%, -3)")
        << QStringLiteral("hsla(-300, 100%, 37.5%, -3)") << "BFBF00" << 0.0;
    QTest::newRow("color-computed-hsl: hsla(0, 0%, 0%, 50%)")
        << QStringLiteral("hsla(0, 0%, 0%, 50%)") << "000000" << 0.5;
    QTest::newRow("color-computed-hsl: hsla(30deg, 100%, 100%, 1)")
        << QStringLiteral("hsla(30deg, 100%, 100%, 1)") << "FFFFFF" << 1.0;
    QTest::newRow("color-computed-lab: oklab(0.5 -0.2 0)")
        << QStringLiteral("oklab(0.5 -0.2 0)") << "007766" << 1.0;
    QTest::newRow("color-computed-lab: oklab(0.5 0 -0.2)")
        << QStringLiteral("oklab(0.5 0 -0.2)") << "3B51D3" << 1.0;
    // lab() with percentages: lightness 20% is 20, -50% of a is -62.5, and 90% of b is 112.5.
    QTest::newRow("color-computed-lab: lab(20% -50% 90%/0.5)")
        << QStringLiteral("lab(20% -50% 90%/0.5)") << "233200" << 0.5;
    // oklab() with percentages: lightness 0.2, a 70% of 0.4 is 0.28, b -80% is -0.32.
    QTest::newRow("color-computed-lab: oklab(20% 70% -80%/0.5)")
        << QStringLiteral("oklab(20% 70% -80%/0.5)") << "27003D" << 0.5;
    // In lch(), 80% chroma is 0.8 × 150 = 120.
    QTest::newRow("color-computed-lab: lch(20% 80% 10/0.5)")
        << QStringLiteral("lch(20% 80% 10/0.5)") << "760030" << 0.5;
    // In oklch(), 60% chroma is 0.6 × 0.4 = 0.24.
    QTest::newRow("color-computed-lab: oklch(20% 60% 10/0.5)")
        << QStringLiteral("oklch(20% 60% 10/0.5)") << "36000B" << 0.5;
    // Trailing zeros change nothing: 1 is FF, 0.5 is 127.5 → 80, and 0.2 is 51, 33.
    QTest::newRow("color-computed-color-function: color(srgb 1.00 0.50 0.200)")
        << QStringLiteral("color(srgb 1.00 0.50 0.200)") << "FF8033" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb 100% 50% 20%)")
        << QStringLiteral("color(srgb 100% 50% 20%)") << "FF8033" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb 100% 0.5 20%)")
        << QStringLiteral("color(srgb 100% 0.5 20%)") << "FF8033" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb 1.00 50% 0.2)")
        << QStringLiteral("color(srgb 1.00 50% 0.2)") << "FF8033" << 1.0;
    // none for green is 0 in color() too.
    QTest::newRow("color-computed-color-function: color(srgb 1.00 none 0.2)")
        << QStringLiteral("color(srgb 1.00 none 0.2)") << "FF0033" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb 100% none 20%)")
        << QStringLiteral("color(srgb 100% none 20%)") << "FF0033" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb 100% none 0.2)")
        << QStringLiteral("color(srgb 100% none 0.2)") << "FF0033" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb 1.00 0.50 0.200 / 0.6)")
        << QStringLiteral("color(srgb 1.00 0.50 0.200 / 0.6)") << "FF8033" << 0.6;
    QTest::newRow("color-computed-color-function: color(srgb 100% 50% 20% / 60%)")
        << QStringLiteral("color(srgb 100% 50% 20% / 60%)") << "FF8033" << 0.6;
    QTest::newRow("color-computed-color-function: color(srgb 100% 0.5 20% / 0.6)")
        << QStringLiteral("color(srgb 100% 0.5 20% / 0.6)") << "FF8033" << 0.6;
    QTest::newRow("color-computed-color-function: color(srgb 1.00 50% 0.2 / 60%)")
        << QStringLiteral("color(srgb 1.00 50% 0.2 / 60%)") << "FF8033" << 0.6;
    QTest::newRow("color-computed-color-function: color(srgb 1.00 none 0.2 / none)")
        << QStringLiteral("color(srgb 1.00 none 0.2 / none)") << "FF0033" << 0.0;
    QTest::newRow("color-computed-color-function: color(srgb 100% none 20% / 30%)")
        << QStringLiteral("color(srgb 100% none 20% / 30%)") << "FF0033" << 0.3;
    // A 23.7% alpha reads as 0.237, close enough for the test's tolerance.
    QTest::newRow("color-computed-color-function: color(srgb 100% none 0.2 / 23.7%)")
        << QStringLiteral("color(srgb 100% none 0.2 / 23.7%)") << "FF0033" << 0.237;
    QTest::newRow("color-computed-color-function: color(srgb-linear 1.00 0.50 0.200)")
        << QStringLiteral("color(srgb-linear 1.00 0.50 0.200)") << "FFBC7C" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb-linear 100% 50% 20%)")
        << QStringLiteral("color(srgb-linear 100% 50% 20%)") << "FFBC7C" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb-linear 100% 0.5 20%)")
        << QStringLiteral("color(srgb-linear 100% 0.5 20%)") << "FFBC7C" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb-linear 1.00 50% 0.2)")
        << QStringLiteral("color(srgb-linear 1.00 50% 0.2)") << "FFBC7C" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb-linear 1.00 none 0.2)")
        << QStringLiteral("color(srgb-linear 1.00 none 0.2)") << "FF007C" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb-linear 100% none 20%)")
        << QStringLiteral("color(srgb-linear 100% none 20%)") << "FF007C" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb-linear 100% none 0.2)")
        << QStringLiteral("color(srgb-linear 100% none 0.2)") << "FF007C" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb-linear 1.00 0.50 0.200 / 0.6)")
        << QStringLiteral("color(srgb-linear 1.00 0.50 0.200 / 0.6)") << "FFBC7C" << 0.6;
    QTest::newRow("color-computed-color-function: color(srgb-linear 100% 50% 20% / 60%)")
        << QStringLiteral("color(srgb-linear 100% 50% 20% / 60%)") << "FFBC7C" << 0.6;
    QTest::newRow("color-computed-color-function: color(srgb-linear 100% 0.5 20% / 0.6)")
        << QStringLiteral("color(srgb-linear 100% 0.5 20% / 0.6)") << "FFBC7C" << 0.6;
    QTest::newRow("color-computed-color-function: color(srgb-linear 1.00 50% 0.2 / 60%)")
        << QStringLiteral("color(srgb-linear 1.00 50% 0.2 / 60%)") << "FFBC7C" << 0.6;
    QTest::newRow("color-computed-color-function: color(srgb-linear 1.00 none 0.2 / none)")
        << QStringLiteral("color(srgb-linear 1.00 none 0.2 / none)") << "FF007C" << 0.0;
    QTest::newRow("color-computed-color-function: color(srgb-linear 100% none 20% / 30%)")
        << QStringLiteral("color(srgb-linear 100% none 20% / 30%)") << "FF007C" << 0.3;
    QTest::newRow("color-computed-color-function: color(srgb-linear 100% none 0.2 / 23.7%)")
        << QStringLiteral("color(srgb-linear 100% none 0.2 / 23.7%)") << "FF007C" << 0.237;
    QTest::newRow("color-computed-color-function: color(display-p3 1.00 0.50 0.200)")
        << QStringLiteral("color(display-p3 1.00 0.50 0.200)") << "FF7D2C" << 1.0;
    QTest::newRow("color-computed-color-function: color(display-p3 100% 50% 20%)")
        << QStringLiteral("color(display-p3 100% 50% 20%)") << "FF7D2C" << 1.0;
    QTest::newRow("color-computed-color-function: color(display-p3 100% 0.5 20%)")
        << QStringLiteral("color(display-p3 100% 0.5 20%)") << "FF7D2C" << 1.0;
    QTest::newRow("color-computed-color-function: color(display-p3 1.00 50% 0.2)")
        << QStringLiteral("color(display-p3 1.00 50% 0.2)") << "FF7D2C" << 1.0;
    // Display P3 with green 0 falls outside sRGB; after mapping, green is 0B, not 00.
    QTest::newRow("color-computed-color-function: color(display-p3 1.00 none 0.2)")
        << QStringLiteral("color(display-p3 1.00 none 0.2)") << "FF0B38" << 1.0;
    QTest::newRow("color-computed-color-function: color(display-p3 100% none 20%)")
        << QStringLiteral("color(display-p3 100% none 20%)") << "FF0B38" << 1.0;
    QTest::newRow("color-computed-color-function: color(display-p3 100% none 0.2)")
        << QStringLiteral("color(display-p3 100% none 0.2)") << "FF0B38" << 1.0;
    QTest::newRow("color-computed-color-function: color(display-p3 1.00 0.50 0.200 / 0.6)")
        << QStringLiteral("color(display-p3 1.00 0.50 0.200 / 0.6)") << "FF7D2C" << 0.6;
    QTest::newRow("color-computed-color-function: color(display-p3 100% 50% 20% / 60%)")
        << QStringLiteral("color(display-p3 100% 50% 20% / 60%)") << "FF7D2C" << 0.6;
    QTest::newRow("color-computed-color-function: color(display-p3 100% 0.5 20% / 0.6)")
        << QStringLiteral("color(display-p3 100% 0.5 20% / 0.6)") << "FF7D2C" << 0.6;
    QTest::newRow("color-computed-color-function: color(display-p3 1.00 50% 0.2 / 60%)")
        << QStringLiteral("color(display-p3 1.00 50% 0.2 / 60%)") << "FF7D2C" << 0.6;
    QTest::newRow("color-computed-color-function: color(display-p3 1.00 none 0.2 / none)")
        << QStringLiteral("color(display-p3 1.00 none 0.2 / none)") << "FF0B38" << 0.0;
    QTest::newRow("color-computed-color-function: color(display-p3 100% none 20% / 30%)")
        << QStringLiteral("color(display-p3 100% none 20% / 30%)") << "FF0B38" << 0.3;
    QTest::newRow("color-computed-color-function: color(display-p3 100% none 0.2 / 23.7%)")
        << QStringLiteral("color(display-p3 100% none 0.2 / 23.7%)") << "FF0B38" << 0.237;
    QTest::newRow("color-computed-color-function: color(a98-rgb 1.00 0.50 0.200)")
        << QStringLiteral("color(a98-rgb 1.00 0.50 0.200)") << "FF9158" << 1.0;
    QTest::newRow("color-computed-color-function: color(a98-rgb 100% 50% 20%)")
        << QStringLiteral("color(a98-rgb 100% 50% 20%)") << "FF9158" << 1.0;
    QTest::newRow("color-computed-color-function: color(a98-rgb 100% 0.5 20%)")
        << QStringLiteral("color(a98-rgb 100% 0.5 20%)") << "FF9158" << 1.0;
    QTest::newRow("color-computed-color-function: color(a98-rgb 1.00 50% 0.2)")
        << QStringLiteral("color(a98-rgb 1.00 50% 0.2)") << "FF9158" << 1.0;
    QTest::newRow("color-computed-color-function: color(a98-rgb 1.00 none 0.2)")
        << QStringLiteral("color(a98-rgb 1.00 none 0.2)") << "FF5A56" << 1.0;
    QTest::newRow("color-computed-color-function: color(a98-rgb 100% none 20%)")
        << QStringLiteral("color(a98-rgb 100% none 20%)") << "FF5A56" << 1.0;
    QTest::newRow("color-computed-color-function: color(a98-rgb 100% none 0.2)")
        << QStringLiteral("color(a98-rgb 100% none 0.2)") << "FF5A56" << 1.0;
    QTest::newRow("color-computed-color-function: color(a98-rgb 1.00 0.50 0.200 / 0.6)")
        << QStringLiteral("color(a98-rgb 1.00 0.50 0.200 / 0.6)") << "FF9158" << 0.6;
    QTest::newRow("color-computed-color-function: color(a98-rgb 100% 50% 20% / 60%)")
        << QStringLiteral("color(a98-rgb 100% 50% 20% / 60%)") << "FF9158" << 0.6;
    QTest::newRow("color-computed-color-function: color(a98-rgb 100% 0.5 20% / 0.6)")
        << QStringLiteral("color(a98-rgb 100% 0.5 20% / 0.6)") << "FF9158" << 0.6;
    QTest::newRow("color-computed-color-function: color(a98-rgb 1.00 50% 0.2 / 60%)")
        << QStringLiteral("color(a98-rgb 1.00 50% 0.2 / 60%)") << "FF9158" << 0.6;
    QTest::newRow("color-computed-color-function: color(a98-rgb 1.00 none 0.2 / none)")
        << QStringLiteral("color(a98-rgb 1.00 none 0.2 / none)") << "FF5A56" << 0.0;
    QTest::newRow("color-computed-color-function: color(a98-rgb 100% none 20% / 30%)")
        << QStringLiteral("color(a98-rgb 100% none 20% / 30%)") << "FF5A56" << 0.3;
    QTest::newRow("color-computed-color-function: color(a98-rgb 100% none 0.2 / 23.7%)")
        << QStringLiteral("color(a98-rgb 100% none 0.2 / 23.7%)") << "FF5A56" << 0.237;
    QTest::newRow("color-computed-color-function: color(prophoto-rgb 1.00 0.50 0.200)")
        << QStringLiteral("color(prophoto-rgb 1.00 0.50 0.200)") << "FFA085" << 1.0;
    QTest::newRow("color-computed-color-function: color(prophoto-rgb 100% 50% 20%)")
        << QStringLiteral("color(prophoto-rgb 100% 50% 20%)") << "FFA085" << 1.0;
    QTest::newRow("color-computed-color-function: color(prophoto-rgb 100% 0.5 20%)")
        << QStringLiteral("color(prophoto-rgb 100% 0.5 20%)") << "FFA085" << 1.0;
    QTest::newRow("color-computed-color-function: color(prophoto-rgb 1.00 50% 0.2)")
        << QStringLiteral("color(prophoto-rgb 1.00 50% 0.2)") << "FFA085" << 1.0;
    QTest::newRow("color-computed-color-function: color(prophoto-rgb 1.00 none 0.2)")
        << QStringLiteral("color(prophoto-rgb 1.00 none 0.2)") << "FF5475" << 1.0;
    QTest::newRow("color-computed-color-function: color(prophoto-rgb 100% none 20%)")
        << QStringLiteral("color(prophoto-rgb 100% none 20%)") << "FF5475" << 1.0;
    QTest::newRow("color-computed-color-function: color(prophoto-rgb 100% none 0.2)")
        << QStringLiteral("color(prophoto-rgb 100% none 0.2)") << "FF5475" << 1.0;
    QTest::newRow("color-computed-color-function: color(prophoto-rgb 1.00 0.50 0.200 / 0.6)")
        << QStringLiteral("color(prophoto-rgb 1.00 0.50 0.200 / 0.6)") << "FFA085" << 0.6;
    QTest::newRow("color-computed-color-function: color(prophoto-rgb 100% 50% 20% / 60%)")
        << QStringLiteral("color(prophoto-rgb 100% 50% 20% / 60%)") << "FFA085" << 0.6;
    QTest::newRow("color-computed-color-function: color(prophoto-rgb 100% 0.5 20% / 0.6)")
        << QStringLiteral("color(prophoto-rgb 100% 0.5 20% / 0.6)") << "FFA085" << 0.6;
    QTest::newRow("color-computed-color-function: color(prophoto-rgb 1.00 50% 0.2 / 60%)")
        << QStringLiteral("color(prophoto-rgb 1.00 50% 0.2 / 60%)") << "FFA085" << 0.6;
    QTest::newRow("color-computed-color-function: color(prophoto-rgb 1.00 none 0.2 / none)")
        << QStringLiteral("color(prophoto-rgb 1.00 none 0.2 / none)") << "FF5475" << 0.0;
    QTest::newRow("color-computed-color-function: color(prophoto-rgb 100% none 20% / 30%)")
        << QStringLiteral("color(prophoto-rgb 100% none 20% / 30%)") << "FF5475" << 0.3;
    QTest::newRow("color-computed-color-function: color(prophoto-rgb 100% none 0.2 / 23.7%)")
        << QStringLiteral("color(prophoto-rgb 100% none 0.2 / 23.7%)") << "FF5475" << 0.237;
    QTest::newRow("color-computed-color-function: color(rec2020 1.00 0.50 0.200)")
        << QStringLiteral("color(rec2020 1.00 0.50 0.200)") << "FF855F" << 1.0;
    QTest::newRow("color-computed-color-function: color(rec2020 100% 50% 20%)")
        << QStringLiteral("color(rec2020 100% 50% 20%)") << "FF855F" << 1.0;
    QTest::newRow("color-computed-color-function: color(rec2020 100% 0.5 20%)")
        << QStringLiteral("color(rec2020 100% 0.5 20%)") << "FF855F" << 1.0;
    QTest::newRow("color-computed-color-function: color(rec2020 1.00 50% 0.2)")
        << QStringLiteral("color(rec2020 1.00 50% 0.2)") << "FF855F" << 1.0;
    QTest::newRow("color-computed-color-function: color(rec2020 1.00 none 0.2)")
        << QStringLiteral("color(rec2020 1.00 none 0.2)") << "FF4958" << 1.0;
    QTest::newRow("color-computed-color-function: color(rec2020 100% none 20%)")
        << QStringLiteral("color(rec2020 100% none 20%)") << "FF4958" << 1.0;
    QTest::newRow("color-computed-color-function: color(rec2020 100% none 0.2)")
        << QStringLiteral("color(rec2020 100% none 0.2)") << "FF4958" << 1.0;
    QTest::newRow("color-computed-color-function: color(rec2020 1.00 0.50 0.200 / 0.6)")
        << QStringLiteral("color(rec2020 1.00 0.50 0.200 / 0.6)") << "FF855F" << 0.6;
    QTest::newRow("color-computed-color-function: color(rec2020 100% 50% 20% / 60%)")
        << QStringLiteral("color(rec2020 100% 50% 20% / 60%)") << "FF855F" << 0.6;
    QTest::newRow("color-computed-color-function: color(rec2020 100% 0.5 20% / 0.6)")
        << QStringLiteral("color(rec2020 100% 0.5 20% / 0.6)") << "FF855F" << 0.6;
    QTest::newRow("color-computed-color-function: color(rec2020 1.00 50% 0.2 / 60%)")
        << QStringLiteral("color(rec2020 1.00 50% 0.2 / 60%)") << "FF855F" << 0.6;
    QTest::newRow("color-computed-color-function: color(rec2020 1.00 none 0.2 / none)")
        << QStringLiteral("color(rec2020 1.00 none 0.2 / none)") << "FF4958" << 0.0;
    QTest::newRow("color-computed-color-function: color(rec2020 100% none 20% / 30%)")
        << QStringLiteral("color(rec2020 100% none 20% / 30%)") << "FF4958" << 0.3;
    QTest::newRow("color-computed-color-function: color(rec2020 100% none 0.2 / 23.7%)")
        << QStringLiteral("color(rec2020 100% none 0.2 / 23.7%)") << "FF4958" << 0.237;
    // The same numbers in xyz-d50 give another code than in xyz-d65, FFA5B0 against FFABAF,
    // because the white points differ.
    QTest::newRow("color-computed-color-function: color(xyz-d50 1.00 0.50 0.200)")
        << QStringLiteral("color(xyz-d50 1.00 0.50 0.200)") << "FFA5B0" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz-d50 100% 50% 20%)")
        << QStringLiteral("color(xyz-d50 100% 50% 20%)") << "FFA5B0" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz-d50 100% 0.5 20%)")
        << QStringLiteral("color(xyz-d50 100% 0.5 20%)") << "FFA5B0" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz-d50 1.00 50% 0.2)")
        << QStringLiteral("color(xyz-d50 1.00 50% 0.2)") << "FFA5B0" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz-d50 1.00 none 0.2)")
        << QStringLiteral("color(xyz-d50 1.00 none 0.2)") << "890056" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz-d50 100% none 20%)")
        << QStringLiteral("color(xyz-d50 100% none 20%)") << "890056" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz-d50 100% none 0.2)")
        << QStringLiteral("color(xyz-d50 100% none 0.2)") << "890056" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz-d50 1.00 0.50 0.200 / 0.6)")
        << QStringLiteral("color(xyz-d50 1.00 0.50 0.200 / 0.6)") << "FFA5B0" << 0.6;
    QTest::newRow("color-computed-color-function: color(xyz-d50 100% 50% 20% / 60%)")
        << QStringLiteral("color(xyz-d50 100% 50% 20% / 60%)") << "FFA5B0" << 0.6;
    QTest::newRow("color-computed-color-function: color(xyz-d50 100% 0.5 20% / 0.6)")
        << QStringLiteral("color(xyz-d50 100% 0.5 20% / 0.6)") << "FFA5B0" << 0.6;
    QTest::newRow("color-computed-color-function: color(xyz-d50 1.00 50% 0.2 / 60%)")
        << QStringLiteral("color(xyz-d50 1.00 50% 0.2 / 60%)") << "FFA5B0" << 0.6;
    QTest::newRow("color-computed-color-function: color(xyz-d50 1.00 none 0.2 / none)")
        << QStringLiteral("color(xyz-d50 1.00 none 0.2 / none)") << "890056" << 0.0;
    QTest::newRow("color-computed-color-function: color(xyz-d50 100% none 20% / 30%)")
        << QStringLiteral("color(xyz-d50 100% none 20% / 30%)") << "890056" << 0.3;
    QTest::newRow("color-computed-color-function: color(xyz-d50 100% none 0.2 / 23.7%)")
        << QStringLiteral("color(xyz-d50 100% none 0.2 / 23.7%)") << "890056" << 0.237;
    QTest::newRow("color-computed-color-function: color(xyz-d65 1.00 0.50 0.200)")
        << QStringLiteral("color(xyz-d65 1.00 0.50 0.200)") << "FFABAF" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz-d65 100% 50% 20%)")
        << QStringLiteral("color(xyz-d65 100% 50% 20%)") << "FFABAF" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz-d65 100% 0.5 20%)")
        << QStringLiteral("color(xyz-d65 100% 0.5 20%)") << "FFABAF" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz-d65 1.00 50% 0.2)")
        << QStringLiteral("color(xyz-d65 1.00 50% 0.2)") << "FFABAF" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz-d65 1.00 none 0.2)")
        << QStringLiteral("color(xyz-d65 1.00 none 0.2)") << "A70064" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz-d65 100% none 20%)")
        << QStringLiteral("color(xyz-d65 100% none 20%)") << "A70064" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz-d65 100% none 0.2)")
        << QStringLiteral("color(xyz-d65 100% none 0.2)") << "A70064" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz-d65 1.00 0.50 0.200 / 0.6)")
        << QStringLiteral("color(xyz-d65 1.00 0.50 0.200 / 0.6)") << "FFABAF" << 0.6;
    QTest::newRow("color-computed-color-function: color(xyz-d65 100% 50% 20% / 60%)")
        << QStringLiteral("color(xyz-d65 100% 50% 20% / 60%)") << "FFABAF" << 0.6;
    QTest::newRow("color-computed-color-function: color(xyz-d65 100% 0.5 20% / 0.6)")
        << QStringLiteral("color(xyz-d65 100% 0.5 20% / 0.6)") << "FFABAF" << 0.6;
    QTest::newRow("color-computed-color-function: color(xyz-d65 1.00 50% 0.2 / 60%)")
        << QStringLiteral("color(xyz-d65 1.00 50% 0.2 / 60%)") << "FFABAF" << 0.6;
    QTest::newRow("color-computed-color-function: color(xyz-d65 1.00 none 0.2 / none)")
        << QStringLiteral("color(xyz-d65 1.00 none 0.2 / none)") << "A70064" << 0.0;
    QTest::newRow("color-computed-color-function: color(xyz-d65 100% none 20% / 30%)")
        << QStringLiteral("color(xyz-d65 100% none 20% / 30%)") << "A70064" << 0.3;
    QTest::newRow("color-computed-color-function: color(xyz-d65 100% none 0.2 / 23.7%)")
        << QStringLiteral("color(xyz-d65 100% none 0.2 / 23.7%)") << "A70064" << 0.237;
    // color(xyz ...) gives the codes of the xyz-d65 rows, row for row.
    QTest::newRow("color-computed-color-function: color(xyz 1.00 0.50 0.200)")
        << QStringLiteral("color(xyz 1.00 0.50 0.200)") << "FFABAF" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz 100% 50% 20%)")
        << QStringLiteral("color(xyz 100% 50% 20%)") << "FFABAF" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz 100% 0.5 20%)")
        << QStringLiteral("color(xyz 100% 0.5 20%)") << "FFABAF" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz 1.00 50% 0.2)")
        << QStringLiteral("color(xyz 1.00 50% 0.2)") << "FFABAF" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz 1.00 none 0.2)")
        << QStringLiteral("color(xyz 1.00 none 0.2)") << "A70064" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz 100% none 20%)")
        << QStringLiteral("color(xyz 100% none 20%)") << "A70064" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz 100% none 0.2)")
        << QStringLiteral("color(xyz 100% none 0.2)") << "A70064" << 1.0;
    QTest::newRow("color-computed-color-function: color(xyz 1.00 0.50 0.200 / 0.6)")
        << QStringLiteral("color(xyz 1.00 0.50 0.200 / 0.6)") << "FFABAF" << 0.6;
    QTest::newRow("color-computed-color-function: color(xyz 100% 50% 20% / 60%)")
        << QStringLiteral("color(xyz 100% 50% 20% / 60%)") << "FFABAF" << 0.6;
    QTest::newRow("color-computed-color-function: color(xyz 100% 0.5 20% / 0.6)")
        << QStringLiteral("color(xyz 100% 0.5 20% / 0.6)") << "FFABAF" << 0.6;
    QTest::newRow("color-computed-color-function: color(xyz 1.00 50% 0.2 / 60%)")
        << QStringLiteral("color(xyz 1.00 50% 0.2 / 60%)") << "FFABAF" << 0.6;
    QTest::newRow("color-computed-color-function: color(xyz 1.00 none 0.2 / none)")
        << QStringLiteral("color(xyz 1.00 none 0.2 / none)") << "A70064" << 0.0;
    QTest::newRow("color-computed-color-function: color(xyz 100% none 20% / 30%)")
        << QStringLiteral("color(xyz 100% none 20% / 30%)") << "A70064" << 0.3;
    QTest::newRow("color-computed-color-function: color(xyz 100% none 0.2 / 23.7%)")
        << QStringLiteral("color(xyz 100% none 0.2 / 23.7%)") << "A70064" << 0.237;
    // A comment before the name is skipped.
    QTest::newRow("color-computed-named-color: /**/transparent")
        << QStringLiteral("/**/transparent") << "000000" << 0.0;
    QTest::newRow("color-computed-named-color: transparent")
        << QStringLiteral("transparent") << "000000" << 0.0;
    // Blanks and a new line around the name are trimmed.
    QTest::newRow("color-computed-named-color:  transparent\n")
        << QStringLiteral(" transparent\n") << "000000" << 0.0;
    QTest::newRow("color-computed-named-color: TransParent")
        << QStringLiteral("TransParent") << "000000" << 0.0;
    QTest::newRow("color-computed-named-color: black")
        << QStringLiteral("black") << "000000" << 1.0;
    QTest::newRow("color-computed-named-color: white")
        << QStringLiteral("white") << "FFFFFF" << 1.0;
    QTest::newRow("color-computed-named-color: fuchsia")
        << QStringLiteral("fuchsia") << "FF00FF" << 1.0;
    QTest::newRow("color-computed-named-color: cyan") << QStringLiteral("cyan") << "00FFFF" << 1.0;
    QTest::newRow("color-computed-named-color: CyAn") << QStringLiteral("CyAn") << "00FFFF" << 1.0;
    QTest::newRow("color-computed: red") << QStringLiteral("red") << "FF0000" << 1.0;
    QTest::newRow("color-computed: magenta") << QStringLiteral("magenta") << "FF00FF" << 1.0;
    // #234 doubles each digit: 22 33 44.
    QTest::newRow("color-computed: #234") << QStringLiteral("#234") << "223344" << 1.0;
    QTest::newRow("color-computed: #FEDCBA") << QStringLiteral("#FEDCBA") << "FEDCBA" << 1.0;
    QTest::newRow("color-computed: rgb(2, 3, 4)")
        << QStringLiteral("rgb(2, 3, 4)") << "020304" << 1.0;
    QTest::newRow("color-computed: rgb(100%, 0%, 0%)")
        << QStringLiteral("rgb(100%, 0%, 0%)") << "FF0000" << 1.0;
    QTest::newRow("color-computed: rgba(2, 3, 4, 0.5)")
        << QStringLiteral("rgba(2, 3, 4, 0.5)") << "020304" << 0.5;
    QTest::newRow("color-computed: rgba(2, 3, 4, 50%)")
        << QStringLiteral("rgba(2, 3, 4, 50%)") << "020304" << 0.5;
    QTest::newRow("color-computed: hsl(120, 100%, 50%)")
        << QStringLiteral("hsl(120, 100%, 50%)") << "00FF00" << 1.0;
    QTest::newRow("color-computed: hsla(120, 100%, 50%, 0.25)")
        << QStringLiteral("hsla(120, 100%, 50%, 0.25)") << "00FF00" << 0.25;
    QTest::newRow("color-computed: rgb(-2, 3, 4)")
        << QStringLiteral("rgb(-2, 3, 4)") << "000304" << 1.0;
    // 300 clamps to 255; 100 is 64 and 200 is C8.
    QTest::newRow("color-computed: rgb(100, 200, 300)")
        << QStringLiteral("rgb(100, 200, 300)") << "64C8FF" << 1.0;
    // An rgb() comma alpha of -10 clamps to 0.
    QTest::newRow("color-computed: rgb(20, 10, 0, -10)")
        << QStringLiteral("rgb(20, 10, 0, -10)") << "140A00" << 0.0;
    // Each percentage over 100% clamps to 255.
    QTest::newRow("color-computed: rgb(100%, 200%, 300%)")
        << QStringLiteral("rgb(100%, 200%, 300%)") << "FFFFFF" << 1.0;
    QTest::newRow("color-computed: lab(0% 0 0)")
        << QStringLiteral("lab(0% 0 0)") << "000000" << 1.0;
    QTest::newRow("color-computed: lab(0% 0 0 / 1)")
        << QStringLiteral("lab(0% 0 0 / 1)") << "000000" << 1.0;
    QTest::newRow("color-computed: lab(0% 0 0 / 0.5)")
        << QStringLiteral("lab(0% 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-computed: lab(20% 0 10/0.5)")
        << QStringLiteral("lab(20% 0 10/0.5)") << "343022" << 0.5;
    QTest::newRow("color-computed: lab(20% 0 10/50%)")
        << QStringLiteral("lab(20% 0 10/50%)") << "343022" << 0.5;
    // Lightness 400% clamps to 100, the code of lab(400 0 10/50%).
    QTest::newRow("color-computed: lab(400% 0 10/50%)")
        << QStringLiteral("lab(400% 0 10/50%)") << "FFFFEB" << 0.5;
    QTest::newRow("color-computed: lab(50% -160 160)")
        << QStringLiteral("lab(50% -160 160)") << "008611" << 1.0;
    QTest::newRow("color-computed: lab(50% -200 200)")
        << QStringLiteral("lab(50% -200 200)") << "328000" << 1.0;
    QTest::newRow("color-computed: lab(0% 0 0 / -10%)")
        << QStringLiteral("lab(0% 0 0 / -10%)") << "000000" << 0.0;
    QTest::newRow("color-computed: lab(0% 0 0 / 110%)")
        << QStringLiteral("lab(0% 0 0 / 110%)") << "000000" << 1.0;
    QTest::newRow("color-computed: lab(0% 0 0 / 300%)")
        << QStringLiteral("lab(0% 0 0 / 300%)") << "000000" << 1.0;
    QTest::newRow("color-computed: lab(-40% 0 0)")
        << QStringLiteral("lab(-40% 0 0)") << "000000" << 1.0;
    QTest::newRow("color-computed: lab(50% -20 0)")
        << QStringLiteral("lab(50% -20 0)") << "4D8176" << 1.0;
    QTest::newRow("color-computed: lab(50% 0 -20)")
        << QStringLiteral("lab(50% 0 -20)") << "687899" << 1.0;
    QTest::newRow("color-computed: oklab(0% 0 0)")
        << QStringLiteral("oklab(0% 0 0)") << "000000" << 1.0;
    QTest::newRow("color-computed: oklab(0% 0 0 / 1)")
        << QStringLiteral("oklab(0% 0 0 / 1)") << "000000" << 1.0;
    QTest::newRow("color-computed: oklab(0% 0 0 / 0.5)")
        << QStringLiteral("oklab(0% 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-computed: oklab(20% 0 10/0.5)")
        << QStringLiteral("oklab(20% 0 10/0.5)") << "201400" << 0.5;
    QTest::newRow("color-computed: oklab(20% 0 10/50%)")
        << QStringLiteral("oklab(20% 0 10/50%)") << "201400" << 0.5;
    QTest::newRow("color-computed: oklab(400% 0 10/50%)")
        << QStringLiteral("oklab(400% 0 10/50%)") << "FFFFFF" << 0.5;
    // In oklab(), a and b are not clamped on reading; -160 and 160 give the same mapped code as
    // -1.6 and 1.6.
    QTest::newRow("color-computed: oklab(50% -160 160)")
        << QStringLiteral("oklab(50% -160 160)") << "307600" << 1.0;
    QTest::newRow("color-computed: oklab(50% -200 200)")
        << QStringLiteral("oklab(50% -200 200)") << "307600" << 1.0;
    QTest::newRow("color-computed: oklab(0% 0 0 / -10%)")
        << QStringLiteral("oklab(0% 0 0 / -10%)") << "000000" << 0.0;
    QTest::newRow("color-computed: oklab(0% 0 0 / 110%)")
        << QStringLiteral("oklab(0% 0 0 / 110%)") << "000000" << 1.0;
    QTest::newRow("color-computed: oklab(0% 0 0 / 300%)")
        << QStringLiteral("oklab(0% 0 0 / 300%)") << "000000" << 1.0;
    QTest::newRow("color-computed: oklab(-40% 0 0)")
        << QStringLiteral("oklab(-40% 0 0)") << "000000" << 1.0;
    QTest::newRow("color-computed: oklab(50% -20 0)")
        << QStringLiteral("oklab(50% -20 0)") << "007766" << 1.0;
    QTest::newRow("color-computed: oklab(50% 0 -20)")
        << QStringLiteral("oklab(50% 0 -20)") << "3425FF" << 1.0;
    QTest::newRow("color-computed: lch(0% 0 0deg)")
        << QStringLiteral("lch(0% 0 0deg)") << "000000" << 1.0;
    QTest::newRow("color-computed: lch(0% 0 0deg / 1)")
        << QStringLiteral("lch(0% 0 0deg / 1)") << "000000" << 1.0;
    QTest::newRow("color-computed: lch(0% 0 0deg / 0.5)")
        << QStringLiteral("lch(0% 0 0deg / 0.5)") << "000000" << 0.5;
    // Lightness 100% is white even at chroma 230.
    QTest::newRow("color-computed: lch(100% 230 0deg / 0.5)")
        << QStringLiteral("lch(100% 230 0deg / 0.5)") << "FFFFFF" << 0.5;
    QTest::newRow("color-computed: lch(20% 50 20deg/0.5)")
        << QStringLiteral("lch(20% 50 20deg/0.5)") << "6B001B" << 0.5;
    QTest::newRow("color-computed: lch(20% 50 20deg/50%)")
        << QStringLiteral("lch(20% 50 20deg/50%)") << "6B001B" << 0.5;
    QTest::newRow("color-computed: lch(10% 20 20deg / -10%)")
        << QStringLiteral("lch(10% 20 20deg / -10%)") << "330F13" << 0.0;
    QTest::newRow("color-computed: lch(10% 20 20deg / 110%)")
        << QStringLiteral("lch(10% 20 20deg / 110%)") << "330F13" << 1.0;
    QTest::newRow("color-computed: lch(10% 20 1.28rad)")
        << QStringLiteral("lch(10% 20 1.28rad)") << "281800" << 1.0;
    QTest::newRow("color-computed: lch(10% 20 380deg)")
        << QStringLiteral("lch(10% 20 380deg)") << "330F13" << 1.0;
    QTest::newRow("color-computed: lch(10% 20 -340deg)")
        << QStringLiteral("lch(10% 20 -340deg)") << "330F13" << 1.0;
    QTest::newRow("color-computed: lch(10% 20 740deg)")
        << QStringLiteral("lch(10% 20 740deg)") << "330F13" << 1.0;
    QTest::newRow("color-computed: lch(10% 20 -700deg)")
        << QStringLiteral("lch(10% 20 -700deg)") << "330F13" << 1.0;
    QTest::newRow("color-computed: lch(-40% 0 0)")
        << QStringLiteral("lch(-40% 0 0)") << "000000" << 1.0;
    QTest::newRow("color-computed: lch(20% -20 0)")
        << QStringLiteral("lch(20% -20 0)") << "303030" << 1.0;
    QTest::newRow("color-computed: lch(0% 0 0 / 0.5)")
        << QStringLiteral("lch(0% 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-computed: lch(10% 20 20 / 110%)")
        << QStringLiteral("lch(10% 20 20 / 110%)") << "330F13" << 1.0;
    QTest::newRow("color-computed: lch(10% 20 -700)")
        << QStringLiteral("lch(10% 20 -700)") << "330F13" << 1.0;
    QTest::newRow("color-computed: oklch(0% 0 0deg)")
        << QStringLiteral("oklch(0% 0 0deg)") << "000000" << 1.0;
    QTest::newRow("color-computed: oklch(0% 0 0deg / 1)")
        << QStringLiteral("oklch(0% 0 0deg / 1)") << "000000" << 1.0;
    QTest::newRow("color-computed: oklch(0% 0 0deg / 0.5)")
        << QStringLiteral("oklch(0% 0 0deg / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-computed: oklch(100% 230 0deg / 0.5)")
        << QStringLiteral("oklch(100% 230 0deg / 0.5)") << "FFFFFF" << 0.5;
    QTest::newRow("color-computed: oklch(20% 50 20deg/0.5)")
        << QStringLiteral("oklch(20% 50 20deg/0.5)") << "370003" << 0.5;
    QTest::newRow("color-computed: oklch(20% 50 20deg/50%)")
        << QStringLiteral("oklch(20% 50 20deg/50%)") << "370003" << 0.5;
    QTest::newRow("color-computed: oklch(10% 20 20deg / -10%)")
        << QStringLiteral("oklch(10% 20 20deg / -10%)") << "110000" << 0.0;
    QTest::newRow("color-computed: oklch(10% 20 20deg / 110%)")
        << QStringLiteral("oklch(10% 20 20deg / 110%)") << "110000" << 1.0;
    QTest::newRow("color-computed: oklch(10% 20 1.28rad)")
        << QStringLiteral("oklch(10% 20 1.28rad)") << "0A0200" << 1.0;
    QTest::newRow("color-computed: oklch(10% 20 380deg)")
        << QStringLiteral("oklch(10% 20 380deg)") << "110000" << 1.0;
    QTest::newRow("color-computed: oklch(10% 20 -340deg)")
        << QStringLiteral("oklch(10% 20 -340deg)") << "110000" << 1.0;
    QTest::newRow("color-computed: oklch(10% 20 740deg)")
        << QStringLiteral("oklch(10% 20 740deg)") << "110000" << 1.0;
    QTest::newRow("color-computed: oklch(10% 20 -700deg)")
        << QStringLiteral("oklch(10% 20 -700deg)") << "110000" << 1.0;
    QTest::newRow("color-computed: oklch(-40% 0 0)")
        << QStringLiteral("oklch(-40% 0 0)") << "000000" << 1.0;
    // Negative chroma clamps to 0, the grey of oklch lightness 0.2.
    QTest::newRow("color-computed: oklch(20% -20 0)")
        << QStringLiteral("oklch(20% -20 0)") << "161616" << 1.0;
    QTest::newRow("color-computed: oklch(0% 0 0 / 0.5)")
        << QStringLiteral("oklch(0% 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-computed: oklch(10% 20 20 / 110%)")
        << QStringLiteral("oklch(10% 20 20 / 110%)") << "110000" << 1.0;
    QTest::newRow("color-computed: oklch(10% 20 -700)")
        << QStringLiteral("oklch(10% 20 -700)") << "110000" << 1.0;
}

// Runs each web-platform-tests row through the same four checks as cssNotations.
void tst_misc::webPlatformParsingCases() {
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(double, alpha);
    expectReading(text, code, alpha);
}

void tst_misc::copiedNotations_data() {
    // Rows for the four notations a color is copied in: #RRGGBB, rgb() with comma-separated whole
    // numbers, hsl() with whole degrees and percents, and oklch().
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("oklch"); // from Color.js 0.7.1, rounded as the copy rounds

    // Lightness (0 + 255) / 2 / 255 is 50%, saturation 100%, and the hue 240 + 60 × (0 - 128) /
    // 255 = 209.88 rounds to 210.
    QTest::newRow("0080FF") << rgb(0, 128, 255) << "#0080FF"
                            << "rgb(0, 128, 255)"
                            << "hsl(210, 100%, 50%)"
                            << "oklch(61.52% 0.2108 256.1)";
    // A grey has no hue, written as 0, and zero saturation.
    QTest::newRow("white") << clWhite << "#FFFFFF"
                           << "rgb(255, 255, 255)"
                           << "hsl(0, 0%, 100%)"
                           << "oklch(100% 0 0)";
    QTest::newRow("black") << clBlack << "#000000"
                           << "rgb(0, 0, 0)"
                           << "hsl(0, 0%, 0%)"
                           << "oklch(0% 0 0)";
    // The hue 360 - 60 / 255 = 359.76 rounds to 360, which the writer shows as 0.
    QTest::newRow("hue just under 360") << rgb(255, 0, 1) << "#FF0001"
                                        << "rgb(255, 0, 1)"
                                        << "hsl(0, 100%, 50%)"
                                        << "oklch(62.8% 0.2576 29.18)";
    // The hue 240 + 60 × (10 - 80) / 80 = 187.5 rounds up to 188; saturation is 80 / 100 = 80% and
    // lightness 50 / 255 = 19.6%, rounding to 20%.
    QTest::newRow("dark teal") << rgb(10, 80, 90) << "#0A505A"
                               << "rgb(10, 80, 90)"
                               << "hsl(188, 80%, 20%)"
                               << "oklch(39.66% 0.065 210)";
}

void tst_misc::copiedNotations() {
    QFETCH(TColor, color);
    QFETCH(QString, hex);
    QFETCH(QString, rgb);
    QFETCH(QString, hsl);
    QFETCH(QString, oklch);
    // Each writer's text must match the row exactly, digits, spacing and case included.
    QCOMPARE(QString::fromStdU32String(ColorToCssHex(color)), hex);
    QCOMPARE(QString::fromStdU32String(ColorToCssRgb(color)), rgb);
    QCOMPARE(QString::fromStdU32String(ColorToCssHsl(color)), hsl);
    QCOMPARE(QString::fromStdU32String(ColorToCssOklch(color)), oklch);
    // What is copied pastes back to the same color, give or take hsl's rounding.
    QCOMPARE(CssColorToColor(ColorToCssHex(color)), std::optional<TColor>(color));
    QCOMPARE(CssColorToColor(ColorToCssRgb(color)), std::optional<TColor>(color));
    QCOMPARE(CssColorToColor(ColorToCssOklch(color)), std::optional<TColor>(color));
    // hsl() keeps whole degrees and percents, so reading it back may move a channel by a few
    // steps; up to 3 is allowed per channel. The dereference relies on the hsl text reading at
    // all.
    const TColor back = *CssColorToColor(ColorToCssHsl(color));
    QVERIFY(qAbs(GetRValue(back) - GetRValue(color)) <= 3);
    QVERIFY(qAbs(GetGValue(back) - GetGValue(color)) <= 3);
    QVERIFY(qAbs(GetBValue(back) - GetBValue(color)) <= 3);
}

// Each notation of the table as Color.js 0.7.1 converts the color, written to the decimals the
// writer starts from (tests/reference/css-color/copied.mjs); hwb() takes a decimal more where whole
// degrees and percents read back as another code.
void tst_misc::notationsWriteAsColorJs_data() {
    // Each row names a notation as FindColorNotation knows it, a color, and the exact text that
    // notation's writer must give.
    QTest::addColumn<QString>("notation");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("written");

    QTest::newRow("hex-lower: 0080FF") << "hex-lower" << rgb(0, 128, 255) << "#0080ff";
    QTest::newRow("hex-lower: 0A505A") << "hex-lower" << rgb(10, 80, 90) << "#0a505a";
    // The hue 209.88 rounds to 210, and hwb(210 0% 0%) reads back as 0080FF, green 0.5 × 255 =
    // 127.5 → 128, so whole numbers suffice.
    QTest::newRow("hwb: 0080FF") << "hwb" << rgb(0, 128, 255) << "hwb(210 0% 0%)";
    QTest::newRow("lab: 0080FF") << "lab" << rgb(0, 128, 255) << "lab(53.53 8.67 -72.56)";
    QTest::newRow("lch: 0080FF") << "lch" << rgb(0, 128, 255) << "lch(53.53 73.08 276.81)";
    QTest::newRow("oklab: 0080FF")
        << "oklab" << rgb(0, 128, 255) << "oklab(61.52% -0.0506 -0.2046)";
    QTest::newRow("oklch: 0080FF") << "oklch" << rgb(0, 128, 255) << "oklch(61.52% 0.2108 256.1)";
    QTest::newRow("display-p3: 0080FF")
        << "display-p3" << rgb(0, 128, 255) << "color(display-p3 0.216 0.494 0.967)";
    // The hue 360 - 60 × 10 / 18 = 326.67 rounds to 327; whiteness 0 and blackness 1 - 18 / 255 =
    // 92.9% rounds to 93%.
    QTest::newRow("hwb: 12000A") << "hwb" << rgb(18, 0, 10) << "hwb(327 0% 93%)";
    QTest::newRow("lab: 12000A") << "lab" << rgb(18, 0, 10) << "lab(1.38 6.45 -1.87)";
    QTest::newRow("lch: 12000A") << "lch" << rgb(18, 0, 10) << "lch(1.38 6.71 343.85)";
    QTest::newRow("oklab: 12000A") << "oklab" << rgb(18, 0, 10) << "oklab(12.15% 0.0499 -0.0137)";
    QTest::newRow("oklch: 12000A") << "oklch" << rgb(18, 0, 10) << "oklch(12.15% 0.0518 344.68)";
    QTest::newRow("display-p3: 12000A")
        << "display-p3" << rgb(18, 0, 10) << "color(display-p3 0.061 0.003 0.037)";
    // White has no hue and is written with 0; whiteness is 100%.
    QTest::newRow("hwb: FFFFFF") << "hwb" << rgb(255, 255, 255) << "hwb(0 100% 0%)";
    QTest::newRow("lab: FFFFFF") << "lab" << rgb(255, 255, 255) << "lab(100 0 0)";
    QTest::newRow("lch: FFFFFF") << "lch" << rgb(255, 255, 255) << "lch(100 0 0)";
    QTest::newRow("oklab: FFFFFF") << "oklab" << rgb(255, 255, 255) << "oklab(100% 0 0)";
    QTest::newRow("oklch: FFFFFF") << "oklch" << rgb(255, 255, 255) << "oklch(100% 0 0)";
    // The rows show trailing zeros dropped: white is 1 1 1, and 0.25 stands beside three-decimal
    // values in the 336699 row.
    QTest::newRow("display-p3: FFFFFF")
        << "display-p3" << rgb(255, 255, 255) << "color(display-p3 1 1 1)";
    QTest::newRow("hwb: 000000") << "hwb" << rgb(0, 0, 0) << "hwb(0 0% 100%)";
    QTest::newRow("lab: 000000") << "lab" << rgb(0, 0, 0) << "lab(0 0 0)";
    QTest::newRow("lch: 000000") << "lch" << rgb(0, 0, 0) << "lch(0 0 0)";
    QTest::newRow("oklab: 000000") << "oklab" << rgb(0, 0, 0) << "oklab(0% 0 0)";
    QTest::newRow("oklch: 000000") << "oklch" << rgb(0, 0, 0) << "oklch(0% 0 0)";
    QTest::newRow("display-p3: 000000")
        << "display-p3" << rgb(0, 0, 0) << "color(display-p3 0 0 0)";
    // The hue 359.76 takes one decimal, 359.8: the whole 360 would come round to 0 and read back
    // as FF0000, not FF0001.
    QTest::newRow("hwb: FF0001") << "hwb" << rgb(255, 0, 1) << "hwb(359.8 0% 0%)";
    QTest::newRow("lab: FF0001") << "lab" << rgb(255, 0, 1) << "lab(54.29 80.81 69.63)";
    QTest::newRow("lch: FF0001") << "lch" << rgb(255, 0, 1) << "lch(54.29 106.67 40.75)";
    QTest::newRow("oklab: FF0001") << "oklab" << rgb(255, 0, 1) << "oklab(62.8% 0.225 0.1256)";
    QTest::newRow("oklch: FF0001") << "oklch" << rgb(255, 0, 1) << "oklch(62.8% 0.2576 29.18)";
    QTest::newRow("display-p3: FF0001")
        << "display-p3" << rgb(255, 0, 1) << "color(display-p3 0.917 0.2 0.14)";
    // 10 / 255 = 3.92% and 1 - 90 / 255 = 64.7%; whole degrees and percents would read back as
    // another code, so each takes one decimal.
    QTest::newRow("hwb: 0A505A") << "hwb" << rgb(10, 80, 90) << "hwb(187.5 3.9% 64.7%)";
    QTest::newRow("lab: 0A505A") << "lab" << rgb(10, 80, 90) << "lab(30.49 -17.95 -12.04)";
    QTest::newRow("lch: 0A505A") << "lch" << rgb(10, 80, 90) << "lch(30.49 21.62 213.86)";
    QTest::newRow("oklab: 0A505A") << "oklab" << rgb(10, 80, 90) << "oklab(39.66% -0.0563 -0.0325)";
    QTest::newRow("oklch: 0A505A") << "oklch" << rgb(10, 80, 90) << "oklch(39.66% 0.065 210)";
    QTest::newRow("display-p3: 0A505A")
        << "display-p3" << rgb(10, 80, 90) << "color(display-p3 0.137 0.309 0.347)";
    // The hue 240 + 60 × (51 - 102) / 102 = 210, whiteness 51 / 255 = 20%, blackness 1 - 153 / 255
    // = 40%, all whole.
    QTest::newRow("hwb: 336699") << "hwb" << rgb(51, 102, 153) << "hwb(210 20% 40%)";
    QTest::newRow("lab: 336699") << "lab" << rgb(51, 102, 153) << "lab(41.52 -4.57 -33.49)";
    QTest::newRow("lch: 336699") << "lch" << rgb(51, 102, 153) << "lch(41.52 33.8 262.23)";
    QTest::newRow("oklab: 336699") << "oklab" << rgb(51, 102, 153) << "oklab(49.93% -0.033 -0.093)";
    QTest::newRow("oklch: 336699") << "oklch" << rgb(51, 102, 153) << "oklch(49.93% 0.0987 250.43)";
    QTest::newRow("display-p3: 336699")
        << "display-p3" << rgb(51, 102, 153) << "color(display-p3 0.25 0.395 0.584)";
}

void tst_misc::notationsWriteAsColorJs() {
    QFETCH(QString, notation);
    QFETCH(TColor, color);
    QFETCH(QString, written);
    // Looks the notation up by name; a null result fails the row before write is called on it.
    const Notation* found = FindColorNotation(notation.toStdString());
    QVERIFY(found);
    QCOMPARE(QString::fromStdU32String(found->write(color)), written);
}

// Every code written in each notation that keeps it exactly (all but hsl(), whose whole
// percents lose some) reads back as the very same code.
void tst_misc::everyCodeReadsBackFromItsNotation_data() {
    QTest::addColumn<QString>("notation");
    // One row per notation in ColorNotations() except code and hsl, so a notation added to that
    // list is covered without a new row here.
    for (const Notation& notation : ColorNotations()) {
        const std::string_view name = notation.name;
        // The names are compared as string_view so the literals compare by content, not by
        // pointer.
        if (name != "code" && name != "hsl")
            QTest::newRow(notation.name) << QString::fromLatin1(notation.name);
    }
}

void tst_misc::everyCodeReadsBackFromItsNotation() {
    QFETCH(QString, notation);
    const Notation* found = FindColorNotation(notation.toStdString());
    QVERIFY(found);
    // Every 61st code; all 16.7 million with TESSARO_WHOLE_CUBE set (the whole_cube test, in
    // the release build). Shared between the machine's cores; the lowest code that reads back
    // otherwise is reported.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    // step is one thread's stride: with T threads and every 61st code, thread t starts at 61t and
    // adds 61T, so together they visit 0, 61, 122 and so on, 275,037 codes up to 16,777,196. With
    // the variable set, thread t starts at t and adds T, covering every code.
    const unsigned step = threads * (qEnvironmentVariableIsSet("TESSARO_WHOLE_CUBE") ? 1 : 61);
    // 0x1000000 is one past the largest code and means no failure yet; the value only ever falls,
    // to the lowest failing code found.
    std::atomic<TColor> firstWrong{0x1000000};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // A thread stops once its next code is not below firstWrong, since a higher failure
            // could never be the one reported; each thread walks upward, so its own first failure
            // is its lowest.
            for (TColor color = t * (step / threads); color <= 0xFFFFFF && color < firstWrong;
                 color += step)
                if (CssColorToColor(found->write(color)) != std::optional<TColor>(color)) {
                    // Lowers firstWrong to this code unless another thread already holds a lower
                    // one. compare_exchange_weak reloads seen whenever it fails, spurious failures
                    // included, so the loop retries until it stores color or finds seen no higher.
                    TColor seen = firstWrong;
                    while (color < seen && !firstWrong.compare_exchange_weak(seen, color)) {
                    }
                }
        });
    // All threads are joined before firstWrong is read, so its value is final and the reported
    // code is the lowest sampled code that fails.
    for (std::thread& worker : workers)
        worker.join();
    // The message shows the failing code and the text its notation wrote, written again here
    // outside the threads.
    if (firstWrong <= 0xFFFFFF)
        QFAIL(qPrintable(QStringLiteral("%1 written as %2 reads back otherwise")
                             .arg(QString::fromStdU32String(ColorToHtml(firstWrong)),
                                  QString::fromStdU32String(found->write(firstWrong)))));
}

// The name a person would give a color, as a screen reader says it beside the code. (The
// dialog's 48 basic colors are named in tst_colordialog, as their swatches are read.)
void tst_misc::colorNames_data() {
    // Rows for ColorName: a color and the lower-case English name expected for it.
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("name");

    QTest::newRow("white") << clWhite << "white";
    QTest::newRow("black") << clBlack << "black";
    QTest::newRow("808080") << rgb(128, 128, 128) << "gray";
    QTest::newRow("C0C0C0") << rgb(192, 192, 192) << "light gray";
    QTest::newRow("404040") << rgb(64, 64, 64) << "dark gray";
    // Greys near black and near white take those names.
    QTest::newRow("nearly black") << rgb(10, 10, 10) << "black";
    // 248, 248, 255 leans only slightly blue and still counts as white.
    QTest::newRow("a faint tint is white") << rgb(248, 248, 255) << "white";
    QTest::newRow("red") << rgb(255, 0, 0) << "red";
    QTest::newRow("green") << rgb(0, 255, 0) << "green";
    QTest::newRow("blue") << rgb(0, 0, 255) << "blue";
    QTest::newRow("yellow") << rgb(255, 255, 0) << "yellow";
    QTest::newRow("cyan") << rgb(0, 255, 255) << "cyan";
    QTest::newRow("magenta") << rgb(255, 0, 255) << "magenta";
    QTest::newRow("maroon") << rgb(128, 0, 0) << "maroon";
    QTest::newRow("navy") << rgb(0, 0, 128) << "navy";
    QTest::newRow("olive") << rgb(128, 128, 0) << "olive";
    QTest::newRow("teal") << rgb(0, 128, 128) << "teal";
    QTest::newRow("purple") << rgb(128, 0, 128) << "purple";
    QTest::newRow("dark green") << rgb(0, 128, 0) << "dark green";
    QTest::newRow("FFA500") << rgb(255, 165, 0) << "orange";
    QTest::newRow("FFC0CB") << rgb(255, 192, 203) << "pink";
    // Names are broad families: hot pink is pink like the lighter pink above it.
    QTest::newRow("hot pink") << rgb(255, 105, 180) << "pink";
    QTest::newRow("saddle brown") << rgb(139, 69, 19) << "brown";
    QTest::newRow("dark brown") << rgb(80, 50, 20) << "dark brown";
    QTest::newRow("tan") << rgb(210, 180, 140) << "tan";
    QTest::newRow("beige") << rgb(245, 245, 220) << "beige";
    QTest::newRow("indigo") << rgb(75, 0, 130) << "indigo";
    // 336699 is a muted blue, yet it is named blue, not grey.
    QTest::newRow("steel blue 336699") << rgb(0x33, 0x66, 0x99) << "blue";
    // Slate gray's slight blue lean gives a grayish name rather than gray or blue alone.
    QTest::newRow("slate gray") << rgb(112, 128, 144) << "grayish blue";
    QTest::newRow("dull green") << rgb(0x6D, 0x8A, 0x6D) << "grayish green";
    // A very dark blue is named navy.
    QTest::newRow("very dark blue") << rgb(0x0C, 0x22, 0x38) << "navy";
    // Named after its own hue even where a grey or another hue is nearer in plain distance.
    QTest::newRow("a pale blue is no grey") << rgb(0xAD, 0xD8, 0xE6) << "sky blue";
    QTest::newRow("sky blue is no grey") << rgb(0x87, 0xCE, 0xEB) << "sky blue";
    QTest::newRow("sea green is no olive") << rgb(0x2E, 0x8B, 0x57) << "dark green";
    QTest::newRow("firebrick is no brown") << rgb(0xB2, 0x22, 0x22) << "dark red";
    QTest::newRow("deep pink is no red") << rgb(0xFF, 0x14, 0x93) << "pink";
    // The hue 359.76 sits next to 0 on the circle, so the color is red.
    QTest::newRow("a hue just under 360 is red") << rgb(255, 0, 1) << "red";
    // Only the three low bytes are read: the low byte 0xFF is red, and the top byte 0xFF plays no
    // part.
    QTest::newRow("bits above blue ignored") << TColor(0xFF0000FF) << "red";
}

void tst_misc::colorNames() {
    QFETCH(TColor, color);
    QFETCH(QString, name);
    // ColorName returns a string_view, so the next line passes its size to fromLatin1 and does not
    // rely on a terminator.
    const std::string_view named = ColorName(color);
    QCOMPARE(QString::fromLatin1(named.data(), qsizetype(named.size())), name);
}

// Every color has a name: greys are named as greys, and a strong color never is.
void tst_misc::everyColorHasAPlainName() {
    // The seven names a grey may take; a pure grey must get one of them.
    const QStringList greys{"black",      "very dark gray",  "dark gray", "gray",
                            "light gray", "very light gray", "white"};
    // Channels 0, 15, ..., 255 give 18 values each, 5,832 colors; 255 is a multiple of 15, so
    // every corner of the cube is tried.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const std::string_view named = ColorName(rgb(r, g, b));
                const QString name = QString::fromLatin1(named.data(), qsizetype(named.size()));
                // spread is the highest channel minus the lowest: 0 for a pure grey, 255 for a
                // full primary such as 255, 0, 0.
                const int spread = qMax(r, qMax(g, b)) - qMin(r, qMin(g, b));
                const auto where = [&] {
                    return qPrintable(
                        QStringLiteral("%1 %2 %3 is \"%4\"").arg(r).arg(g).arg(b).arg(name));
                };
                // No color may be left without a name.
                QVERIFY2(!name.isEmpty(), where());
                // Only exact greys are held to grey names; near greys may take a tinted name such
                // as grayish blue.
                if (spread == 0)
                    QVERIFY2(greys.contains(name), where());
                // A spread of 128 or more, half the channel range, must not be called any kind of
                // gray.
                if (spread >= 128)
                    QVERIFY2(!name.contains(QLatin1String("gray")), where());
            }
}

// Builds main() without creating a QApplication, which no test here needs.
QTEST_APPLESS_MAIN(tst_misc)
#include "tst_misc.moc"
