#pragma once

#include "tcolor.h"

#include <QColor>
#include <QMimeData>

#include <cstring>
#include <optional>

// A plain RGB value as the toolkit's color, and the toolkit's color as a plain RGB value (its
// alpha dropped). System color values are resolved by toQColor(TColor, QPalette) instead.
inline QColor toQColor(TColor plain) {
    return QColor(GetRValue(plain), GetGValue(plain), GetBValue(plain));
}

inline TColor toTColor(const QColor& color) {
    return RGB(color.red(), color.green(), color.blue());
}

// The color a drag carries as application/x-color, if it is one: the toolkit's own color, or
// the four 16-bit values (red, green, blue, alpha) that other programs send. Anything else, of
// whatever size, is no color, where the toolkit would answer black.
inline std::optional<TColor> colorInMimeData(const QMimeData& mime) {
    if (!mime.hasColor())
        return std::nullopt;
    if (const QColor color = qvariant_cast<QColor>(mime.colorData()); color.isValid())
        return toTColor(color);
    const QByteArray data = mime.data(QStringLiteral("application/x-color"));
    if (data.size() != 4 * qsizetype(sizeof(quint16)))
        return std::nullopt;
    quint16 values[4];
    std::memcpy(values, data.constData(), sizeof values);
    return toTColor(QColor::fromRgba64(values[0], values[1], values[2], values[3]));
}
