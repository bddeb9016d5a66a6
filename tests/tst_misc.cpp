#include "colornames.h"
#include "csscolor.h"
#include "misc.h"
#include "pastedcode.h"

#include <QTest>

namespace {

TColor rgb(int r, int g, int b) {
    return RGB(r, g, b);
}

std::u32string lower(std::u32string text) {
    for (char32_t& c : text)
        if (c >= U'A' && c <= U'Z')
            c += U'a' - U'A';
    return text;
}

} // namespace

Q_DECLARE_METATYPE(std::u32string)
Q_DECLARE_METATYPE(TColor)

class tst_misc : public QObject {
    Q_OBJECT

private slots:
    void hexToInt_data();
    void hexToInt();
    void colorToHtml_data();
    void colorToHtml();
    void htmlToColor_data();
    void htmlToColor();
    void everyColorSurvivesTheRoundTrip();
    void pastedTextReadsOneCssColor_data();
    void pastedTextReadsOneCssColor();
    void copiedNotations_data();
    void copiedNotations();
    void colorNames_data();
    void colorNames();
    void everyColorHasAPlainName();
};

void tst_misc::hexToInt_data() {
    QTest::addColumn<std::u32string>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("byte") << std::u32string(U"$FF") << 255;
    QTest::newRow("lower case") << std::u32string(U"$a0") << 160;
    QTest::newRow("leading zero") << std::u32string(U"$0A") << 10;
    QTest::newRow("bad first character") << std::u32string(U"$G0") << 0;
    QTest::newRow("bad second character keeps the first digit") << std::u32string(U"$1Z") << 1;
    QTest::newRow("blank is not skipped") << std::u32string(U"$ F") << 0;
    QTest::newRow("marker alone") << std::u32string(U"$") << 0;
    QTest::newRow("empty") << std::u32string() << 0;
    QTest::newRow("no marker") << std::u32string(U"FF") << 255;
    QTest::newRow("second marker stops") << std::u32string(U"$$1") << 0;
    QTest::newRow("largest positive") << std::u32string(U"$7FFFFFFF") << 0x7FFFFFFF;
    QTest::newRow("all bits wrap to -1") << std::u32string(U"$FFFFFFFF") << -1;
    QTest::newRow("long number keeps low 32 bits") << std::u32string(U"$123456789") << 0x23456789;
    QTest::newRow("very long number") << (U"$" + std::u32string(200, U'F')) << -1;
    QTest::newRow("fullwidth digit") << std::u32string(U"$\uFF11") << 0;
    QTest::newRow("arabic-indic digit") << std::u32string(U"$\u0661") << 0;
    // U+0141 truncated to a byte would read as 'A'.
    QTest::newRow("no truncation to a byte") << std::u32string(U"$\u0141") << 0;
    QTest::newRow("character outside the BMP") << std::u32string(U"$\U0001F600F") << 0;
}

void tst_misc::hexToInt() {
    QFETCH(std::u32string, text);
    QFETCH(int, value);
    QCOMPARE(HexToInt(text), value);
}

void tst_misc::colorToHtml_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<std::u32string>("code");

    QTest::newRow("white") << clWhite << std::u32string(U"FFFFFF");
    QTest::newRow("black") << clBlack << std::u32string(U"000000");
    QTest::newRow("red comes first") << rgb(255, 0, 0) << std::u32string(U"FF0000");
    QTest::newRow("blue comes last") << clBlue << std::u32string(U"0000FF");
    QTest::newRow("leading zeros, upper case") << rgb(10, 11, 12) << std::u32string(U"0A0B0C");
    QTest::newRow("high byte ignored") << TColor(0xFF123456) << std::u32string(U"563412");
    QTest::newRow("system color gives its low bytes") << clBtnFace << std::u32string(U"0F0000");
}

void tst_misc::colorToHtml() {
    QFETCH(TColor, color);
    QFETCH(std::u32string, code);
    QCOMPARE(ColorToHtml(color), code);
}

void tst_misc::htmlToColor_data() {
    QTest::addColumn<std::u32string>("text");
    QTest::addColumn<TColor>("color");

    QTest::newRow("upper case") << std::u32string(U"0080FF") << rgb(0, 128, 255);
    QTest::newRow("lower case") << std::u32string(U"0080ff") << rgb(0, 128, 255);
    QTest::newRow("bad first character of a pair") << std::u32string(U"G0A0B0") << rgb(0, 160, 176);
    QTest::newRow("partial pairs") << std::u32string(U"1Z2 3x") << rgb(1, 2, 3);
    QTest::newRow("leading blank is not skipped") << std::u32string(U" FFFFF") << rgb(0, 255, 255);
    QTest::newRow("pasted text with blank") << std::u32string(U"12 4AZ") << rgb(18, 0, 10);
    QTest::newRow("empty reads no pair") << std::u32string() << clBlack;
    QTest::newRow("one character") << std::u32string(U"F") << rgb(15, 0, 0);
    QTest::newRow("three characters") << std::u32string(U"FFF") << rgb(255, 15, 0);
    QTest::newRow("fullwidth digits") << std::u32string(U"\uFF26\uFF26FFFF") << rgb(0, 255, 255);
    QTest::newRow("no truncation to a byte")
        << std::u32string(U"\u0141\u0141FFFF") << rgb(0, 255, 255);
    // A character outside the BMP is one character, so the pairs stay aligned.
    QTest::newRow("emoji is one character")
        << std::u32string(U"\U0001F600FFFFF") << rgb(0, 255, 255);
}

void tst_misc::htmlToColor() {
    QFETCH(std::u32string, text);
    QFETCH(TColor, color);
    QCOMPARE(HtmlToColor(text), color);
}

void tst_misc::everyColorSurvivesTheRoundTrip() {
    // Every plain RGB value, and with it every six-digit code in upper and in lower case.
    for (TColor color = 0; color <= 0xFFFFFF; ++color) {
        const std::u32string code = ColorToHtml(color);
        if (HtmlToColor(code) != color || HtmlToColor(lower(code)) != color)
            QFAIL(qPrintable(QString("round trip fails for %1").arg(color, 6, 16, QChar('0'))));
    }
}

void tst_misc::pastedTextReadsOneCssColor_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("code"); // empty: not one color, so it enters as plain text

    // The code as it is most often copied.
    QTest::newRow("RRGGBB") << "0080ff"
                            << "0080FF";
    QTest::newRow("#RRGGBB with white space") << " \t#EF68FF\n"
                                              << "EF68FF";
    // Hexadecimal CSS forms; alpha is read and dropped.
    QTest::newRow("#RGB") << "#0af"
                          << "00AAFF";
    QTest::newRow("#RGBA") << "#0AF8"
                           << "00AAFF";
    QTest::newRow("#RRGGBBAA") << "#11223344"
                               << "112233";
    // rgb() and rgba(): numbers or percentages, commas or spaces, any case.
    QTest::newRow("rgb commas") << "rgb(0, 128, 255)"
                                << "0080FF";
    QTest::newRow("rgb spaces") << "rgb(0 128 255)"
                                << "0080FF";
    QTest::newRow("rgb percentages") << "rgb(100%, 50%, 0%)"
                                     << "FF8000";
    QTest::newRow("rgba with alpha") << "rgba(18, 52, 86, 0.5)"
                                     << "123456";
    QTest::newRow("rgb with slash alpha") << "rgb(18 52 86 / 50%)"
                                          << "123456";
    QTest::newRow("upper case, padded") << "  RGB( 1 , 2 , 3 )  "
                                        << "010203";
    QTest::newRow("fractions round") << "rgb(127.5, 0.4, 254.6)"
                                     << "8000FF";
    QTest::newRow("out of range clamps") << "rgb(300, -5, 128)"
                                         << "FF0080";
    QTest::newRow("percent over 100 clamps") << "rgb(150%, 0%, 0%)"
                                             << "FF0000";
    QTest::newRow("none is zero") << "rgb(none 255 0)"
                                  << "00FF00";
    // hsl() and hsla().
    QTest::newRow("hsl") << "hsl(210, 100%, 50%)"
                         << "0080FF";
    QTest::newRow("hsl spaces and alpha") << "hsl(0 100% 50% / 0.3)"
                                          << "FF0000";
    QTest::newRow("hsla") << "hsla(120, 100%, 25%, 1)"
                          << "008000";
    QTest::newRow("hsl turn") << "hsl(0.5turn, 100%, 50%)"
                              << "00FFFF";
    QTest::newRow("hsl negative hue wraps") << "hsl(-120deg, 100%, 50%)"
                                            << "0000FF";
    QTest::newRow("hsl grey") << "hsl(77, 0%, 50%)"
                              << "808080";
    // Named colors.
    QTest::newRow("name") << "rebeccapurple"
                          << "663399";
    QTest::newRow("name in capitals") << "  Tomato "
                                      << "FF6347";
    QTest::newRow("a six-letter name") << "bisque"
                                       << "FFE4C4";
    // Near misses enter as plain text.
    QTest::newRow("two arguments") << "rgb(1,2)"
                                   << "";
    QTest::newRow("five digits") << "#12345"
                                 << "";
    QTest::newRow("mixed kinds with commas") << "rgb(10%, 20, 30)"
                                             << "";
    QTest::newRow("trailing comma") << "rgb(1, 2, 3,)"
                                    << "";
    QTest::newRow("alpha without slash") << "rgb(1 2 3 4)"
                                         << "";
    QTest::newRow("slash with commas") << "rgb(1, 2, 3 / 1)"
                                       << "";
    QTest::newRow("hsl without percent") << "hsl(120, 100, 50)"
                                         << "";
    QTest::newRow("unknown function") << "hwba(0 0% 0%)"
                                      << "";
    QTest::newRow("unknown name") << "reddish"
                                  << "";
    QTest::newRow("two colors") << "red blue"
                                << "";
    QTest::newRow("text around") << "color: red"
                                 << "";
    QTest::newRow("hex in a number") << "rgb(0x10, 0, 0)"
                                     << "";
    QTest::newRow("infinity") << "rgb(inf, 0, 0)"
                              << "";
    QTest::newRow("the old pasted text") << "12 4AZ"
                                         << "";
    QTest::newRow("a non-ASCII name") << "r\u00E9d"
                                      << "";
}

void tst_misc::pastedTextReadsOneCssColor() {
    QFETCH(QString, pasted);
    QFETCH(QString, code);
    const auto read = codeInPastedText(pasted.toStdU32String());
    QCOMPARE(read ? QString::fromStdU32String(*read) : QString(), code);
}

void tst_misc::copiedNotations_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("hsl");

    QTest::newRow("0080FF") << rgb(0, 128, 255) << "#0080FF"
                            << "rgb(0, 128, 255)"
                            << "hsl(210, 100%, 50%)";
    QTest::newRow("white") << clWhite << "#FFFFFF"
                           << "rgb(255, 255, 255)"
                           << "hsl(0, 0%, 100%)";
    QTest::newRow("black") << clBlack << "#000000"
                           << "rgb(0, 0, 0)"
                           << "hsl(0, 0%, 0%)";
    QTest::newRow("hue just under 360") << rgb(255, 0, 1) << "#FF0001"
                                        << "rgb(255, 0, 1)"
                                        << "hsl(0, 100%, 50%)";
    QTest::newRow("dark teal") << rgb(10, 80, 90) << "#0A505A"
                               << "rgb(10, 80, 90)"
                               << "hsl(188, 80%, 20%)";
}

void tst_misc::copiedNotations() {
    QFETCH(TColor, color);
    QFETCH(QString, hex);
    QFETCH(QString, rgb);
    QFETCH(QString, hsl);
    QCOMPARE(QString::fromStdU32String(ColorToCssHex(color)), hex);
    QCOMPARE(QString::fromStdU32String(ColorToCssRgb(color)), rgb);
    QCOMPARE(QString::fromStdU32String(ColorToCssHsl(color)), hsl);
    // What is copied pastes back to the same color, give or take hsl's rounding.
    QCOMPARE(CssColorToColor(ColorToCssHex(color)), std::optional<TColor>(color));
    QCOMPARE(CssColorToColor(ColorToCssRgb(color)), std::optional<TColor>(color));
    const TColor back = *CssColorToColor(ColorToCssHsl(color));
    QVERIFY(qAbs(GetRValue(back) - GetRValue(color)) <= 3);
    QVERIFY(qAbs(GetGValue(back) - GetGValue(color)) <= 3);
    QVERIFY(qAbs(GetBValue(back) - GetBValue(color)) <= 3);
}

// The name a person would give a color, as a screen reader says it beside the code. (The
// dialog's 48 basic colors are named in tst_colordialog, as their swatches are read.)
void tst_misc::colorNames_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("name");

    QTest::newRow("white") << clWhite << "white";
    QTest::newRow("black") << clBlack << "black";
    QTest::newRow("808080") << rgb(128, 128, 128) << "gray";
    QTest::newRow("C0C0C0") << rgb(192, 192, 192) << "light gray";
    QTest::newRow("404040") << rgb(64, 64, 64) << "dark gray";
    QTest::newRow("nearly black") << rgb(10, 10, 10) << "black";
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
    QTest::newRow("hot pink") << rgb(255, 105, 180) << "pink";
    QTest::newRow("saddle brown") << rgb(139, 69, 19) << "brown";
    QTest::newRow("dark brown") << rgb(80, 50, 20) << "dark brown";
    QTest::newRow("tan") << rgb(210, 180, 140) << "tan";
    QTest::newRow("beige") << rgb(245, 245, 220) << "beige";
    QTest::newRow("indigo") << rgb(75, 0, 130) << "indigo";
    QTest::newRow("steel blue 336699") << rgb(0x33, 0x66, 0x99) << "blue";
    QTest::newRow("slate gray") << rgb(112, 128, 144) << "grayish blue";
    QTest::newRow("dull green") << rgb(0x6D, 0x8A, 0x6D) << "grayish green";
    QTest::newRow("very dark blue") << rgb(0x0C, 0x22, 0x38) << "navy";
    // Named after its own hue even where a grey or another hue is nearer in plain distance.
    QTest::newRow("a pale blue is no grey") << rgb(0xAD, 0xD8, 0xE6) << "sky blue";
    QTest::newRow("sky blue is no grey") << rgb(0x87, 0xCE, 0xEB) << "sky blue";
    QTest::newRow("sea green is no olive") << rgb(0x2E, 0x8B, 0x57) << "dark green";
    QTest::newRow("firebrick is no brown") << rgb(0xB2, 0x22, 0x22) << "dark red";
    QTest::newRow("deep pink is no red") << rgb(0xFF, 0x14, 0x93) << "pink";
    QTest::newRow("a hue just under 360 is red") << rgb(255, 0, 1) << "red";
    QTest::newRow("bits above blue ignored") << TColor(0xFF0000FF) << "red";
}

void tst_misc::colorNames() {
    QFETCH(TColor, color);
    QFETCH(QString, name);
    const std::string_view named = ColorName(color);
    QCOMPARE(QString::fromLatin1(named.data(), qsizetype(named.size())), name);
}

// Every color has a name: greys are named as greys, and a strong color never is.
void tst_misc::everyColorHasAPlainName() {
    const QStringList greys{"black",      "very dark gray",  "dark gray", "gray",
                            "light gray", "very light gray", "white"};
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const std::string_view named = ColorName(rgb(r, g, b));
                const QString name = QString::fromLatin1(named.data(), qsizetype(named.size()));
                const int spread = qMax(r, qMax(g, b)) - qMin(r, qMin(g, b));
                const auto where = [&] {
                    return qPrintable(
                        QStringLiteral("%1 %2 %3 is \"%4\"").arg(r).arg(g).arg(b).arg(name));
                };
                QVERIFY2(!name.isEmpty(), where());
                if (spread == 0)
                    QVERIFY2(greys.contains(name), where());
                if (spread >= 128)
                    QVERIFY2(!name.contains(QLatin1String("gray")), where());
            }
}

QTEST_APPLESS_MAIN(tst_misc)
#include "tst_misc.moc"
