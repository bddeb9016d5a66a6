/*
 * Reads a layout property as a TColor. A numeric value must fit in 32 bits and, where it carries
 * the clSystemColor bit, must be a value that systemColorRole maps to a role. Any value that is
 * not a number is looked up by name among the nine colors listed, through the reader's enum
 * lookup.
 */
#include "colorvalue.h"

#include "systemcolors.h"

TColor readColor(const ValueReader& value) {
    const LayoutProperty& property = value.property();
    if (property.value.kind == LayoutValue::Kind::Number) {
        const auto number = property.value.number;
        if (number < 0 || number > 0xFFFFFFFF)
            value.fail(QStringLiteral("%1 is out of range").arg(property.name));
        if ((number & clSystemColor) && !systemColorRole(TColor(number)))
            value.fail(QStringLiteral("%1 names no known system color").arg(property.name));
        return TColor(number);
    }
    return value.toEnum<TColor>({{"clBlack", clBlack},
                                 {"clWhite", clWhite},
                                 {"clRed", clRed},
                                 {"clBlue", clBlue},
                                 {"clWindow", clWindow},
                                 {"clWindowText", clWindowText},
                                 {"clBtnFace", clBtnFace},
                                 {"clBtnShadow", clBtnShadow},
                                 {"clBtnHighlight", clBtnHighlight}});
}
