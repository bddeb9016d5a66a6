// The six-digit codes: their hexadecimal digits, a color written as its code, and a code read
// back as its color.

#include "colorreading.h"

namespace {

// Lowers ASCII letters only and leaves every other character as it is; it gives the lower-case
// form of a code.
std::u32string lower(std::u32string text) {
    for (char32_t& c : text)
        if (c >= U'A' && c <= U'Z')
            c += U'a' - U'A';
    return text;
}

} // namespace

class tst_htmlcodes : public QObject {
    Q_OBJECT

private slots:
    void hexToInt_data();
    void hexToInt();
    void colorToHtml_data();
    void colorToHtml();
    void htmlToColor_data();
    void htmlToColor();
    void everyColorSurvivesTheRoundTrip();
};

// The rows show a leading $ being optional. Hex digits are read until the first character that is
// not one, and what was read so far is kept. Overflow keeps the low 32 bits.
void tst_htmlcodes::hexToInt_data() {
    QTest::addColumn<std::u32string>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("byte") << std::u32string(U"$FF") << 255;
    QTest::newRow("lower case") << std::u32string(U"$a0") << 160;
    QTest::newRow("leading zero") << std::u32string(U"$0A") << 10;
    QTest::newRow("bad first character") << std::u32string(U"$G0") << 0;
    // Z stops the reading after 1 has been taken.
    QTest::newRow("bad second character keeps the first digit") << std::u32string(U"$1Z") << 1;
    QTest::newRow("blank is not skipped") << std::u32string(U"$ F") << 0;
    QTest::newRow("marker alone") << std::u32string(U"$") << 0;
    QTest::newRow("empty") << std::u32string() << 0;
    QTest::newRow("no marker") << std::u32string(U"FF") << 255;
    // Only one leading $ is skipped; the second one stops the reading at once.
    QTest::newRow("second marker stops") << std::u32string(U"$$1") << 0;
    QTest::newRow("largest positive") << std::u32string(U"$7FFFFFFF") << 0x7FFFFFFF;
    // All 32 bits set read back as the int -1.
    QTest::newRow("all bits wrap to -1") << std::u32string(U"$FFFFFFFF") << -1;
    // Nine digits: 0x123456789 loses its top digit and keeps 0x23456789.
    QTest::newRow("long number keeps low 32 bits") << std::u32string(U"$123456789") << 0x23456789;
    QTest::newRow("very long number") << (U"$" + std::u32string(200, U'F')) << -1;
    // Only ASCII 0-9, A-F and a-f count as digits, not digits of other scripts or widths.
    QTest::newRow("fullwidth digit") << std::u32string(U"$\uFF11") << 0;
    QTest::newRow("arabic-indic digit") << std::u32string(U"$\u0661") << 0;
    // U+0141 truncated to a byte would read as 'A'.
    QTest::newRow("no truncation to a byte") << std::u32string(U"$\u0141") << 0;
    QTest::newRow("character outside the BMP") << std::u32string(U"$\U0001F600F") << 0;
}

void tst_htmlcodes::hexToInt() {
    QFETCH(std::u32string, text);
    QFETCH(int, value);
    QCOMPARE(HexToInt(text), value);
}

// The rows show the code as red, green and blue, in that order, each as two upper-case hex digits.
void tst_htmlcodes::colorToHtml_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<std::u32string>("code");

    QTest::newRow("white") << clWhite << std::u32string(U"FFFFFF");
    QTest::newRow("black") << clBlack << std::u32string(U"000000");
    QTest::newRow("red comes first") << rgb(255, 0, 0) << std::u32string(U"FF0000");
    QTest::newRow("blue comes last") << clBlue << std::u32string(U"0000FF");
    QTest::newRow("leading zeros, upper case") << rgb(10, 11, 12) << std::u32string(U"0A0B0C");
    // 0xFF123456 has 0x56 in its low byte, written first as red, then 0x34 and 0x12. The top byte
    // is dropped.
    QTest::newRow("high byte ignored") << TColor(0xFF123456) << std::u32string(U"563412");
    // A system color is not resolved to what it displays; its low three bytes are written like any
    // other.
    QTest::newRow("system color gives its low bytes") << clBtnFace << std::u32string(U"0F0000");
}

void tst_htmlcodes::colorToHtml() {
    QFETCH(TColor, color);
    QFETCH(std::u32string, code);
    QCOMPARE(ColorToHtml(color), code);
}

// The text is read as three pairs at positions 0-1, 2-3 and 4-5. Each pair's digits are taken
// until the first non-digit, and missing characters count as nothing read.
void tst_htmlcodes::htmlToColor_data() {
    QTest::addColumn<std::u32string>("text");
    QTest::addColumn<TColor>("color");

    QTest::newRow("upper case") << std::u32string(U"0080FF") << rgb(0, 128, 255);
    QTest::newRow("lower case") << std::u32string(U"0080ff") << rgb(0, 128, 255);
    // G0 gives 0, A0 gives 160 and B0 gives 176.
    QTest::newRow("bad first character of a pair") << std::u32string(U"G0A0B0") << rgb(0, 160, 176);
    // 1Z gives 1, "2 " gives 2 and 3x gives 3.
    QTest::newRow("partial pairs") << std::u32string(U"1Z2 3x") << rgb(1, 2, 3);
    QTest::newRow("leading blank is not skipped") << std::u32string(U" FFFFF") << rgb(0, 255, 255);
    // 12 gives 18. " 4" gives 0 because the blank stops its pair, and AZ gives 10.
    QTest::newRow("pasted text with blank") << std::u32string(U"12 4AZ") << rgb(18, 0, 10);
    QTest::newRow("empty reads no pair") << std::u32string() << clBlack;
    QTest::newRow("one character") << std::u32string(U"F") << rgb(15, 0, 0);
    // FF gives 255, the lone F gives 15, and the missing third pair gives 0.
    QTest::newRow("three characters") << std::u32string(U"FFF") << rgb(255, 15, 0);
    QTest::newRow("fullwidth digits") << std::u32string(U"\uFF26\uFF26FFFF") << rgb(0, 255, 255);
    QTest::newRow("no truncation to a byte")
        << std::u32string(U"\u0141\u0141FFFF") << rgb(0, 255, 255);
    // A character outside the BMP is one character, so the pairs stay aligned.
    QTest::newRow("emoji is one character")
        << std::u32string(U"\U0001F600FFFFF") << rgb(0, 255, 255);
}

void tst_htmlcodes::htmlToColor() {
    QFETCH(std::u32string, text);
    QFETCH(TColor, color);
    QCOMPARE(HtmlToColor(text), color);
}

void tst_htmlcodes::everyColorSurvivesTheRoundTrip() {
    // Every plain RGB value, and with it every six-digit code in upper and in lower case.
    for (TColor color = 0; color <= 0xFFFFFF; ++color) {
        const std::u32string code = ColorToHtml(color);
        if (HtmlToColor(code) != color || HtmlToColor(lower(code)) != color)
            QFAIL(qPrintable(QString("round trip fails for %1").arg(color, 6, 16, QChar('0'))));
    }
}

QTEST_APPLESS_MAIN(tst_htmlcodes)
#include "tst_htmlcodes.moc"
