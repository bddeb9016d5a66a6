#include "colordescription.h"

#include "colornames.h"
#include "tcolor.h"

QString describeColor(const QColor& color) {
    // The code in its three pairs, as a person reads it out: a reader given "800000" says
    // "eight hundred thousand".
    const QString code = color.name().mid(1).toUpper();
    const std::string_view name = ColorName(RGB(color.red(), color.green(), color.blue()));
    return QStringLiteral("%1 %2 %3, %4")
        .arg(code.mid(0, 2), code.mid(2, 2), code.mid(4, 2),
             QString::fromLatin1(name.data(), qsizetype(name.size())));
}
