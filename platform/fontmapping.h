#pragma once

#include <QString>

// The installed family that stands in for a font family named in a layout. Bitmap families of
// other systems map to a metric-similar sans-serif; other names pass through unchanged.
QString hostFontFamily(const QString& layoutFamily);
