#pragma once

// Makes the controls that draw themselves, and TEdit, known to assistive tools; call before
// any is shown.
void installControlAccessibility();
