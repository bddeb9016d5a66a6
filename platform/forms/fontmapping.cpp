#include "fontmapping.h"

#include <QFont>
#include <QStringList>

void registerFontSubstitutes() {
    static const bool registered = [] {
        // Narrow enough at 11 pixels for every caption to fit the box it was laid out in.
        const QStringList lookAlikes{QStringLiteral("FreeSans"), QStringLiteral("Liberation Sans"),
                                     QStringLiteral("Arial"), QStringLiteral("Helvetica")};
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), lookAlikes);
        return true;
    }();
    (void)registered;
}
