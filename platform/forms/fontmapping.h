#pragma once

#include <QString>

// The installed family to use for one a layout names: an installed look-alike for one these
// systems lack (such as "MS Sans Serif"), or the family itself.
QString installedFamily(const QString& family);
