#include "fontmapping.h"

#include <QFontDatabase>

QString hostFontFamily(const QString& layoutFamily) {
    if (layoutFamily.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) != 0)
        return layoutFamily;
    // Narrow enough at 11 pixels for every caption to fit the box it was laid out in.
    static const QString family = [] {
        for (const char* candidate : {"FreeSans", "Liberation Sans", "Arial", "Helvetica"}) {
            if (QFontDatabase::hasFamily(QLatin1String(candidate)))
                return QString::fromLatin1(candidate);
        }
        return QStringLiteral("Sans Serif");
    }();
    return family;
}
