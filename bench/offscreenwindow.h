#pragma once

#include "Unit1.h"

#include <QCoreApplication>

// Builds the program's main window from its stored layout and shows it, for benchmarks that
// drive it in-process (on the offscreen platform, set before their QApplication).
inline void showMainWindow(TForm1& form) {
    Form1 = &form;
    form.createFromLayoutFile(form.layoutPath());
    form.show();
    QCoreApplication::processEvents();
}
