#include "Unit1.h"

#include "application.h"
#include "commandline.h"
#include "displayserver.h"
#include "lastingclipboard.h"
#include "pickcommand.h"
#include "standardstreams.h"
#include "translations.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// What answer() says, said in the user's language, before any window: translators need an
// application object, and Qt Core's needs no display.
template <class Answer> auto inUserLanguage(int& argc, char* argv[], Answer answer) {
    const QCoreApplication app(argc, argv);
    const Translations translations(QStringLiteral(TESSARO_CATALOG),
                                    QStringLiteral(TESSARO_TRANSLATIONS));
    return answer();
}

} // namespace

int main(int argc, char* argv[]) {
    occupyClosedStandardStreams();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = parseCommandLine(arguments);
    // Help, the version and errors, Qt's texts and the program's, read again to be said in the
    // user's language.
    switch (command.action) {
    case CommandLine::Action::Print:
        return inUserLanguage(
            argc, argv, [&] { return printOutput(parseCommandLine(arguments).text) ? 0 : 1; });
    case CommandLine::Action::Fail:
        inUserLanguage(argc, argv, [&] {
            writeText(stderr, parseCommandLine(arguments).text + QLatin1Char('\n'));
            return 0;
        });
        return 2;
    case CommandLine::Action::Pick:
        if (command.copy)
            LastingClipboard::choosePlatform();
        break;
    case CommandLine::Action::KeepClipboard:
    case CommandLine::Action::Start:
        break;
    }
    // Before the application object, which would abort with a core dump where it finds no
    // display, and say so in lines about its plugins, or wait without end on one that never
    // answers.
    const DisplayServer::Probe display(arguments);
    if (!display.reachable()) {
        const QString missing = inUserLanguage(argc, argv, [&] { return display.unreachable(); });
        std::fprintf(stderr, "tessaro: %s\n", printableLine(missing).toLocal8Bit().constData());
        return 1;
    }
    display.startOnAnswering(argc, argv);
    if (command.action == CommandLine::Action::Pick)
        return runPick(argc, argv, command);
    if (command.action == CommandLine::Action::KeepClipboard)
        return LastingClipboard::serve(argc, argv, command.text);

    TApplication application(argc, argv);
    Application->Initialize();
    Application->SetTitle(QStringLiteral("Tessaro"));
    Application->SetDesktopId(QStringLiteral(TESSARO_DESKTOP_ID));
    Application->SetIconFile(QStringLiteral(":/mainicon.xpm"));
    Application->SetTranslations(QStringLiteral(TESSARO_CATALOG),
                                 QStringLiteral(TESSARO_TRANSLATIONS));
    Application->CreateForm(Form1);
    return Application->Run();
}
