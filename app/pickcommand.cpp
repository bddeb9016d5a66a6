/*
 * Picks one color from the screen for the command line and reports it on stdout, on the clipboard
 * when asked, and in a sentence for a screen reader. runPick builds the application and a
 * ScreenPickWindow. The window's finished signal carries the color, or none, to handOn, which sets
 * the exit status and the sentence. The window's ended signal stops the event loop. pickOutcome
 * forms the sentence from the same inputs.
 */
#include "pickcommand.h"

#include "colordescription.h"
#include "commandline.h"
#include "formatnames.h"
#include "lastingclipboard.h"
#include "screenpickwindow.h"
#include "standardstreams.h"
#include "translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <tuple>
#include <utility>

namespace {

// What picking from the command line says to a screen reader.
struct PickCommandText {
    // Gives the struct a tr() that looks up texts under the context PickCommandText, for the
    // strings below.
    Q_DECLARE_TR_FUNCTIONS(PickCommandText)
};

void printLine(std::FILE* stream, const QString& text) {
    writeText(stream, text + QLatin1Char('\n'));
}

// Hands the picked color on as the command line asks; answers the exit status and what a
// screen reader hears of it.
std::pair<int, QString> handOn(const Notation& notation, const CommandLine& command,
                               std::optional<QColor> picked, const QString& failure) {
    // No color means status 1. A cancel comes with an empty failure and prints nothing on stderr.
    if (!picked) {
        if (!failure.isEmpty())
            printLine(stderr, QStringLiteral("tessaro: %1").arg(failure));
        return {1, pickOutcome(picked, command.copy, failure)};
    }
    const QString text = writeColor(notation, *picked);
    QString problem;
    // On the clipboard before it is printed, so that whoever reads the line can paste it.
    if (command.copy) {
        problem = LastingClipboard::keep(text);
        if (!problem.isEmpty())
            printLine(stderr, QStringLiteral("tessaro: %1").arg(problem));
    }
    if (!printOutput(text + QLatin1Char('\n')))
        return {1, PickCommandText::tr("The color could not be printed")};
    // A color that was printed but not kept on the clipboard still ends with status 1, and the
    // screen reader hears the problem instead of the color.
    return {problem.isEmpty() ? 0 : 1, pickOutcome(picked, command.copy, failure, problem)};
}

} // namespace

QString pickOutcome(std::optional<QColor> picked, bool copy, const QString& failure,
                    const QString& problem) {
    if (!picked)
        return failure.isEmpty() ? PickCommandText::tr("Picking cancelled") : failure;
    if (!problem.isEmpty())
        return problem;
    const QString color = describeColor(*picked);
    return copy ? PickCommandText::tr("Copied %1").arg(color)
                : PickCommandText::tr("Picked %1").arg(color);
}

int runPick(int& argc, char** argv, const CommandLine& command) {
    const Notation* notation = findNotation(command.format);
    // An unknown format ends with status 2, before any application object is made.
    if (!notation)
        return 2;
    QApplication app(argc, argv);
    const Translations translations(QStringLiteral(TESSARO_CATALOG),
                                    QStringLiteral(TESSARO_TRANSLATIONS));
    // The event loop ends only through ended, connected below, not when the pick window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    ScreenPickWindow window;
    // Stays 1 where finished never comes before the loop ends.
    int status = 1;
    QObject::connect(&window, &ScreenPickWindow::finished, &app, [&](std::optional<QColor> color) {
        QString said;
        std::tie(status, said) = handOn(*notation, command, color, window.failure());
        window.sayLast(said);
    });
    QObject::connect(&window, &ScreenPickWindow::ended, &app, &QCoreApplication::quit);
    // Picking starts once exec() runs the loop.
    QTimer::singleShot(0, &window, &ScreenPickWindow::start);
    QApplication::exec();
    return status;
}
