// The notations a color is written in (Copy As): as Color.js writes them, and read back.

#include "colorreading.h"
#include "notationexamples.h"
#include "notations.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// Three table-driven checks: the four copied notations for a few colors, every notation of
// ColorNotations() against reference text, and a round trip over many codes in each notation that
// keeps them exactly.
class tst_copyas : public QObject {
    Q_OBJECT

private slots:
    void copiedNotations_data();
    void copiedNotations();
    void notationsWriteAsColorJs_data();
    void notationsWriteAsColorJs();
    void everyCodeReadsBackFromItsNotation_data();
    void everyCodeReadsBackFromItsNotation();
};

void tst_copyas::copiedNotations_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("oklch"); // from Color.js 0.7.1, rounded as the copy rounds

    // For 0,128,255 the hue is 60 * (4 - 128/255), about 209.9, written 210. Lightness is (255 +
    // 0) / 2 / 255 = 50%.
    QTest::newRow("0080FF") << rgb(0, 128, 255) << "#0080FF"
                            << "rgb(0, 128, 255)"
                            << "hsl(210, 100%, 50%)"
                            << "oklch(61.52% 0.2108 256.1)";
    QTest::newRow("white") << clWhite << "#FFFFFF"
                           << "rgb(255, 255, 255)"
                           << "hsl(0, 0%, 100%)"
                           << "oklch(100% 0 0)";
    QTest::newRow("black") << clBlack << "#000000"
                           << "rgb(0, 0, 0)"
                           << "hsl(0, 0%, 0%)"
                           << "oklch(0% 0 0)";
    // The hue 359.76 rounds to a whole 360, which hsl writes as 0.
    QTest::newRow("hue just under 360") << rgb(255, 0, 1) << "#FF0001"
                                        << "rgb(255, 0, 1)"
                                        << "hsl(0, 100%, 50%)"
                                        << "oklch(62.8% 0.2576 29.18)";
    // Max 90, min 10: lightness (90 + 10) / 2 / 255 = 19.6%, written 20%, saturation 80 / (90 +
    // 10) = 80%, hue 60 * (4 - 70/80) = 187.5, written 188.
    QTest::newRow("dark teal") << rgb(10, 80, 90) << "#0A505A"
                               << "rgb(10, 80, 90)"
                               << "hsl(188, 80%, 20%)"
                               << "oklch(39.66% 0.065 210)";
}

void tst_copyas::copiedNotations() {
    QFETCH(TColor, color);
    QFETCH(QString, hex);
    QFETCH(QString, rgb);
    QFETCH(QString, hsl);
    QFETCH(QString, oklch);
    // Each writer returns UTF-32 text, compared here as a QString.
    QCOMPARE(QString::fromStdU32String(ColorToCssHex(color)), hex);
    QCOMPARE(QString::fromStdU32String(ColorToCssRgb(color)), rgb);
    QCOMPARE(QString::fromStdU32String(ColorToCssHsl(color)), hsl);
    QCOMPARE(QString::fromStdU32String(ColorToCssOklch(color)), oklch);
    // What is copied pastes back to the same color, give or take hsl's rounding.
    QCOMPARE(CssColorToColor(ColorToCssHex(color)), std::optional<TColor>(color));
    QCOMPARE(CssColorToColor(ColorToCssRgb(color)), std::optional<TColor>(color));
    QCOMPARE(CssColorToColor(ColorToCssOklch(color)), std::optional<TColor>(color));
    const TColor back = *CssColorToColor(ColorToCssHsl(color));
    // Whole degrees and percents may move a channel; each may drift by at most 3 of 255.
    QVERIFY(qAbs(GetRValue(back) - GetRValue(color)) <= 3);
    QVERIFY(qAbs(GetGValue(back) - GetGValue(color)) <= 3);
    QVERIFY(qAbs(GetBValue(back) - GetBValue(color)) <= 3);
}

// Each notation of the table as Color.js 0.7.1 converts the color, written to the decimals the
// writer starts from (tests/reference/css-color/copied.mjs); hwb() takes a decimal more where whole
// degrees and percents read back as another code.
void tst_copyas::notationsWriteAsColorJs_data() {
    QTest::addColumn<QString>("notation");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("written");

    // Each notation of the table, for the two colors every test of the notations shares.
    for (const Notation& notation : ColorNotations()) {
        // Gives the reference texts for a notation. A notation of the table with none fails the
        // data function with noNotationExample's message.
        const NotationExample* example = findNotationExample(notation);
        QVERIFY2(example, qPrintable(noNotationExample(notation)));
        // Two rows per notation, tagged with its name and the code: 0080FF is compared with
        // example->blue and 12000A with example->dark.
        QTest::addRow("%s: 0080FF", notation.name)
            << QString::fromLatin1(notation.name) << rgb(0, 128, 255) << example->blue;
        QTest::addRow("%s: 12000A", notation.name)
            << QString::fromLatin1(notation.name) << rgb(18, 0, 10) << example->dark;
    }
    // More colors in the notations whose figures are worked out: white and black, a hue just
    // under 360, and two of middle lightness.
    QTest::newRow("hex-lower: 0A505A") << "hex-lower" << rgb(10, 80, 90) << "#0a505a";
    // White and black have no hue, so the hue and chroma figures are written as 0.
    QTest::newRow("hwb: FFFFFF") << "hwb" << rgb(255, 255, 255) << "hwb(0 100% 0%)";
    QTest::newRow("lab: FFFFFF") << "lab" << rgb(255, 255, 255) << "lab(100 0 0)";
    QTest::newRow("lch: FFFFFF") << "lch" << rgb(255, 255, 255) << "lch(100 0 0)";
    QTest::newRow("oklab: FFFFFF") << "oklab" << rgb(255, 255, 255) << "oklab(100% 0 0)";
    QTest::newRow("oklch: FFFFFF") << "oklch" << rgb(255, 255, 255) << "oklch(100% 0 0)";
    QTest::newRow("display-p3: FFFFFF")
        << "display-p3" << rgb(255, 255, 255) << "color(display-p3 1 1 1)";
    QTest::newRow("hwb: 000000") << "hwb" << rgb(0, 0, 0) << "hwb(0 0% 100%)";
    QTest::newRow("lab: 000000") << "lab" << rgb(0, 0, 0) << "lab(0 0 0)";
    QTest::newRow("lch: 000000") << "lch" << rgb(0, 0, 0) << "lch(0 0 0)";
    QTest::newRow("oklab: 000000") << "oklab" << rgb(0, 0, 0) << "oklab(0% 0 0)";
    QTest::newRow("oklch: 000000") << "oklch" << rgb(0, 0, 0) << "oklch(0% 0 0)";
    QTest::newRow("display-p3: 000000")
        << "display-p3" << rgb(0, 0, 0) << "color(display-p3 0 0 0)";
    // With one decimal, hwb keeps 359.8 and the hue stays below 360.
    QTest::newRow("hwb: FF0001") << "hwb" << rgb(255, 0, 1) << "hwb(359.8 0% 0%)";
    QTest::newRow("lab: FF0001") << "lab" << rgb(255, 0, 1) << "lab(54.29 80.81 69.63)";
    QTest::newRow("lch: FF0001") << "lch" << rgb(255, 0, 1) << "lch(54.29 106.67 40.75)";
    QTest::newRow("oklab: FF0001") << "oklab" << rgb(255, 0, 1) << "oklab(62.8% 0.225 0.1256)";
    QTest::newRow("oklch: FF0001") << "oklch" << rgb(255, 0, 1) << "oklch(62.8% 0.2576 29.18)";
    QTest::newRow("display-p3: FF0001")
        << "display-p3" << rgb(255, 0, 1) << "color(display-p3 0.917 0.2 0.14)";
    // Whiteness 10/255 = 3.9% and blackness 1 - 90/255 = 64.7%, with hue 187.5, need hwb's extra
    // decimal.
    QTest::newRow("hwb: 0A505A") << "hwb" << rgb(10, 80, 90) << "hwb(187.5 3.9% 64.7%)";
    QTest::newRow("lab: 0A505A") << "lab" << rgb(10, 80, 90) << "lab(30.49 -17.95 -12.04)";
    QTest::newRow("lch: 0A505A") << "lch" << rgb(10, 80, 90) << "lch(30.49 21.62 213.86)";
    QTest::newRow("oklab: 0A505A") << "oklab" << rgb(10, 80, 90) << "oklab(39.66% -0.0563 -0.0325)";
    QTest::newRow("oklch: 0A505A") << "oklch" << rgb(10, 80, 90) << "oklch(39.66% 0.065 210)";
    QTest::newRow("display-p3: 0A505A")
        << "display-p3" << rgb(10, 80, 90) << "color(display-p3 0.137 0.309 0.347)";
    // 336699 lands on whole hwb figures: hue 210, whiteness 51/255 = 20%, blackness 1 - 153/255 =
    // 40%.
    QTest::newRow("hwb: 336699") << "hwb" << rgb(51, 102, 153) << "hwb(210 20% 40%)";
    QTest::newRow("lab: 336699") << "lab" << rgb(51, 102, 153) << "lab(41.52 -4.57 -33.49)";
    QTest::newRow("lch: 336699") << "lch" << rgb(51, 102, 153) << "lch(41.52 33.8 262.23)";
    QTest::newRow("oklab: 336699") << "oklab" << rgb(51, 102, 153) << "oklab(49.93% -0.033 -0.093)";
    QTest::newRow("oklch: 336699") << "oklch" << rgb(51, 102, 153) << "oklch(49.93% 0.0987 250.43)";
    QTest::newRow("display-p3: 336699")
        << "display-p3" << rgb(51, 102, 153) << "color(display-p3 0.25 0.395 0.584)";
}

void tst_copyas::notationsWriteAsColorJs() {
    QFETCH(QString, notation);
    QFETCH(TColor, color);
    QFETCH(QString, written);
    // A name missing from the table fails the row before write is called.
    const Notation* found = FindColorNotation(notation.toStdString());
    QVERIFY(found);
    QCOMPARE(QString::fromStdU32String(found->write(color)), written);
}

// Every code written in each notation that keeps it exactly (all but hsl(), whose whole
// percents lose some) reads back as the very same code.
void tst_copyas::everyCodeReadsBackFromItsNotation_data() {
    QTest::addColumn<QString>("notation");
    for (const Notation& notation : ColorNotations()) {
        const std::string_view name = notation.name;
        // One row per notation other than code and hsl, named after the notation.
        if (name != "code" && name != "hsl")
            QTest::newRow(notation.name) << QString::fromLatin1(notation.name);
    }
}

void tst_copyas::everyCodeReadsBackFromItsNotation() {
    QFETCH(QString, notation);
    const Notation* found = FindColorNotation(notation.toStdString());
    QVERIFY(found);
    // Every 61st code; all 16.7 million with TESSARO_WHOLE_CUBE set (the whole_cube test, in
    // the release build). Shared between the machine's cores; the lowest code that reads back
    // otherwise is reported.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    // With 8 threads, step is 488 and thread t starts at t * 61, so together they cover every 61st
    // code. With the variable set, step equals threads and every code is covered.
    const unsigned step = threads * (qEnvironmentVariableIsSet("TESSARO_WHOLE_CUBE") ? 1 : 61);
    // One past the last 24-bit code means nothing failed; it also bounds each loop.
    std::atomic<TColor> firstWrong{0x1000000};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // A thread stops once its code reaches the lowest failure found so far, as later codes
            // cannot lower it.
            for (TColor color = t * (step / threads); color <= 0xFFFFFF && color < firstWrong;
                 color += step)
                if (CssColorToColor(found->write(color)) != std::optional<TColor>(color)) {
                    // Lowers firstWrong to this code unless another thread stored a lower one.
                    // compare_exchange_weak reloads seen on failure, so the loop retries until the
                    // store takes or seen falls below color.
                    TColor seen = firstWrong;
                    while (color < seen && !firstWrong.compare_exchange_weak(seen, color)) {
                    }
                }
        });
    // Every thread must finish before firstWrong is read.
    for (std::thread& worker : workers)
        worker.join();
    // Reports the lowest failing code, both as a plain code and as this notation writes it.
    if (firstWrong <= 0xFFFFFF)
        QFAIL(qPrintable(QStringLiteral("%1 written as %2 reads back otherwise")
                             .arg(QString::fromStdU32String(ColorToHtml(firstWrong)),
                                  QString::fromStdU32String(found->write(firstWrong)))));
}

// Builds main without a QApplication, as these checks need no widgets.
QTEST_APPLESS_MAIN(tst_copyas)
#include "tst_copyas.moc"
