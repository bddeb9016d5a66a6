#include "colordescription.h"

#include "colornames.h"
#include "tcolor.h"

QString describeColor(const QColor& color) {
    const QString code = color.name().mid(1).toUpper();
    const std::string_view name = NearColorName(RGB(color.red(), color.green(), color.blue()));
    return name.empty() ? code
                        : code + QStringLiteral(", ") +
                              QString::fromLatin1(name.data(), qsizetype(name.size()));
}
