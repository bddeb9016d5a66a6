#pragma once

#include <QColor>
#include <QString>

// What a screen reader says of a color: its code, and a plain name where one is near
// ("FF0000, red"; "0080FF").
QString describeColor(const QColor& color);
