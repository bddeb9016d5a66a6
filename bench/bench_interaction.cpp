// The window's responsiveness, in process on Qt's offscreen platform: 10,000 codes typed into the
// field and 1,000 color dialog openings answered in the dialog itself. Prints the time from the
// sixth key event to the painted box, the paints per action and resident memory before and after.
//
//   bench_interaction [CODES [OPENINGS]]
#include "Unit1.h"
#include "colorpickerdialog.h"
#include "misc.h"
#include "offscreenwindow.h"
#include "paintcounter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

double residentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

void type(QWidget* field, QChar c, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(field, &press);
    QCoreApplication::sendEvent(field, &release);
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(std::lround(p * double(values.size() - 1))))];
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm1 form;
    showMainWindow(form);
    PaintCounter counter;
    form.PaintBox1->installEventFilter(&counter);
    form.ColorDialog1->setScriptedAnswer([&](ColorDialogSession& session) {
        ColorPickerDialog dialog(session, &form);
        dialog.setColor(session.color ^ 0x010101);
        dialog.addToCustomColors();
        session.customColors = dialog.customColors();
        return std::optional<TColor>(dialog.color());
    });
    const double initial = residentMb();
    // The first opening builds what every dialog shares (style, fonts, number fields) once.
    form.PaintBox1Click(nullptr);
    QCoreApplication::processEvents();
    const double before = residentMb();

    // Typing: each code replaces the last, digit by digit, and the sixth digit paints the box.
    const int codes = argc > 1 ? std::atoi(argv[1]) : 10000;
    std::vector<double> sixthKeyToPaint;
    int paints = 0;
    TColor color = 1;
    for (int i = 0; i < codes; ++i) {
        color = (color * 1103515245u + 12345u) & 0xFFFFFF;
        const QString code = QString::fromStdU32String(ColorToHtml(color));
        form.Edit1->selectAll();
        type(form.Edit1, QChar(u'\b'), Qt::Key_Backspace);
        for (int k = 0; k < 5; ++k)
            type(form.Edit1, code[k], Qt::Key_unknown);
        counter.paints = 0;
        QElapsedTimer timer;
        timer.start();
        type(form.Edit1, code[5], Qt::Key_unknown);
        sixthKeyToPaint.push_back(timer.nsecsElapsed() / 1e6);
        paints += counter.paints;
        if (CurrentColor != color) {
            std::fprintf(stderr, "bench_interaction: the box does not show %s\n", qPrintable(code));
            return 1;
        }
        if (i % 500 == 0)
            QCoreApplication::processEvents();
    }
    const double afterTyping = residentMb();

    // Dialog openings: each builds the real dialog, moves its selection and accepts it.
    const int openings = argc > 2 ? std::atoi(argv[2]) : 1000;
    int dialogPaints = 0;
    for (int i = 0; i < openings; ++i) {
        counter.paints = 0;
        form.PaintBox1Click(nullptr);
        dialogPaints += counter.paints;
        QCoreApplication::processEvents();
    }
    const double after = residentMb();

    std::printf("%d codes typed: sixth key to painted box median %.3f ms, 99th percentile %.3f ms; "
                "%.2f paints a code\n",
                codes, percentile(sixthKeyToPaint, 0.5), percentile(sixthKeyToPaint, 0.99),
                double(paints) / codes);
    std::printf("%d dialog openings: %.2f paints an opening\n", openings,
                double(dialogPaints) / openings);
    std::printf(
        "resident memory: %.1f MB at start, %.1f MB after one dialog opening, %.1f MB after "
        "typing, %.1f MB after the dialogs (%+.2f MB since the first opening)\n",
        initial, before, afterTyping, after, after - before);
    return 0;
}
