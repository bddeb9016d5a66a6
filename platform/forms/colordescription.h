#pragma once

#include <QColor>
#include <QString>

// What a screen reader says of a color: its code in pairs and its plain name ("FF 00 00, red";
// "00 80 FF, blue"). The code shown and copied stays RRGGBB; this is only what is spoken.
QString describeColor(const QColor& color);
