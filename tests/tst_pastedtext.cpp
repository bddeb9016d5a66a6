// A pasted text read as one CSS color, and so as the code it enters as.

#include "colorreading.h"

class tst_pastedtext : public QObject {
    Q_OBJECT

private slots:
    void pastedTextReadsOneCssColor_data();
    void pastedTextReadsOneCssColor();
};

void tst_pastedtext::pastedTextReadsOneCssColor_data() {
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
    // In UTF-16 a character past U+FFFF is two units, never a digit, a name CSS knows or
    // white space.
    QTest::newRow("a name past U+FFFF") << QString::fromUtf8("red\U0001F534") << "";
    QTest::newRow("a hash past U+FFFF") << QString::fromUtf8("#\U0001F534") << "";
    QTest::newRow("an argument past U+FFFF") << QString::fromUtf8("rgb(0 \U0001F534 0)") << "";
    QTest::newRow("past U+FFFF in a comment")
        << QString::fromUtf8("/* \U0001F534 */ #336699") << "336699";
    QTest::newRow("digits and U+FFFF") << QString::fromUtf8("3366\U0001F534") << "";
    // Letters of other scripts are no digits and no names, whatever their low byte: "забега"
    // is U+0437 U+0430 U+0431 U+0435 U+0433 U+0430, whose low bytes read "701530"; U+0472
    // U+0465 U+0464 read "red".
    QTest::newRow("a color's name in Russian") << QString::fromUtf8("Сиреневый") << "";
    QTest::newRow("letters whose low bytes are digits") << QString::fromUtf8("забега") << "";
    QTest::newRow("a hash and such letters") << QString::fromUtf8("#забега") << "";
    QTest::newRow("three such letters after a hash") << QString::fromUtf8("#сец") << "";
    QTest::newRow("letters whose low bytes spell a name")
        << QString::fromUtf8("\u0472\u0465\u0464") << "";
    QTest::newRow("such letters in rgb()") << QString::fromUtf8("rgb(1 2 \u0433)") << "";
}

void tst_pastedtext::pastedTextReadsOneCssColor() {
    QFETCH(QString, pasted);
    QFETCH(QString, code);
    const auto read = codeInPastedText(pasted.toStdU32String());
    QCOMPARE(read ? QString::fromStdU32String(*read) : QString(), code);
    QCOMPARE(codeInPastedText(utf16(pasted)), read);
}

QTEST_APPLESS_MAIN(tst_pastedtext)
#include "tst_pastedtext.moc"
