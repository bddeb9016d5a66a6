// The parsing tests of web-platform-tests (css/css-color/parsing: color-valid-*.html,
// color-invalid-*.html, color-computed-*.html), each case once, named after the first file that
// has it, read from the table the reference scripts wrote (tests/reference/css-color/wpt.tsv:
// file, status, the text as a JSON string, code, alpha). Expected: refused for the invalid ones;
// for the valid ones, the code and alpha of the value the test expects a browser to serialize,
// computed with Color.js as tst_cssnotations says. Not run: cases with calc() or currentcolor,
// which need a document, and those of older drafts that CSS Color 4 no longer has (color() with
// fewer than three components, color() clamped to 0-1, percentages refused in xyz).

#include "colorreading.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QRegularExpression>
#include <QSet>

namespace {

struct Case {
    QString name;
    QString text;
    QString code; // empty: refused
    double alpha = 0;
};

// Where a line of the table is, for a failure's message.
QString at(const QFile& table, int line, const QString& what) {
    return QStringLiteral("%1:%2: %3").arg(table.fileName()).arg(line).arg(what);
}

// The cases to run, or what is wrong with the table: one that cannot be read, holds no case to
// run or has a line of another form fails.
QString readCases(QList<Case>& cases) {
    cases.clear();
    QFile table(QStringLiteral(WPT_TABLE));
    if (!table.open(QIODevice::ReadOnly))
        return at(table, 0, table.errorString());
    static const QRegularExpression code(QStringLiteral("^[0-9A-F]{6}$"));
    QSet<QString> seen;
    int line = 0;
    while (!table.atEnd()) {
        ++line;
        QByteArray read = table.readLine();
        if (read.endsWith('\n'))
            read.chop(1);
        const QStringList fields = QString::fromUtf8(read).split(QLatin1Char('\t'));
        if (fields.size() != 5)
            return at(table, line, QStringLiteral("%1 fields, not 5").arg(fields.size()));
        const QString& status = fields[1];
        if (status == QLatin1String("calc") || status == QLatin1String("context") ||
            status == QLatin1String("older"))
            continue;
        const bool valid = status == QLatin1String("valid");
        if (!valid && status != QLatin1String("invalid"))
            return at(table, line, QStringLiteral("unknown status ") + status);
        QJsonParseError error;
        const QJsonDocument quoted =
            QJsonDocument::fromJson("[" + fields[2].toUtf8() + "]", &error);
        if (error.error != QJsonParseError::NoError || quoted.array().size() != 1 ||
            !quoted.array().at(0).isString())
            return at(table, line, QStringLiteral("the text is no JSON string"));
        const QString text = quoted.array().at(0).toString();
        bool alphaRead = false;
        const double alpha = fields[4].toDouble(&alphaRead);
        if (valid ? !code.match(fields[3]).hasMatch() || !alphaRead
                  : !fields[3].isEmpty() || !fields[4].isEmpty())
            return at(table, line, QStringLiteral("code and alpha do not fit the status"));
        if (seen.contains(text))
            continue;
        seen.insert(text);
        cases.append({fields[0] + QStringLiteral(": ") + text, text, valid ? fields[3] : QString(),
                      valid ? alpha : 0.0});
    }
    if (cases.isEmpty())
        return at(table, line, QStringLiteral("no case to run"));
    return {};
}

} // namespace

class tst_webplatformcases : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void webPlatformParsingCases_data();
    void webPlatformParsingCases();

private:
    QList<Case> m_cases;
};

// A table that does not read stops the test before any case runs.
void tst_webplatformcases::initTestCase() {
    const QString wrong = readCases(m_cases);
    if (!wrong.isEmpty())
        QFAIL(qPrintable(wrong));
}

void tst_webplatformcases::webPlatformParsingCases_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code"); // empty: refused
    QTest::addColumn<double>("alpha");
    // Listing the rows (-datatags) runs no initTestCase.
    if (m_cases.isEmpty()) {
        const QString wrong = readCases(m_cases);
        if (!wrong.isEmpty())
            QFAIL(qPrintable(wrong));
    }
    for (const Case& c : m_cases)
        QTest::newRow(c.name.toUtf8().constData()) << c.text << c.code << c.alpha;
}

void tst_webplatformcases::webPlatformParsingCases() {
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(double, alpha);
    expectReading(text, code, alpha);
}

QTEST_APPLESS_MAIN(tst_webplatformcases)
#include "tst_webplatformcases.moc"
