/*
 * Turns the program's arguments into a CommandLine: the window, a pick from the screen, the hidden
 * clipboard keeper, text to print, or a failure message. The parser knows the program's own
 * options and, hidden, Qt's, and they are checked in a fixed order: parse errors, then help,
 * version and keep-clipboard, then pick with its format and copy. So --help prints help even
 * beside a bad --format. Failure messages go through printableLine, as they may quote what was
 * typed.
 */
#include "commandline.h"

#include "formatnames.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The context of the command line's texts in the catalogs.
struct CommandLineText {
    // Gives tr() the context CommandLine, the name under which these texts are looked up in the
    // catalogs.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The options QGuiApplication and QApplication read, with a value or without one.
const char* const kQtOptionsWithValue[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "session",
                                           "display",
                                           "geometry",
                                           "name",
                                           "title",
                                           "visual",
                                           "style",
                                           "stylesheet",
                                           "qmljsdebugger"};
// Declared with no value, so an argument after one of them stays positional instead of being taken
// as its value.
const char* const kQtFlags[] = {"reverse", "sync", "nograb", "dograb", "widgetcount"};

CommandLine answer(CommandLine::Action action, const QString& text) {
    CommandLine command;
    command.action = action;
    command.text = text;
    return command;
}

} // namespace

QString printableLine(const QString& message) {
    QString text;
    for (const QChar c : message) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Separator_Line &&
            category != QChar::Separator_Paragraph) {
            text += c;
            continue;
        }
        text += c.unicode() < 0x100
                    ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                    : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return text;
}

namespace {

// Every failure starts with the program's name, and the message is escaped because parser errors
// and the messages below quote arguments as given.
CommandLine failure(const QString& message) {
    return answer(CommandLine::Action::Fail,
                  QStringLiteral("tessaro: %1").arg(printableLine(message)));
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    // Most starts name nothing, and those open the window without building the parser first.
    if (arguments.size() <= 1)
        return {};
    QCommandLineParser parser;
    // Qt's own options are single-dash words.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(CommandLineText::tr(
        "Converts between a color and its HTML color code; with --pick, prints the color of "
        "a pixel taken from the screen."));
    // Not Qt's own help option, whose --help-all lists Qt's options, which only an application
    // object can print.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLineText::tr("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption pick(
        QStringLiteral("pick"),
        CommandLineText::tr(
            "Take a color from the screen, print it and end, with no window: a left click, "
            "Enter or Space takes the pixel under the pointer, the arrow keys move it by one "
            "pixel (ten with Shift), Escape or a right click gives up (exit status 1)."));
    // In ColorNotations() order, for the help text and for the message about an unknown format.
    QStringList names;
    for (const Notation& notation : ColorNotations())
        names << QLatin1String(notation.name);
    // With no --format given, parser.value(format) gives "code".
    const QCommandLineOption format(
        QStringLiteral("format"),
        CommandLineText::tr(
            "The notation printed: %1 (code, the default, is RRGGBB; the others as the Copy As "
            "menu writes them).")
            .arg(names.join(QLatin1String(", "))),
        CommandLineText::tr("notation"), QStringLiteral("code"));
    const QCommandLineOption copy(
        QStringLiteral("copy"),
        CommandLineText::tr(
            "Also put the text on the clipboard, where it stays after the program has ended."));
    // Hidden: the program passes --keep-clipboard, with the text as its value, to the copy of
    // itself that it starts in the background.
    QCommandLineOption keep(QStringLiteral("keep-clipboard"), QString(), QStringLiteral("text"));
    keep.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({pick, format, copy, keep});
    // Declared only so that parse() takes these options instead of failing on them as unknown;
    // nothing here reads their values, and help does not list them.
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option{QString::fromLatin1(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments))
        return failure(parser.errorText() + CommandLineText::tr(" (see tessaro --help)"));
    // The name help shows: "/usr/bin/tessaro" gives "tessaro".
    const QString program =
        arguments.isEmpty() ? QStringLiteral("tessaro") : QFileInfo(arguments.first()).fileName();
    if (parser.isSet(help)) {
        // Qt names the program after the application object's first argument, as it was
        // typed, where there is one; the rest of its line is in the user's language.
        QString text = parser.helpText();
        const QString named = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                           : QStringLiteral("<executable_name>");
        // Only the first line, the usage line, is searched. Started as "./build/tessaro", "Usage:
        // ./build/tessaro [options]" becomes "Usage: tessaro [options]". An empty name is skipped,
        // since indexOf would find it at 0.
        if (const qsizetype at = text.left(text.indexOf(QLatin1Char('\n'))).indexOf(named);
            at >= 0 && !named.isEmpty())
            text.replace(at, named.size(), program);
        return answer(CommandLine::Action::Print, text);
    }
    if (parser.isSet(version))
        return answer(CommandLine::Action::Print,
                      QStringLiteral("tessaro %1\n").arg(QLatin1String(TESSARO_VERSION)));
    // Before the checks on --pick, so --keep-clipboard with --pick or --format still runs the
    // clipboard keeper.
    if (parser.isSet(keep))
        return answer(CommandLine::Action::KeepClipboard, parser.value(keep));
    if (!parser.isSet(pick)) {
        if (parser.isSet(format) || parser.isSet(copy))
            return failure(CommandLineText::tr("--format and --copy go with --pick"));
        // The window, as ever, whatever else is named.
        return {};
    }
    if (!parser.positionalArguments().isEmpty())
        return failure(CommandLineText::tr("unexpected argument '%1'")
                           .arg(parser.positionalArguments().first()));
    // Each value given, not only the last that counts.
    for (const QString& name : parser.values(format))
        if (!findNotation(name))
            return failure(CommandLineText::tr("unknown format '%1' (one of %2)")
                               .arg(name, names.join(QLatin1String(", "))));
    // With several given, the last counts; with none, "code".
    const QString name = parser.value(format);
    CommandLine command = answer(CommandLine::Action::Pick, QString());
    command.format = name;
    command.copy = parser.isSet(copy);
    return command;
}
