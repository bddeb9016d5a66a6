/*
 * Looks up a Notation in ColorNotations() by its exact name, giving null when none matches, and
 * writes a QColor in a notation by way of its TColor.
 */
#include "formatnames.h"

#include "qtcolor.h"

const Notation* findNotation(QStringView name) {
    for (const Notation& notation : ColorNotations())
        if (name == QLatin1String(notation.name))
            return &notation;
    return nullptr;
}

QString writeColor(const Notation& notation, const QColor& color) {
    return QString::fromStdU32String(notation.write(toTColor(color)));
}
