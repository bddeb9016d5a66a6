#include "fontmapping.h"

#include <QFontDatabase>
#include <QStringList>

QString installedFamily(const QString& family) {
    if (family != QLatin1String("MS Sans Serif"))
        return family;
    // Narrow enough at 11 pixels for every caption to fit the box it was laid out in. Naming
    // the installed one spares the toolkit a second font resolution through its substitutes.
    static const QString lookAlike = [] {
        // The installed families' list, which unlike hasFamily() asks fontconfig nothing more.
        const QStringList installed = QFontDatabase::families();
        for (const char* name : {"FreeSans", "Liberation Sans", "Arial", "Helvetica"})
            if (installed.contains(QLatin1String(name)))
                return QString::fromLatin1(name);
        return QStringLiteral("Sans Serif");
    }();
    return lookAlike;
}
