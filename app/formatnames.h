#pragma once

#include "notations.h"

#include <QColor>
#include <QString>
#include <QStringView>

// The notation of a --format name (ColorNotations()), printed as writeColor writes it.
const Notation* findNotation(QStringView name);
QString writeColor(const Notation& notation, const QColor& color);
