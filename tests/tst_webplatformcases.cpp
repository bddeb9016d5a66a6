#include "colorreading.h"

class tst_webplatformcases : public QObject {
    Q_OBJECT

private slots:
    void webPlatformParsingCases_data();
    void webPlatformParsingCases();
};

// The parsing tests of web-platform-tests (css/css-color/parsing: color-valid-*.html,
// color-invalid-*.html, color-computed-*.html), each case once, named after the first file that
// has it. Expected: refused for the invalid ones; for the others, the code and alpha of the value
// the test expects a browser to serialize, computed with Color.js as tst_cssnotations says. Not
// here: cases with calc() or currentcolor, which need a document, and those of older drafts that
// CSS Color 4 no longer has (color() with fewer than three components, color() clamped to 0-1,
// percentages refused in xyz).
void tst_webplatformcases::webPlatformParsingCases_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code"); // empty: refused
    QTest::addColumn<double>("alpha");

    QTest::newRow("color-valid-rgb: rgb(none none none)")
        << QStringLiteral("rgb(none none none)") << "000000" << 1.0;
    QTest::newRow("color-valid-rgb: rgb(none none none / none)")
        << QStringLiteral("rgb(none none none / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-rgb: rgb(128 none none)")
        << QStringLiteral("rgb(128 none none)") << "800000" << 1.0;
    QTest::newRow("color-valid-rgb: rgb(128 none none / none)")
        << QStringLiteral("rgb(128 none none / none)") << "800000" << 0.0;
    QTest::newRow("color-valid-rgb: rgb(none none none / .5)")
        << QStringLiteral("rgb(none none none / .5)") << "000000" << 0.5;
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
    QTest::newRow("color-valid-rgb: rgb(-2 3 4)")
        << QStringLiteral("rgb(-2 3 4)") << "000304" << 1.0;
    QTest::newRow("color-valid-rgb: rgb(-20% 20% 40%)")
        << QStringLiteral("rgb(-20% 20% 40%)") << "003366" << 1.0;
    QTest::newRow("color-valid-rgb: rgb(257 30 40)")
        << QStringLiteral("rgb(257 30 40)") << "FF1E28" << 1.0;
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
    QTest::newRow("color-valid-hsl: hsl(120 30% 50%)")
        << QStringLiteral("hsl(120 30% 50%)") << "59A659" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(120 30% 50% / 0.5)")
        << QStringLiteral("hsl(120 30% 50% / 0.5)") << "59A659" << 0.5;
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
    QTest::newRow("color-valid-hsl: hsl(10 100% 50%)")
        << QStringLiteral("hsl(10 100% 50%)") << "FF2B00" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(0 0% 49.99999%)")
        << QStringLiteral("hsl(0 0% 49.99999%)") << "7F7F7F" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(0 0% 49.999999%)")
        << QStringLiteral("hsl(0 0% 49.999999%)") << "808080" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(120 30 50)")
        << QStringLiteral("hsl(120 30 50)") << "59A659" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(120 30 50 / 0.5)")
        << QStringLiteral("hsl(120 30 50 / 0.5)") << "59A659" << 0.5;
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
    QTest::newRow("color-valid-hsl: hsl(0 -50% 40%)")
        << QStringLiteral("hsl(0 -50% 40%)") << "666666" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(30 -50% 60)")
        << QStringLiteral("hsl(30 -50% 60)") << "999999" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(0 -50 40%)")
        << QStringLiteral("hsl(0 -50 40%)") << "666666" << 1.0;
    QTest::newRow("color-valid-hsl: hsl(30 -50 60)")
        << QStringLiteral("hsl(30 -50 60)") << "999999" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120 30% 50%)")
        << QStringLiteral("hwb(120 30% 50%)") << "4D804D" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120 30% 50% / 0.5)")
        << QStringLiteral("hwb(120 30% 50% / 0.5)") << "4D804D" << 0.5;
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
    QTest::newRow("color-valid-hwb: hwb(120 30 none)")
        << QStringLiteral("hwb(120 30 none)") << "4DFF4D" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120 30 none / 0.5)")
        << QStringLiteral("hwb(120 30 none / 0.5)") << "4DFF4D" << 0.5;
    QTest::newRow("color-valid-hwb: hwb(120 30 50 / none)")
        << QStringLiteral("hwb(120 30 50 / none)") << "4D804D" << 0.0;
    QTest::newRow("color-valid-hwb: hwb(320deg 30% 40%)")
        << QStringLiteral("hwb(320deg 30% 40%)") << "994D80" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(0deg 10% 50%)")
        << QStringLiteral("hwb(0deg 10% 50%)") << "801A1A" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(120deg 10% 50%)")
        << QStringLiteral("hwb(120deg 10% 50%)") << "1A801A" << 1.0;
    QTest::newRow("color-valid-hwb: hwb(0 20% 100%)")
        << QStringLiteral("hwb(0 20% 100%)") << "2B2B2B" << 1.0;
    QTest::newRow("color-valid-lab: lab(0 0 0)") << QStringLiteral("lab(0 0 0)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: lab(0 0 0 / 1)")
        << QStringLiteral("lab(0 0 0 / 1)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: lab(0 0 0 / 0.5)")
        << QStringLiteral("lab(0 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-lab: lab(20 0 10/0.5)")
        << QStringLiteral("lab(20 0 10/0.5)") << "343022" << 0.5;
    QTest::newRow("color-valid-lab: lab(20 0 10/50%)")
        << QStringLiteral("lab(20 0 10/50%)") << "343022" << 0.5;
    QTest::newRow("color-valid-lab: lab(400 0 10/50%)")
        << QStringLiteral("lab(400 0 10/50%)") << "FFFFEB" << 0.5;
    QTest::newRow("color-valid-lab: lab(50 -160 160)")
        << QStringLiteral("lab(50 -160 160)") << "008611" << 1.0;
    QTest::newRow("color-valid-lab: lab(50 -200 200)")
        << QStringLiteral("lab(50 -200 200)") << "328000" << 1.0;
    QTest::newRow("color-valid-lab: lab(0 0 0 / -10%)")
        << QStringLiteral("lab(0 0 0 / -10%)") << "000000" << 0.0;
    QTest::newRow("color-valid-lab: lab(0 0 0 / 110%)")
        << QStringLiteral("lab(0 0 0 / 110%)") << "000000" << 1.0;
    QTest::newRow("color-valid-lab: lab(0 0 0 / 300%)")
        << QStringLiteral("lab(0 0 0 / 300%)") << "000000" << 1.0;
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
    QTest::newRow("color-valid-lab: oklab(4 0 0.1/50%)")
        << QStringLiteral("oklab(4 0 0.1/50%)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-lab: oklab(0.5 -1.6 1.6)")
        << QStringLiteral("oklab(0.5 -1.6 1.6)") << "307600" << 1.0;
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
    QTest::newRow("color-valid-lab: lch(10 20 1.28rad)")
        << QStringLiteral("lch(10 20 1.28rad)") << "281800" << 1.0;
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
    QTest::newRow("color-valid-lab: lch(20 -20 0)")
        << QStringLiteral("lch(20 -20 0)") << "303030" << 1.0;
    QTest::newRow("color-valid-lab: lch(0 0 0 / 0.5)")
        << QStringLiteral("lch(0 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-lab: lch(10 20 20 / 110%)")
        << QStringLiteral("lch(10 20 20 / 110%)") << "330F13" << 1.0;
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
    QTest::newRow("color-valid-color-function: color(srgb 10% 10% 10%)")
        << QStringLiteral("color(srgb 10% 10% 10%)") << "1A1A1A" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb .2 .2 25%)")
        << QStringLiteral("color(srgb .2 .2 25%)") << "333340" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb 0 0 0 / 1)")
        << QStringLiteral("color(srgb 0 0 0 / 1)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb 0% 0 0 / 0.5)")
        << QStringLiteral("color(srgb 0% 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(srgb 20% 0 10/0.5)")
        << QStringLiteral("color(srgb 20% 0 10/0.5)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(srgb 20% 0 10/50%)")
        << QStringLiteral("color(srgb 20% 0 10/50%)") << "FFFFFF" << 0.5;
    QTest::newRow("color-valid-color-function: color(srgb 400% 0 10/50%)")
        << QStringLiteral("color(srgb 400% 0 10/50%)") << "FFFFFF" << 0.5;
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
    QTest::newRow("color-valid-color-function: color(srgb 10% none none / none)")
        << QStringLiteral("color(srgb 10% none none / none)") << "1A0000" << 0.0;
    QTest::newRow("color-valid-color-function: color(srgb none none none / 0.5)")
        << QStringLiteral("color(srgb none none none / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-valid-color-function: color(srgb 0 0 0 / none)")
        << QStringLiteral("color(srgb 0 0 0 / none)") << "000000" << 0.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear 0% 0% 0%)")
        << QStringLiteral("color(srgb-linear 0% 0% 0%)") << "000000" << 1.0;
    QTest::newRow("color-valid-color-function: color(srgb-linear 10% 10% 10%)")
        << QStringLiteral("color(srgb-linear 10% 10% 10%)") << "595959" << 1.0;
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
    QTest::newRow("color-valid-color-function: color(xyz 1 1 1)")
        << QStringLiteral("color(xyz 1 1 1)") << "FFFFFF" << 1.0;
    QTest::newRow("color-valid-color-function: color(xyz 1 1 1 / 1)")
        << QStringLiteral("color(xyz 1 1 1 / 1)") << "FFFFFF" << 1.0;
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
    QTest::newRow("color-invalid-color-function: color(srgb 0 0 0 0)")
        << QStringLiteral("color(srgb 0 0 0 0)") << "" << 0.0;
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
    QTest::newRow("color-invalid: auto") << QStringLiteral("auto") << "" << 0.0;
    QTest::newRow("color-invalid: 123") << QStringLiteral("123") << "" << 0.0;
    QTest::newRow("color-invalid: #12") << QStringLiteral("#12") << "" << 0.0;
    QTest::newRow("color-invalid: #123456789") << QStringLiteral("#123456789") << "" << 0.0;
    QTest::newRow("color-invalid: rgb") << QStringLiteral("rgb") << "" << 0.0;
    QTest::newRow("color-invalid: rgb(1)") << QStringLiteral("rgb(1)") << "" << 0.0;
    QTest::newRow("color-invalid: rgb(1,2,3,4,5)") << QStringLiteral("rgb(1,2,3,4,5)") << "" << 0.0;
    QTest::newRow("color-invalid: hsla(1,2,3,4,5)")
        << QStringLiteral("hsla(1,2,3,4,5)") << "" << 0.0;
    QTest::newRow("color-invalid: rgb(10%, 20, 30%)")
        << QStringLiteral("rgb(10%, 20, 30%)") << "" << 0.0;
    QTest::newRow("color-invalid: rgba(-2, 300, 400%, -0.5)")
        << QStringLiteral("rgba(-2, 300, 400%, -0.5)") << "" << 0.0;
    QTest::newRow("color-invalid: hwba(120 30% 50%)")
        << QStringLiteral("hwba(120 30% 50%)") << "" << 0.0;
    QTest::newRow("color-invalid: hwba(120 30% 50% / 0.5)")
        << QStringLiteral("hwba(120 30% 50% / 0.5)") << "" << 0.0;
    QTest::newRow("color-invalid: lab(0% 0 0 1)") << QStringLiteral("lab(0% 0 0 1)") << "" << 0.0;
    QTest::newRow("color-invalid: lab(0% 0 0 10%)")
        << QStringLiteral("lab(0% 0 0 10%)") << "" << 0.0;
    QTest::newRow("color-invalid: lab(0% 0 0deg)") << QStringLiteral("lab(0% 0 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid: lab(0% 0% 0deg)")
        << QStringLiteral("lab(0% 0% 0deg)") << "" << 0.0;
    QTest::newRow("color-invalid: lab(40% 0 0deg)")
        << QStringLiteral("lab(40% 0 0deg)") << "" << 0.0;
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
    QTest::newRow("color-invalid-named-color: ") << QStringLiteral("") << "" << 0.0;
    QTest::newRow("color-invalid-named-color:  /* hey */\n")
        << QStringLiteral(" /* hey */\n") << "" << 0.0;
    QTest::newRow("color-invalid-named-color: 4") << QStringLiteral("4") << "" << 0.0;
    QTest::newRow("color-invalid-named-color: top") << QStringLiteral("top") << "" << 0.0;
    QTest::newRow("color-invalid-named-color: current-Color")
        << QStringLiteral("current-Color") << "" << 0.0;
    QTest::newRow("color-computed-hsl: hsl(120 30% 50% / 50%)")
        << QStringLiteral("hsl(120 30% 50% / 50%)") << "59A659" << 0.5;
    QTest::newRow("color-computed-hsl: hsl(120 100% 50% / 0%)")
        << QStringLiteral("hsl(120 100% 50% / 0%)") << "00FF00" << 0.0;
    QTest::newRow("color-computed-hsl: HSL(0, 0%, 0%)")
        << QStringLiteral("HSL(0, 0%, 0%)") << "000000" << 1.0;
    QTest::newRow("color-computed-hsl: hsL(0, 100%, 50%)")
        << QStringLiteral("hsL(0, 100%, 50%)") << "FF0000" << 1.0;
    QTest::newRow("color-computed-hsl: hsl(60, 100%, 37.5%)")
        << QStringLiteral("hsl(60, 100%, 37.5%)") << "BFBF00" << 1.0;
    QTest::newRow("color-computed-hsl: hsl(780, 100%, 37.5%)")
        << QStringLiteral("hsl(780, 100%, 37.5%)") << "BFBF00" << 1.0;
    QTest::newRow("color-computed-hsl: hsl(-300, 100%, 37.5%)")
        << QStringLiteral("hsl(-300, 100%, 37.5%)") << "BFBF00" << 1.0;
    QTest::newRow("color-computed-hsl: hsl(300, 50%, 50%)")
        << QStringLiteral("hsl(300, 50%, 50%)") << "BF40BF" << 1.0;
    QTest::newRow("color-computed-hsl: hsl(30deg, 100%, 100%)")
        << QStringLiteral("hsl(30deg, 100%, 100%)") << "FFFFFF" << 1.0;
    QTest::newRow("color-computed-hsl: hsl(0, 0%, 0%, 0%)")
        << QStringLiteral("hsl(0, 0%, 0%, 0%)") << "000000" << 0.0;
    QTest::newRow("color-computed-hsl: HSLA(-300, 100%, 37.5%, 1)")
        << QStringLiteral("HSLA(-300, 100%, 37.5%, 1)") << "BFBF00" << 1.0;
    QTest::newRow("color-computed-hsl: hsLA(-300, 100%, 37.5%, 12)")
        << QStringLiteral("hsLA(-300, 100%, 37.5%, 12)") << "BFBF00" << 1.0;
    QTest::newRow("color-computed-hsl: hsla(-300, 100%, 37.5%, 0.2)")
        << QStringLiteral("hsla(-300, 100%, 37.5%, 0.2)") << "BFBF00" << 0.2;
    QTest::newRow("color-computed-hsl: hsla(-300, 100%, 37.5%, 0)")
        << QStringLiteral("hsla(-300, 100%, 37.5%, 0)") << "BFBF00" << 0.0;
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
    QTest::newRow("color-computed-lab: lab(20% -50% 90%/0.5)")
        << QStringLiteral("lab(20% -50% 90%/0.5)") << "233200" << 0.5;
    QTest::newRow("color-computed-lab: oklab(20% 70% -80%/0.5)")
        << QStringLiteral("oklab(20% 70% -80%/0.5)") << "27003D" << 0.5;
    QTest::newRow("color-computed-lab: lch(20% 80% 10/0.5)")
        << QStringLiteral("lch(20% 80% 10/0.5)") << "760030" << 0.5;
    QTest::newRow("color-computed-lab: oklch(20% 60% 10/0.5)")
        << QStringLiteral("oklch(20% 60% 10/0.5)") << "36000B" << 0.5;
    QTest::newRow("color-computed-color-function: color(srgb 1.00 0.50 0.200)")
        << QStringLiteral("color(srgb 1.00 0.50 0.200)") << "FF8033" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb 100% 50% 20%)")
        << QStringLiteral("color(srgb 100% 50% 20%)") << "FF8033" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb 100% 0.5 20%)")
        << QStringLiteral("color(srgb 100% 0.5 20%)") << "FF8033" << 1.0;
    QTest::newRow("color-computed-color-function: color(srgb 1.00 50% 0.2)")
        << QStringLiteral("color(srgb 1.00 50% 0.2)") << "FF8033" << 1.0;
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
    QTest::newRow("color-computed-named-color: /**/transparent")
        << QStringLiteral("/**/transparent") << "000000" << 0.0;
    QTest::newRow("color-computed-named-color: transparent")
        << QStringLiteral("transparent") << "000000" << 0.0;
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
    QTest::newRow("color-computed: rgb(100, 200, 300)")
        << QStringLiteral("rgb(100, 200, 300)") << "64C8FF" << 1.0;
    QTest::newRow("color-computed: rgb(20, 10, 0, -10)")
        << QStringLiteral("rgb(20, 10, 0, -10)") << "140A00" << 0.0;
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
    QTest::newRow("color-computed: oklch(20% -20 0)")
        << QStringLiteral("oklch(20% -20 0)") << "161616" << 1.0;
    QTest::newRow("color-computed: oklch(0% 0 0 / 0.5)")
        << QStringLiteral("oklch(0% 0 0 / 0.5)") << "000000" << 0.5;
    QTest::newRow("color-computed: oklch(10% 20 20 / 110%)")
        << QStringLiteral("oklch(10% 20 20 / 110%)") << "110000" << 1.0;
    QTest::newRow("color-computed: oklch(10% 20 -700)")
        << QStringLiteral("oklch(10% 20 -700)") << "110000" << 1.0;
}

void tst_webplatformcases::webPlatformParsingCases() {
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(double, alpha);
    expectReading(text, code, alpha);
}

QTEST_APPLESS_MAIN(tst_webplatformcases)
#include "tst_webplatformcases.moc"
