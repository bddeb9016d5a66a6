// The layout reader the end-to-end scripts find controls with (tools/layout_query), run as they
// run it: each control is where the window built from the same layout shows it, values come
// back in the layout's notation, and what a layout lacks fails in one line naming the file.
#include "label.h"
#include "layoutreader.h"
#include "windowfixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The tool's exit status, its standard output and its standard error, each kept whole.
struct Answer {
    int status = -1; // -1 when the tool did not end by itself
    QString out;
    QString err;
};

// Runs the tool at the LAYOUT_QUERY path with the given arguments. If it doesn't finish within the
// limit, or ends abnormally, status is -1 and err holds QProcess's reason, so a test comparing err
// against empty prints that reason.
Answer ask(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(LAYOUT_QUERY), arguments);
    if (!tool.waitForFinished(waitLimit(30000)) || tool.exitStatus() != QProcess::NormalExit)
        return {-1, {}, tool.errorString()};
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

// The path of the layout file that the tool reads and the window fixture's form is expected to
// match.
const QString kUnit1Layout = QStringLiteral(UNIT1_LAYOUT);

// Every object of a layout, the form first.
void collect(const LayoutObject& object, QList<const LayoutObject*>& into) {
    into.append(&object);
    for (const LayoutObject& child : object.children)
        collect(child, into);
}

// Exact, case-sensitive name match over the object's own properties only.
bool hasProperty(const LayoutObject& object, const char* name) {
    for (const LayoutProperty& property : object.properties)
        if (property.name == QLatin1String(name))
            return true;
    return false;
}

// A layout of the notations and nestings Unit1's does not have: a control three deep whose
// middle parent has no Left or Top, a doubled quote, a hexadecimal number, an empty set, and
// objects that cannot be placed.
const char kSampleLayout[] = R"(object Form: TForm
  Left = 500
  Top = 400
  ClientWidth = 100
  object Outer: TPanel
    Left = 10
    Top = 20
    Width = 80
    Height = 60
    Caption = 'It''s here'
    Color = $FF
    Options = [cdFullOpen, cdSolidColor]
    Empty = []
    Shape = bsFrame
    object Inner: TPanel
      Width = 40
      Height = 30
      object Innermost: TPaintBox
        Left = 3
        Top = 4
        Width = 5
        Height = 6
      end
    end
  end
  object Sizeless: TColorDialog
    Width = 7
  end
  object Misplaced: TPaintBox
    Left = Far
    Width = 1
    Height = 1
  end
end
)";

} // namespace

class tst_layoutquery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void rectIsWhereTheWindowShowsTheControl_data();
    void rectIsWhereTheWindowShowsTheControl();
    void formValuesAreTheWindowsClientSize();
    void answersReadTheLayoutsNotation_data();
    void answersReadTheLayoutsNotation();
    void failsInOneLineNamingTheFile_data();
    void failsInOneLineNamingTheFile();

private:
    // Writes into the temporary directory and ends the run on an open failure or a short write.
    QString writeLayout(const QString& name, const QByteArray& text);

    // Holds the sample and broken layouts for as long as the test object lives.
    QTemporaryDir m_dir;
    QString m_sample;
};

QString tst_layoutquery::writeLayout(const QString& name, const QByteArray& text) {
    QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Runs before any data function, so m_sample is already set when failsInOneLineNamingTheFile_data
// uses it.
void tst_layoutquery::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_sample = writeLayout(QStringLiteral("sample.layout"), kSampleLayout);
}

// One row for every object in Unit1's layout that has both Width and Height. Objects without a
// size, such as ColorDialog1, get no row here.
void tst_layoutquery::rectIsWhereTheWindowShowsTheControl_data() {
    QTest::addColumn<QString>("name");
    QFile file(kUnit1Layout);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const LayoutObject form = readLayout(QString::fromUtf8(file.readAll()), kUnit1Layout);
    QList<const LayoutObject*> objects;
    collect(form, objects);
    for (const LayoutObject* object : objects)
        if (hasProperty(*object, "Width") && hasProperty(*object, "Height"))
            QTest::newRow(qPrintable(object->name)) << object->name;
}

void tst_layoutquery::rectIsWhereTheWindowShowsTheControl() {
    QFETCH(QString, name);
    const Answer answer = ask({kUnit1Layout, QStringLiteral("rect"), name});
    QCOMPARE(answer.err, QString());
    QCOMPARE(answer.status, 0);
    // The tool prints four space-separated numbers: x, y, width and height.
    const QStringList numbers = answer.out.trimmed().split(QLatin1Char(' '));
    QCOMPARE(numbers.size(), 4);

    MainWindowFixture window;
    window.create();
    const auto* control = window.form->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name + QStringLiteral(" is no control of the window")));
    // The control's origin is mapped into form coordinates, so the offsets of all its parents are
    // summed, as the tool sums them from the layout.
    QCOMPARE(QPoint(numbers[0].toInt(), numbers[1].toInt()),
             control->mapTo(window.form.get(), QPoint(0, 0)));
    // A label that sizes itself to its caption keeps only its place from the layout.
    const auto* label = dynamic_cast<const TLabel*>(control);
    if (!label || !label->AutoSize)
        QCOMPARE(QSize(numbers[2].toInt(), numbers[3].toInt()), control->size());
    window.destroy();
}

// The form's ClientWidth and ClientHeight from the layout must equal the built form's size. A
// failing query yields -1, which cannot match.
void tst_layoutquery::formValuesAreTheWindowsClientSize() {
    MainWindowFixture window;
    window.create();
    const auto value = [](const char* property) {
        const Answer answer =
            ask({kUnit1Layout, QStringLiteral("value"), QStringLiteral("Form1"), property});
        return answer.status == 0 ? answer.out.trimmed().toInt() : -1;
    };
    QCOMPARE(QSize(value("ClientWidth"), value("ClientHeight")), window.form->size());
    window.destroy();
}

void tst_layoutquery::answersReadTheLayoutsNotation_data() {
    QTest::addColumn<QStringList>("question");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a number") << QStringList{"value", "Form", "ClientWidth"} << "100";
    // $FF is answered as 255.
    QTest::newRow("a hexadecimal number, in decimal")
        << QStringList{"value", "Outer", "Color"} << "255";
    // The doubled quote and the surrounding quotes come back as written, not unescaped.
    QTest::newRow("a string with a doubled quote")
        << QStringList{"value", "Outer", "Caption"} << "'It''s here'";
    QTest::newRow("a name") << QStringList{"value", "Outer", "Shape"} << "bsFrame";
    QTest::newRow("a set") << QStringList{"value", "Outer", "Options"}
                           << "[cdFullOpen, cdSolidColor]";
    QTest::newRow("an empty set") << QStringList{"value", "Outer", "Empty"} << "[]";
    // Outer is at 10 20; the form's own Left 500 and Top 400 are not added.
    QTest::newRow("a control in the form: the form's own place not added")
        << QStringList{"rect", "Outer"} << "10 20 80 60";
    // Outer's 10,20, plus nothing for Inner, plus Innermost's 3,4 gives 13 24.
    QTest::newRow("three deep: every parent's place added, none where it has none")
        << QStringList{"rect", "Innermost"} << "13 24 5 6";
}

void tst_layoutquery::answersReadTheLayoutsNotation() {
    QFETCH(QStringList, question);
    QFETCH(QString, expected);
    const Answer answer = ask(QStringList{m_sample} + question);
    QCOMPARE(answer.err, QString());
    QCOMPARE(answer.status, 0);
    // The answer is exactly one line, ended by a newline.
    QCOMPARE(answer.out, expected + QLatin1Char('\n'));
}

// Status 1 is used for a missing file and for a failed lookup or parse, and status 2 for a
// question the tool does not know.
void tst_layoutquery::failsInOneLineNamingTheFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // How the one line begins after the program's name; what follows is the system's reason.
    QTest::addColumn<QString>("message");

    const QString unit1 = kUnit1Layout;
    QTest::newRow("no such control")
        << QStringList{unit1, "rect", "PaintBox9"} << 1 << unit1 + " has no control PaintBox9";
    QTest::newRow("no such object") << QStringList{unit1, "value", "Form2", "ClientWidth"} << 1
                                    << unit1 + " has no object Form2";
    QTest::newRow("no such property") << QStringList{unit1, "value", "Form1", "ClientDepth"} << 1
                                      << unit1 + " has no Form1.ClientDepth";
    // ColorDialog1 has no Width, so it has no rectangle.
    QTest::newRow("an object without a size")
        << QStringList{unit1, "rect", "ColorDialog1"} << 1
        << unit1 + " has no Width for ColorDialog1, so no place in the window";
    QTest::newRow("a width without a height")
        << QStringList{m_sample, "rect", "Sizeless"} << 1
        << m_sample + " has no Height for Sizeless, so no place in the window";
    QTest::newRow("a place that is no number")
        << QStringList{m_sample, "rect", "Misplaced"} << 1 << m_sample + ":30: Left needs a number";
    const QString broken = writeLayout(QStringLiteral("broken.layout"), "object Form: TForm\n");
    QTest::newRow("a layout that does not parse")
        << QStringList{broken, "rect", "Form"} << 1 << broken + ":1: object 'Form' has no 'end'";
    const QString absent = m_dir.filePath(QStringLiteral("absent.layout"));
    // The message ends with ": ". The system's reason that follows varies and is not compared.
    QTest::newRow("no such file") << QStringList{absent, "rect", "Form"} << 1
                                  << "cannot read " + absent + ": ";
    // An empty message marks the usage case, which is checked against the usage text instead.
    QTest::newRow("an unknown question") << QStringList{unit1, "size", "Edit1"} << 2 << QString();
}

void tst_layoutquery::failsInOneLineNamingTheFile() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const Answer answer = ask(arguments);
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.out, QString());
    if (message.isEmpty()) {
        QVERIFY2(answer.err.startsWith(QLatin1String("usage: layout_query")),
                 qPrintable(answer.err));
    } else {
        QVERIFY2(answer.err.startsWith(QStringLiteral("layout_query: ") + message),
                 qPrintable(answer.err));
        // Exactly one newline, and it comes last, so the failure is a single line.
        QCOMPARE(answer.err.count(QLatin1Char('\n')), 1);
        QVERIFY(answer.err.endsWith(QLatin1Char('\n')));
    }
}

QTEST_MAIN(tst_layoutquery)
#include "tst_layoutquery.moc"
