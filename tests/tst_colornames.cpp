// The plain names of colors, as a screen reader says them beside the code.

#include "colornames.h"
#include "colorreading.h"

// Qt Test runs each private slot as a test, and a slot named with _data feeds its rows to the slot
// of the same name without it. colorNames checks one row at a time, while everyColorHasAPlainName
// sweeps a grid of the RGB cube by itself.
class tst_colornames : public QObject {
    Q_OBJECT

private slots:
    void colorNames_data();
    void colorNames();
    void everyColorHasAPlainName();
};

// The name a person would give a color, as a screen reader says it beside the code. (The
// dialog's 48 basic colors are named in tst_colordialog, as their swatches are read.)
void tst_colornames::colorNames_data() {
    // Each row pairs a color with the exact name ColorName must give. A row's tag often writes the
    // color as its hex code.
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("name");

    QTest::newRow("white") << clWhite << "white";
    QTest::newRow("black") << clBlack << "black";
    // Equal channels at 128, 192 and 64 fall in the middle, light and dark gray bands.
    QTest::newRow("808080") << rgb(128, 128, 128) << "gray";
    QTest::newRow("C0C0C0") << rgb(192, 192, 192) << "light gray";
    QTest::newRow("404040") << rgb(64, 64, 64) << "dark gray";
    QTest::newRow("nearly black") << rgb(10, 10, 10) << "black";
    // 248,248,255 spreads only 7 across its channels, so it counts as white rather than a pale
    // blue.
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
    // 336699 spreads 102 across its channels and keeps its plain hue. Slate gray (spread 32) and
    // 6D8A6D (spread 29) gain a grayish prefix instead.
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
    // 255,0,1 has a hue of 60 * (0 - 1) / 255, about -0.24 degrees, taken as 359.76, which must
    // still land in red.
    QTest::newRow("a hue just under 360 is red") << rgb(255, 0, 1) << "red";
    // Only the low 24 bits are a color, and the low byte holds red, as the rgb(255, 0, 0) row
    // shows; the FF byte above them is dropped.
    QTest::newRow("bits above blue ignored") << TColor(0xFF0000FF) << "red";
}

void tst_colornames::colorNames() {
    QFETCH(TColor, color);
    QFETCH(QString, name);
    // ColorName gives Latin-1 text as a string_view, converted with its explicit size so no
    // terminator is needed.
    const std::string_view named = ColorName(color);
    QCOMPARE(QString::fromLatin1(named.data(), qsizetype(named.size())), name);
}

// Every color has a name: greys are named as greys, and a strong color never is.
void tst_colornames::everyColorHasAPlainName() {
    // The seven names a pure grey may take, darkest to lightest.
    const QStringList greys{"black",      "very dark gray",  "dark gray", "gray",
                            "light gray", "very light gray", "white"};
    // Steps of 15 from 0 reach 255 exactly (17 * 15), so each channel takes 18 values, both ends
    // included, 5832 colors in all.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const std::string_view named = ColorName(rgb(r, g, b));
                const QString name = QString::fromLatin1(named.data(), qsizetype(named.size()));
                // Max channel minus min: 0 for any pure grey, 255 for a full color such as
                // 255,0,0.
                const int spread = qMax(r, qMax(g, b)) - qMin(r, qMin(g, b));
                // Formats the channels and the name found, so a failing check says which color
                // broke it.
                const auto where = [&] {
                    return qPrintable(
                        QStringLiteral("%1 %2 %3 is \"%4\"").arg(r).arg(g).arg(b).arg(name));
                };
                QVERIFY2(!name.isEmpty(), where());
                // Only the two ends are held; spreads from 1 to 127 may be named either way.
                if (spread == 0)
                    QVERIFY2(greys.contains(name), where());
                if (spread >= 128)
                    QVERIFY2(!name.contains(QLatin1String("gray")), where());
            }
}

// Builds main without a QApplication, as no widget is needed.
QTEST_APPLESS_MAIN(tst_colornames)
#include "tst_colornames.moc"
