#pragma once

#include "layoutvalue.h"

#include <QString>

// Parses the text form of a layout: nested `object Name: TClass` ... `end` blocks holding
// `Property = value` lines. Throws LayoutError, naming file and line, on text that does not parse.
LayoutObject readLayout(const QString& text, const QString& fileName);
