#include "colordescription.h"

#include "colornames.h"
#include "misc.h"
#include "qtcolor.h"

#include <QCoreApplication>

QString describeColor(const QColor& color) {
    // The code in its three pairs, as a person reads it out: a reader given "800000" says
    // "eight hundred thousand".
    const QString code = QString::fromStdU32String(ColorToHtml(toTColor(color)));
    // The names are literals, so each view ends where its text does.
    const std::string_view name = ColorName(toTColor(color));
    return QStringLiteral("%1 %2 %3, %4")
        .arg(code.mid(0, 2), code.mid(2, 2), code.mid(4, 2),
             QCoreApplication::translate("ColorName", name.data()));
}
