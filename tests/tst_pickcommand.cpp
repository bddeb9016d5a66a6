// The command line: which options start the window, pick a color or end at once, what a picked
// color is printed as in each notation, and what the real program prints and ends with for
// options that need no display, and where no display answers.
#include "commandline.h"
#include "formatnames.h"
#include "notationexamples.h"
#include "pickcommand.h"
#include "programrun.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// Registers CommandLine::Action with Qt's meta-type system, so that QTest::addColumn and QFETCH
// can carry it as a data column in parse_data and parse.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// The --format names, in the order of the table, as the messages list them.
QString notationNames() {
    // Walks ColorNotations in table order. The "unknown format" row expects exactly this list, so
    // the program's message must name the notations in that order, separated by ", ".
    QStringList names;
    for (const Notation& notation : ColorNotations())
        names << QLatin1String(notation.name);
    return names.join(QLatin1String(", "));
}

} // namespace

// Each private slot is a QtTest data-driven pair: the _data function adds tagged rows, and the
// slot of the same name runs once per row, reading the row through QFETCH. program and
// pickThroughAPortal both end in run(), which is shared between them.
class tst_pickcommand : public QObject {
    Q_OBJECT

private slots:
    void notations_data();
    void notations();
    void parse_data();
    void parse();
    void program_data();
    void program();
    void noDisplay_data();
    void noDisplay();
    void standardStreams_data();
    void standardStreams();
    void pickThroughAPortal_data();
    void pickThroughAPortal();

private:
    // Runs the program through runProgram, then checks that it ended, did not crash and returned
    // status. An empty out or err requires that stream to be empty; otherwise the stream must
    // contain the text, and stderr must be exactly one line ending in a newline.
    void run(const QStringList& arguments, const QProcessEnvironment& environment, int status,
             const QString& out, const QString& err);
};

void tst_pickcommand::notations_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("printed"); // empty: the notation has no example to expect

    // Each notation of the table, as the code field shows it and its Copy As menu writes it.
    const QColor blue(0x00, 0x80, 0xFF), dark(0x12, 0x00, 0x0A);
    // Adds two rows per notation, tagged by its name and by "name, dark". A notation without a
    // NotationExample gets an empty printed value, which notations() rejects with
    // noNotationExample's message, so a notation added to the table without an example fails here.
    for (const Notation& notation : ColorNotations()) {
        const QString name = QLatin1String(notation.name);
        const NotationExample* example = findNotationExample(notation);
        QTest::newRow(notation.name)
            << name << blue << QString::fromUtf8(example ? example->blue : "");
        QTest::addRow("%s, dark", notation.name)
            << name << dark << QString::fromUtf8(example ? example->dark : "");
    }
    // White is achromatic, so QColor reports no hue for it; this row expects the hue printed as 0
    // and the saturation as 0%.
    QTest::newRow("hsl, white") << "hsl" << QColor(Qt::white) << "hsl(0, 0%, 100%)";
}

void tst_pickcommand::notations() {
    QFETCH(QString, format);
    QFETCH(QColor, color);
    QFETCH(QString, printed);
    // A null result means the row named a format that the table does not hold.
    const Notation* notation = findNotation(format);
    QVERIFY(notation);
    // Checked before the comparison, so a missing example fails with a message naming the notation
    // instead of a mismatch against an empty string.
    QVERIFY2(!printed.isEmpty(), qPrintable(noNotationExample(*notation)));
    QCOMPARE(writeColor(*notation, color), printed);
}

void tst_pickcommand::parse_data() {
    QTest::addColumn<QStringList>("arguments"); // after the program's own path
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("says"); // a part of the text printed

    using A = CommandLine::Action;
    // Every Start row expects no format, no copy and an empty says, which matches any text.
    QTest::newRow("no options") << QStringList{} << A::Start << "" << false << "";
    QTest::newRow("Qt's own options")
        << QStringList{"-platform", "xcb", "-reverse"} << A::Start << "" << false << "";
    QTest::newRow("Qt's own options, with two dashes")
        << QStringList{"--style=fusion"} << A::Start << "" << false << "";
    QTest::newRow("a file name, as a file manager passes it")
        << QStringList{"colors.txt"} << A::Start << "" << false << "";
    // --pick alone selects the notation named "code".
    QTest::newRow("pick") << QStringList{"--pick"} << A::Pick << "code" << false << "";
    QTest::newRow("pick, format and copy")
        << QStringList{"--pick", "--format", "rgb", "--copy"} << A::Pick << "rgb" << true << "";
    // Option order does not matter, and --format=hsl is read the same as --format hsl.
    QTest::newRow("format with =")
        << QStringList{"--copy", "--format=hsl", "--pick"} << A::Pick << "hsl" << true << "";
    QTest::newRow("hex") << QStringList{"--pick", "--format", "hex"} << A::Pick << "hex" << false
                         << "";
    // says is matched with contains, so most rows give only the distinctive part, such as
    // "'colour'" in the next row.
    QTest::newRow("unknown option")
        << QStringList{"--pik"} << A::Fail << "" << false << "tessaro: Unknown option 'pik'";
    QTest::newRow("unknown option with pick")
        << QStringList{"--pick", "--colour"} << A::Fail << "" << false << "'colour'";
    QTest::newRow("unknown format")
        << QStringList{"--pick", "--format", "cmyk"} << A::Fail << "" << false
        << QStringLiteral("tessaro: unknown format 'cmyk' (one of %1)").arg(notationNames());
    // Format names are matched by exact case: "RGB" fails although "rgb" is known.
    QTest::newRow("format in capitals") << QStringList{"--pick", "--format", "RGB"} << A::Fail << ""
                                        << false << "unknown format 'RGB'";
    // Every --format value is checked as it is read. Among known values the last one wins, so
    // "rgb" then "hex" yields "hex", but "nope" then "hex" fails.
    QTest::newRow("every format is checked, not only the last")
        << QStringList{"--pick", "--format", "nope", "--format", "hex"} << A::Fail << "" << false
        << "unknown format 'nope'";
    QTest::newRow("the last of two known formats")
        << QStringList{"--pick", "--format", "rgb", "--format", "hex"} << A::Pick << "hex" << false
        << "";
    // What the user typed comes back written out, on one line, never acted on by a terminal.
    QTest::newRow("an escape sequence in an argument")
        << QStringList{"--pick", "a\x1b[2Jb"} << A::Fail << "" << false
        << "unexpected argument 'a\\x1b[2Jb'";
    // A line feed comes back as \x0a, two lowercase hex digits, keeping the message on one line.
    QTest::newRow("a line break in a format")
        << QStringList{"--pick", "--format", "rgb\nhex"} << A::Fail << "" << false
        << "unknown format 'rgb\\x0ahex'";
    // BEL (0x07) and DEL (0x7f) are both escaped, and DEL counts as a control character as well.
    QTest::newRow("a bell and a delete in an option")
        << QStringList{"--bo\agus\x7f"} << A::Fail << "" << false << "'bo\\x07gus\\x7f'";
    QTest::newRow("a line separator in an argument")
        << QStringList{"--pick", QStringLiteral("a\u2028b")} << A::Fail << "" << false
        << "'a\\u2028b'";
    QTest::newRow("format without its value")
        << QStringList{"--pick", "--format"} << A::Fail << "" << false << "format";
    QTest::newRow("oklch") << QStringList{"--pick", "--format", "oklch"} << A::Pick << "oklch"
                           << false << "";
    // --copy or --format without --pick fails with the same message.
    QTest::newRow("copy without pick")
        << QStringList{"--copy"} << A::Fail << "" << false << "--format and --copy go with --pick";
    QTest::newRow("format without pick") << QStringList{"--format", "hex"} << A::Fail << "" << false
                                         << "--format and --copy go with --pick";
    // A positional argument after --pick fails, unlike the bare file name that starts the window.
    QTest::newRow("an argument after pick")
        << QStringList{"--pick", "rgb"} << A::Fail << "" << false << "unexpected argument 'rgb'";
    QTest::newRow("help") << QStringList{"--help"} << A::Print << "" << false
                          << "Usage: tessaro [options]";
    QTest::newRow("-h") << QStringList{"-h"} << A::Print << "" << false << "--pick";
    // --help wins over --pick: the action is Print, and nothing is picked.
    QTest::newRow("help over pick")
        << QStringList{"--pick", "--help"} << A::Print << "" << false << "--format <notation>";
    // TESSARO_VERSION is spliced in by string-literal concatenation, so the expected text is
    // exactly one line.
    QTest::newRow("version") << QStringList{"--version"} << A::Print << "" << false
                             << "tessaro " TESSARO_VERSION "\n";
    // --keep-clipboard takes a color text as its value and yields KeepClipboard, with that text
    // carried in command.text.
    QTest::newRow("the background copy's own option")
        << QStringList{"--keep-clipboard", "#0080FF"} << A::KeepClipboard << "" << false
        << "#0080FF";
}

void tst_pickcommand::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, format);
    QFETCH(bool, copy);
    QFETCH(QString, says);

    // The list begins with a program path, as argv does, so the rows list only what follows it.
    const CommandLine command =
        parseCommandLine(QStringList{QStringLiteral("/usr/bin/tessaro")} + arguments);
    QCOMPARE(command.action, action);
    // Runs for every row. QString::contains of an empty string is true, so rows with an empty says
    // pass this check for any text.
    QVERIFY2(command.text.contains(says), qPrintable(command.text));
    switch (action) {
    case CommandLine::Action::Pick:
        QCOMPARE(command.format, format);
        QCOMPARE(command.copy, copy);
        break;
    case CommandLine::Action::Fail:
        // No Cc character (newline included) and no U+2028 may remain in a failure message. This
        // means Fail text has no trailing newline, while Print text must end with one.
        for (const QChar c : command.text)
            QVERIFY2(c.category() != QChar::Other_Control && c != QChar::LineSeparator,
                     qPrintable(command.text));
        break;
    case CommandLine::Action::Print:
        QVERIFY(command.text.endsWith(QLatin1Char('\n')));
        // What only Qt or the program itself uses is not offered.
        QVERIFY2(!command.text.contains(QLatin1String("keep-clipboard")) &&
                     !command.text.contains(QLatin1String("platform")),
                 qPrintable(command.text));
        break;
    // Start and KeepClipboard need only the action and says checks above.
    default:
        break;
    }
}

void tst_pickcommand::program_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a part of stdout; empty: nothing at all
    QTest::addColumn<QString>("err"); // a part of stderr, which is one line; empty: nothing

    QTest::newRow("help") << QStringList{"--help"} << 0 << "--copy"
                          << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "tessaro " TESSARO_VERSION "\n"
                             << "";
    // Usage errors end with status 2 and leave stdout empty.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                    << "'bogus'";
    QTest::newRow("unknown format") << QStringList{"--pick", "--format", "cmyk"} << 2 << ""
                                    << "'cmyk'";
    // An OSC title sequence must come back written out: ESC as \x1b and its closing BEL as \x07.
    QTest::newRow("an escape sequence in a format")
        << QStringList{"--pick", "--format", "\x1b]0;title\a"} << 2 << ""
        << "'\\x1b]0;title\\x07'";
}

// The real program, where it ends before it would need a display.
void tst_pickcommand::program() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Anything that opened a window would fail without a display, not wait for a person.
    environment.remove(QStringLiteral("DISPLAY"));
    // QT_QPA_PLATFORM is removed too, so a platform set in the test's own environment cannot
    // supply a display either.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    run(arguments, environment, status, out, err);
}

void tst_pickcommand::noDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; empty: not set
    QTest::addColumn<QString>("x11");      // DISPLAY; empty: not set
    QTest::addColumn<QString>("wayland");  // WAYLAND_DISPLAY; empty: not set
    QTest::addColumn<QString>("session");  // XDG_SESSION_TYPE; empty: not set
    QTest::addColumn<QString>("err");      // all of stderr

    // An X display number no server holds: the first from 99 without its lock file.
    int number = 99;
    // Takes a missing lock file as a free display number: if /tmp/.X99-lock and /tmp/.X100-lock
    // exist, number ends at 101 and x11 is ":101".
    while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
        ++number;
    const QString x11 = QStringLiteral(":%1").arg(number);
    const QString missingX = QStringLiteral("tessaro: cannot open the display '%1'\n").arg(x11);
    const QString missingWayland =
        QStringLiteral("tessaro: cannot connect to the Wayland display 'wayland-9'\n");
    const QString neither =
        QStringLiteral("tessaro: no display: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
    // Each case is added for the plain window start and for two pick starts; how tags the rows,
    // for example "window" or "--pick --copy".
    const QList<QStringList> starts{{}, {"--pick"}, {"--pick", "--copy"}};
    for (const QStringList& start : starts) {
        const QString how = start.isEmpty() ? QStringLiteral("window") : start.join(u' ');
        QTest::addRow("no display, %s", qPrintable(how)) << start << ""
                                                         << ""
                                                         << ""
                                                         << "" << neither;
        QTest::addRow("no X server at DISPLAY, %s", qPrintable(how)) << start << "" << x11 << ""
                                                                     << "" << missingX;
        // The socket a compositor that ended left behind.
        QTest::addRow("a dead Wayland socket, %s", qPrintable(how)) << start << ""
                                                                    << ""
                                                                    << "wayland-9"
                                                                    << "" << missingWayland;
        // Wayland named by the session or the platform alone is no display named: no
        // "cannot connect to the Wayland display ''".
        QTest::addRow("only XDG_SESSION_TYPE=wayland, %s", qPrintable(how)) << start << ""
                                                                            << ""
                                                                            << ""
                                                                            << "wayland" << neither;
        // With QT_QPA_PLATFORM=wayland alone, only Wayland would be tried, so the message names
        // only WAYLAND_DISPLAY.
        QTest::addRow("only QT_QPA_PLATFORM=wayland, %s", qPrintable(how))
            << start << "wayland"
            << ""
            << ""
            << "" << QStringLiteral("tessaro: no display: WAYLAND_DISPLAY is not set\n");
        // "wayland;xcb" lists the platforms in the order Qt tries them. With neither display
        // variable set, the general message is expected.
        QTest::addRow("QT_QPA_PLATFORM=wayland;xcb in a Wayland session, %s", qPrintable(how))
            << start << "wayland;xcb"
            << ""
            << ""
            << "wayland" << neither;
        // A wayland session type does not hide a set DISPLAY: the X server's absence is what gets
        // reported.
        QTest::addRow("XDG_SESSION_TYPE=wayland, no X server at DISPLAY, %s", qPrintable(how))
            << start << "" << x11 << ""
            << "wayland" << missingX;
    }
    // Each display Qt would try is named, in its order.
    QTest::newRow("both dead, Qt trying Wayland, then X11")
        << QStringList{"--pick"} << "wayland;xcb" << x11 << "wayland-9"
        << ""
        << QStringLiteral("tessaro: cannot connect to the Wayland display 'wayland-9'; cannot "
                          "open the display '%1'\n")
               .arg(x11);
    // -platform xcb on the command line outranks QT_QPA_PLATFORM=offscreen, so the dead X display
    // is reported instead of offscreen starting.
    QTest::newRow("-platform over QT_QPA_PLATFORM")
        << QStringList{"-platform", "xcb"} << "offscreen" << x11 << ""
        << "" << missingX;
}

// Where no display answers, the program says which in one line and ends with status 1 (Qt
// itself would abort, with a core dump), however it was started.
void tst_pickcommand::noDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, x11);
    QFETCH(QString, wayland);
    QFETCH(QString, session);
    QFETCH(QString, err);

    // A temporary XDG_RUNTIME_DIR holds a socket file named wayland-9, which the rows'
    // WAYLAND_DISPLAY names relative to that directory.
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QByteArray socketPath = runtime.filePath(QStringLiteral("wayland-9")).toLocal8Bit();
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less than: the zero-initialised address keeps a terminating zero after the copied
    // path.
    QVERIFY(size_t(socketPath.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    // bind creates the socket file, and listen is never called, so a connection to it is refused.
    QVERIFY(fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    ::close(fd); // the file stays, and nobody listens
    QVERIFY(QFile::exists(QString::fromLocal8Bit(socketPath)));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All four variables are cleared first, so the outer session's values never reach the program;
    // each is then set only when its column is not empty.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!x11.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), x11);
    if (!wayland.isEmpty())
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
    if (!session.isEmpty())
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), session);

    const ProgramRun ran = runProgram(arguments, environment);
    QVERIFY2(ran.ended, "the program did not end within 30 s");
    QVERIFY2(!ran.crashed,
             qPrintable(QStringLiteral("the program crashed; stderr: %1").arg(ran.err)));
    QVERIFY2(ran.status == 1,
             qPrintable(QStringLiteral("status %1; stderr: %2").arg(ran.status).arg(ran.err)));
    // The whole of stderr must equal the one expected line, and stdout must be empty.
    QCOMPARE(ran.err, err);
    QCOMPARE(ran.out, QString());
}

void tst_pickcommand::standardStreams_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("redirections"); // as the shell that starts the program writes them
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // all of stderr

    const QString version = QStringLiteral("tessaro " TESSARO_VERSION "\n");
    const QString closed =
        QStringLiteral("tessaro: cannot write the output: Bad file descriptor\n");
    const QString full =
        QStringLiteral("tessaro: cannot write the output: No space left on device\n");
    // For both options, a closed stdout gives EBADF's text and /dev/full gives ENOSPC's. With
    // stderr also closed nothing can be said, but the status is still 1.
    for (const char* option : {"--version", "--help"}) {
        QTest::addRow("%s, stdout closed", option)
            << QStringList{option} << ">&-" << 1 << "" << closed;
        QTest::addRow("%s, stdout full", option)
            << QStringList{option} << ">/dev/full" << 1 << "" << full;
        QTest::addRow("%s, stdout and stderr closed", option)
            << QStringList{option} << ">&- 2>&-" << 1 << ""
            << "";
    }
    // A closed stdin or stderr does not touch a print that succeeds: the status stays 0.
    QTest::newRow("--version, stdin closed")
        << QStringList{"--version"} << "<&-" << 0 << version << "";
    QTest::newRow("--version, stderr closed")
        << QStringList{"--version"} << "2>&-" << 0 << version << "";
    // A usage error still ends with 2 even when its message cannot be written.
    QTest::newRow("an unknown option, stderr closed") << QStringList{"--bogus"} << "2>&-" << 2 << ""
                                                      << "";
    QTest::newRow("an unknown option, stderr full")
        << QStringList{"--bogus"} << "2>/dev/full" << 2 << ""
        << "";
}

// Printing what was asked for counts only where it was written: a closed or full stdout ends
// with status 1 and a line saying so, never with 0 and nothing printed.
void tst_pickcommand::standardStreams() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, redirections);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL=C keeps the strerror texts in the expected messages, such as "Bad file descriptor",
    // independent of the user's locale.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QProcess program;
    program.setProcessEnvironment(environment);
    // The binary is $0 and the arguments are "$@", quoted so that none are split; redirections is
    // appended as shell text, for example exec "$0" "$@" >&- 2>&-. exec replaces the shell, so the
    // exit code is the program's own.
    program.start(QStringLiteral("/bin/sh"),
                  QStringList{"-c", QStringLiteral("exec \"$0\" \"$@\" %1").arg(redirections),
                              QStringLiteral(TESSARO_BINARY)}
                      << arguments);
    QVERIFY2(program.waitForFinished(waitLimit(30000)),
             "the program did not end within 30 s (scaled)");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString told = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitCode() == status,
             qPrintable(QStringLiteral("status %1; stderr: %2").arg(program.exitCode()).arg(told)));
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
    // stdout is compared by prefix here, where run() uses contains.
    if (out.isEmpty())
        QCOMPARE(printed, QString());
    else
        QVERIFY2(printed.startsWith(out), qPrintable(printed));
    QCOMPARE(told, err);
}

void tst_pickcommand::run(const QStringList& arguments, const QProcessEnvironment& environment,
                          int status, const QString& out, const QString& err) {
    const ProgramRun ran = runProgram(arguments, environment);
    QVERIFY2(ran.ended, "the program did not end within 30 s");
    const QString& printed = ran.out;
    const QString& told = ran.err;
    QVERIFY2(!ran.crashed, qPrintable(QStringLiteral("the program crashed; stderr: %1").arg(told)));
    QVERIFY2(ran.status == status,
             qPrintable(QStringLiteral("status %1; stderr: %2").arg(ran.status).arg(told)));
    if (out.isEmpty())
        QCOMPARE(printed, QString());
    else
        QVERIFY2(printed.contains(out), qPrintable(printed));
    if (err.isEmpty()) {
        QCOMPARE(told, QString());
    } else {
        QVERIFY2(told.contains(err), qPrintable(told));
        // One line means exactly one newline, and the next check puts it at the end.
        QCOMPARE(told.count(QLatin1Char('\n')), 1);
        QVERIFY(told.endsWith(QLatin1Char('\n')));
    }
}

void tst_pickcommand::pickThroughAPortal_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // The portal answers red 0, green 128/255 and blue 1, which the hex notation prints as
    // #0080FF.
    QTest::newRow("picked") << QStringList{"--pick", "--format", "hex"} << 0 << "#0080FF\n"
                            << "";
    // The color is still printed, but whoever asked for the copy learns it failed.
    QTest::newRow("picked, and the copy fails")
        << QStringList{"--pick", "--format", "hex", "--copy"} << 1 << "#0080FF\n"
        << "the clipboard can be kept after the program ends only on X11";
}

// The real program in a Wayland session, as the program sees it, where a stand-in portal on the
// test's own bus picks the color; on Qt's offscreen platform, where no clipboard outlasts it.
void tst_pickcommand::pickThroughAPortal() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess portal;
    portal.setProcessChannelMode(QProcess::MergedChannels);
    portal.setStandardOutputFile(qEnvironmentVariable("TEST_LOGS", QDir::tempPath()) +
                                 QStringLiteral("/fakeportal-%1.log")
                                     .arg(QTest::currentDataTag())
                                     .replace(QLatin1Char(' '), QLatin1Char('-')));
    // 128/255.0 is written with 17 significant digits so the double round-trips exactly, and the
    // expected #0080FF relies on that exact value.
    portal.start(QStringLiteral(FAKE_PORTAL),
                 {QStringLiteral("color"), QStringLiteral("0"),
                  QString::number(128 / 255.0, 'g', 17), QStringLiteral("1")});
    // True once the portal name is owned on the session bus this test connects to.
    const auto registered = [] {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.portal.Desktop"));
    };
    // A cold or busy machine may take seconds to start it.
    QTRY_VERIFY_WITH_TIMEOUT(registered() || portal.state() == QProcess::NotRunning,
                             waitLimit(60000));
    // The wait above also stops when the portal process exits, so this separates a portal that
    // died from one that registered.
    QVERIFY2(registered(), "the stand-in portal did not register org.freedesktop.portal.Desktop");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    // WAYLAND_DISPLAY names a compositor that does not exist, while the offscreen platform lets Qt
    // start without one; the program sees a Wayland session, and --copy fails because no clipboard
    // outlasts it.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("tessaro-no-compositor"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QTemporaryDir runtime; // as a session has one; Qt warns without it
    QVERIFY(runtime.isValid());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    run(arguments, environment, status, out, err);

    // Kills the portal and waits until its name leaves the bus, so the next row's registration
    // check cannot see this row's portal.
    portal.kill();
    portal.waitForFinished(waitLimit(30000));
    QTRY_VERIFY(!registered());
}

// Runs the tests under a QCoreApplication, so the test process itself opens no display.
QTEST_GUILESS_MAIN(tst_pickcommand)
#include "tst_pickcommand.moc"
