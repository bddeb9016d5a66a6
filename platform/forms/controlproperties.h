#pragma once

#include "componentclass.h"

// Properties that every visible control shares: bounds, font, cursor, tab order.
void addControlProperties(ComponentClass& cls);
void addFontProperties(ComponentClass& cls);
// TabStop, for controls that take no focus by themselves: True lets the keyboard reach the
// control by Tab (a click still does not give it focus).
void addTabStopProperty(ComponentClass& cls);

// The tab order a layout gave a control, or -1.
int layoutTabOrder(const QWidget& control);
