#pragma once

#include <QColor>
#include <QList>

// The dialog's 48 basic colors, row by row in a grid of 8 columns: eight hues (red, orange,
// yellow, green, cyan, blue, violet, magenta) from pale to dark, with the pure hue in the middle
// row, then eight greys from black to white.
QList<QColor> basicColors();
