#include "pickcommand.h"

#include "commandline.h"
#include "lastingclipboard.h"
#include "qtcolor.h"
#include "screenpickwindow.h"
#include "translations.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

void printLine(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().append('\n').constData(), stream);
    std::fflush(stream);
}

} // namespace

const Notation* findNotation(QStringView name) {
    for (const Notation& notation : ColorNotations())
        if (name == QLatin1String(notation.name))
            return &notation;
    return nullptr;
}

QString writeColor(const Notation& notation, const QColor& color) {
    return QString::fromStdU32String(notation.write(toTColor(color)));
}

int runPick(int& argc, char** argv, const CommandLine& command) {
    const Notation* notation = findNotation(command.format);
    if (!notation)
        return 2;
    QApplication app(argc, argv);
    const Translations translations(QStringLiteral(TESSARO_CATALOG),
                                    QStringLiteral(TESSARO_TRANSLATIONS));
    QApplication::setQuitOnLastWindowClosed(false);

    ScreenPickWindow window;
    std::optional<QColor> picked;
    QObject::connect(&window, &ScreenPickWindow::finished, &app, [&](std::optional<QColor> color) {
        picked = color;
        QCoreApplication::quit();
    });
    QTimer::singleShot(0, &window, &ScreenPickWindow::start);
    QApplication::exec();
    if (!picked) {
        if (!window.failure().isEmpty())
            printLine(stderr, QStringLiteral("tessaro: %1").arg(window.failure()));
        return 1;
    }

    const QString text = writeColor(*notation, *picked);
    int status = 0;
    // On the clipboard before it is printed, so that whoever reads the line can paste it.
    if (command.copy) {
        if (const QString problem = LastingClipboard::keep(text); !problem.isEmpty()) {
            printLine(stderr, QStringLiteral("tessaro: %1").arg(problem));
            status = 1;
        }
    }
    printLine(stdout, text);
    return status;
}
