#pragma once

// Makes the color dialog and its parts that draw themselves known to assistive tools.
void installColorDialogAccessibility();
