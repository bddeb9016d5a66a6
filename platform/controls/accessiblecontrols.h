#pragma once

// Makes the controls that draw themselves known to assistive tools; call before any is shown.
void installControlAccessibility();
