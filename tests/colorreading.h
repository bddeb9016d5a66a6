#pragma once

// What the tests of the color code readers and writers share.

#include "csscolor.h"
#include "misc.h"
#include "pastedcode.h"

#include <QTest>

#include <string>
#include <string_view>

Q_DECLARE_METATYPE(std::u32string)
Q_DECLARE_METATYPE(TColor)

inline TColor rgb(int r, int g, int b) {
    return RGB(r, g, b);
}

// The text as the field hands a paste on: UTF-16, where it lies.
inline std::u16string_view utf16(const QString& text) {
    return {QStringView(text).utf16(), std::size_t(text.size())};
}

// What the CSS reader makes of a text: its code and alpha, or nothing (an empty code). The text
// pasted whole reads the same, white space around it or not, and as UTF-16 too.
inline void expectReading(const QString& text, const QString& code, double alpha) {
    const std::optional<CssColor> read = ReadCssColor(text.toStdU32String());
    QCOMPARE(read ? QString::fromStdU32String(ColorToHtml(read->color)) : QString(), code);
    if (read)
        QVERIFY2(qAbs(read->alpha - alpha) < 1e-9,
                 qPrintable(QStringLiteral("alpha %1, expected %2").arg(read->alpha).arg(alpha)));
    const std::optional<TColor> readAsUtf16 = CssColorToColor(utf16(text));
    QCOMPARE(readAsUtf16 ? QString::fromStdU32String(ColorToHtml(*readAsUtf16)) : QString(), code);
    const QString withSpace = QStringLiteral(" ") + text;
    const auto pasted = codeInPastedText(withSpace.toStdU32String());
    if (!code.isEmpty())
        QCOMPARE(pasted ? QString::fromStdU32String(*pasted) : QString(), code);
    QCOMPARE(codeInPastedText(utf16(withSpace)), pasted);
}
