#include "basiccolors.h"

QList<QColor> basicColors() {
    QList<QColor> colors;
    const int hues[] = {0, 30, 60, 120, 180, 240, 270, 300};
    // HSV is exact at full saturation and value, so the middle row holds FF0000, FFFF00 and the
    // other pure primaries and secondaries to the bit.
    const int shades[][2] = {{64, 255}, {128, 255}, {255, 255}, {255, 192}, {255, 128}};
    for (const auto& [saturation, value] : shades)
        for (int hue : hues)
            colors << QColor::fromHsv(hue, saturation, value).toRgb();
    for (int i = 0; i < 8; ++i)
        colors << QColor(i * 255 / 7, i * 255 / 7, i * 255 / 7);
    return colors;
}
