// The main block's application object: a layout that does not resolve stops the program with
// one line on stderr naming the file and line, and a failure status.
#include "Unit1.h"
#include "application.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// The real window, read from a layout file of the test's choosing.
class TBrokenForm1 : public TForm1 {
public:
    static inline QString path;
    QString layoutPath() const override { return path; }
};

// Runs body with stderr sent to a file, and returns what was written there.
template <class Body> QByteArray captureStderr(const QString& file, Body body) {
    std::fflush(stderr);
    const int saved = dup(fileno(stderr));
    if (!std::freopen(qPrintable(file), "w", stderr))
        qFatal("cannot redirect stderr");
    body();
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    QFile captured(file);
    captured.open(QIODevice::ReadOnly);
    return captured.readAll();
}

} // namespace

class tst_application : public QObject {
    Q_OBJECT

private slots:
    void brokenLayoutStopsWithOneLine();
};

void tst_application::brokenLayoutStopsWithOneLine() {
    QTemporaryDir dir;
    QFile real(QStringLiteral(":/app/Unit1.layout"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    QString layout = QString::fromUtf8(real.readAll());
    layout.replace(QStringLiteral("OnPaint = PaintBox1Paint"),
                   QStringLiteral("OnPaint = PaintBox1Painting"));
    TBrokenForm1::path = dir.filePath(QStringLiteral("Unit1.layout"));
    QFile broken(TBrokenForm1::path);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(layout.toUtf8());
    broken.close();

    int argc = 1;
    char name[] = "tessaro";
    char* argv[] = {name, nullptr};
    int status = 0;
    TBrokenForm1* form = nullptr;
    const QByteArray printed = captureStderr(dir.filePath(QStringLiteral("stderr")), [&] {
        TApplication application(argc, argv);
        Application->Initialize();
        Application->CreateForm(form);
        status = Application->Run();
    });
    QCOMPARE(status, 1);
    QCOMPARE(form, nullptr);
    const QList<QByteArray> lines = printed.trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(TBrokenForm1::path.toUtf8() + ':'), lines[0]);
    QVERIFY2(lines[0].endsWith("TForm1 has no handler 'PaintBox1Painting'"), lines[0]);
}

QTEST_APPLESS_MAIN(tst_application)
#include "tst_application.moc"
