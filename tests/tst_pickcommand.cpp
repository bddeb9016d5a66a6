// The command line: which options start the window, pick a color or end at once, what a picked
// color is printed as in each notation, and what the real program prints and ends with for
// options that need no display.
#include "commandline.h"
#include "pickcommand.h"

#include <QProcess>
#include <QtTest>

Q_DECLARE_METATYPE(CommandLine::Action)

class tst_pickcommand : public QObject {
    Q_OBJECT

private slots:
    void notations_data();
    void notations();
    void parse_data();
    void parse();
    void program_data();
    void program();
};

void tst_pickcommand::notations_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("printed");

    // The same texts as the code field shows and its Copy As menu writes for these colors.
    const QColor blue(0x00, 0x80, 0xFF), dark(0x12, 0x00, 0x0A);
    QTest::newRow("code") << "code" << blue << "0080FF";
    QTest::newRow("code, leading zeros") << "code" << dark << "12000A";
    QTest::newRow("hex") << "hex" << blue << "#0080FF";
    QTest::newRow("hex, leading zeros") << "hex" << dark << "#12000A";
    QTest::newRow("rgb") << "rgb" << blue << "rgb(0, 128, 255)";
    QTest::newRow("rgb, small values") << "rgb" << dark << "rgb(18, 0, 10)";
    QTest::newRow("hsl") << "hsl" << blue << "hsl(210, 100%, 50%)";
    QTest::newRow("hsl, dark") << "hsl" << dark << "hsl(327, 100%, 4%)";
    QTest::newRow("hsl, white") << "hsl" << QColor(Qt::white) << "hsl(0, 0%, 100%)";
    QTest::newRow("oklch") << "oklch" << blue << "oklch(61.52% 0.2108 256.1)";
    QTest::newRow("oklch, dark") << "oklch" << dark << "oklch(12.15% 0.0518 344.68)";
    QTest::newRow("hex-lower") << "hex-lower" << blue << "#0080ff";
    QTest::newRow("hwb") << "hwb" << blue << "hwb(210 0% 0%)";
    QTest::newRow("lab") << "lab" << blue << "lab(53.53 8.67 -72.56)";
    QTest::newRow("lch") << "lch" << blue << "lch(53.53 73.08 276.81)";
    QTest::newRow("oklab") << "oklab" << blue << "oklab(61.52% -0.0506 -0.2046)";
    QTest::newRow("display-p3") << "display-p3" << blue << "color(display-p3 0.216 0.494 0.967)";
}

void tst_pickcommand::notations() {
    QFETCH(QString, format);
    QFETCH(QColor, color);
    QFETCH(QString, printed);
    const Notation* notation = findNotation(format);
    QVERIFY(notation);
    QCOMPARE(writeColor(*notation, color), printed);
}

void tst_pickcommand::parse_data() {
    QTest::addColumn<QStringList>("arguments"); // after the program's own path
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("says"); // a part of the text printed

    using A = CommandLine::Action;
    QTest::newRow("no options") << QStringList{} << A::Start << "" << false << "";
    QTest::newRow("Qt's own options")
        << QStringList{"-platform", "xcb", "-reverse"} << A::Start << "" << false << "";
    QTest::newRow("Qt's own options, with two dashes")
        << QStringList{"--style=fusion"} << A::Start << "" << false << "";
    QTest::newRow("a file name, as a file manager passes it")
        << QStringList{"colors.txt"} << A::Start << "" << false << "";
    QTest::newRow("pick") << QStringList{"--pick"} << A::Pick << "code" << false << "";
    QTest::newRow("pick, format and copy")
        << QStringList{"--pick", "--format", "rgb", "--copy"} << A::Pick << "rgb" << true << "";
    QTest::newRow("format with =")
        << QStringList{"--copy", "--format=hsl", "--pick"} << A::Pick << "hsl" << true << "";
    QTest::newRow("hex") << QStringList{"--pick", "--format", "hex"} << A::Pick << "hex" << false
                         << "";
    QTest::newRow("unknown option")
        << QStringList{"--pik"} << A::Fail << "" << false << "tessaro: Unknown option 'pik'";
    QTest::newRow("unknown option with pick")
        << QStringList{"--pick", "--colour"} << A::Fail << "" << false << "'colour'";
    QTest::newRow("unknown format")
        << QStringList{"--pick", "--format", "cmyk"} << A::Fail << "" << false
        << "tessaro: unknown format 'cmyk' (one of code, hex, hex-lower, rgb, hsl, hwb, lab, lch, "
           "oklab, oklch, display-p3)";
    QTest::newRow("format in capitals") << QStringList{"--pick", "--format", "RGB"} << A::Fail << ""
                                        << false << "unknown format 'RGB'";
    QTest::newRow("format without its value")
        << QStringList{"--pick", "--format"} << A::Fail << "" << false << "format";
    QTest::newRow("oklch") << QStringList{"--pick", "--format", "oklch"} << A::Pick << "oklch"
                           << false << "";
    QTest::newRow("copy without pick")
        << QStringList{"--copy"} << A::Fail << "" << false << "--format and --copy go with --pick";
    QTest::newRow("format without pick") << QStringList{"--format", "hex"} << A::Fail << "" << false
                                         << "--format and --copy go with --pick";
    QTest::newRow("an argument after pick")
        << QStringList{"--pick", "rgb"} << A::Fail << "" << false << "unexpected argument 'rgb'";
    QTest::newRow("help") << QStringList{"--help"} << A::Print << "" << false
                          << "Usage: tessaro [options]";
    QTest::newRow("-h") << QStringList{"-h"} << A::Print << "" << false << "--pick";
    QTest::newRow("help over pick")
        << QStringList{"--pick", "--help"} << A::Print << "" << false << "--format <notation>";
    QTest::newRow("version") << QStringList{"--version"} << A::Print << "" << false
                             << "tessaro " TESSARO_VERSION "\n";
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

    const CommandLine command =
        parseCommandLine(QStringList{QStringLiteral("/usr/bin/tessaro")} + arguments);
    QCOMPARE(command.action, action);
    QVERIFY2(command.text.contains(says), qPrintable(command.text));
    switch (action) {
    case CommandLine::Action::Pick:
        QCOMPARE(command.format, format);
        QCOMPARE(command.copy, copy);
        break;
    case CommandLine::Action::Fail:
        QVERIFY2(!command.text.contains(QLatin1Char('\n')), qPrintable(command.text));
        break;
    case CommandLine::Action::Print:
        QVERIFY(command.text.endsWith(QLatin1Char('\n')));
        // What only Qt or the program itself uses is not offered.
        QVERIFY2(!command.text.contains(QLatin1String("keep-clipboard")) &&
                     !command.text.contains(QLatin1String("platform")),
                 qPrintable(command.text));
        break;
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
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                    << "'bogus'";
    QTest::newRow("unknown format") << QStringList{"--pick", "--format", "cmyk"} << 2 << ""
                                    << "'cmyk'";
}

// The real program, where it ends before it would need a display.
void tst_pickcommand::program() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Anything that opened a window would fail without a display, not wait for a person.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TESSARO_BINARY), arguments);
    QVERIFY2(program.waitForFinished(30000), "the program did not end within 30 s");
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString told = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == status,
             qPrintable(QStringLiteral("status %1; stderr: %2").arg(program.exitCode()).arg(told)));
    if (out.isEmpty())
        QCOMPARE(printed, QString());
    else
        QVERIFY2(printed.contains(out), qPrintable(printed));
    if (err.isEmpty()) {
        QCOMPARE(told, QString());
    } else {
        QVERIFY2(told.contains(err), qPrintable(told));
        QCOMPARE(told.count(QLatin1Char('\n')), 1);
        QVERIFY(told.endsWith(QLatin1Char('\n')));
    }
}

QTEST_GUILESS_MAIN(tst_pickcommand)
#include "tst_pickcommand.moc"
