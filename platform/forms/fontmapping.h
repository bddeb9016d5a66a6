#pragma once

// Gives font families that layouts name but these systems lack (such as "MS Sans Serif") a list
// of installed look-alikes for the toolkit's own font substitution to try in turn. Cheap after
// the first call.
void registerFontSubstitutes();
