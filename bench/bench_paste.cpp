// Pasting a large text into the code field with Shift+Insert, in process on Qt's offscreen
// platform: how long the key takes to answer and the peak resident memory, for 10 MB of one
// character, of random text, and of white space or a comment around a color. Each paste runs in
// a process of its own, so that each peak is that paste's.
//
//   bench_paste [MEGABYTES]          all the pastes, one line each
//   bench_paste MEGABYTES CASE       one paste (what the line above runs)
#include "Unit1.h"
#include "offscreenwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

const char* const kCases[] = {"A",      "comma",           "paren",
                              "random", "color-in-spaces", "color-in-comment"};

double peakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

QString pasted(const QString& name, qsizetype size) {
    if (name == QLatin1String("A"))
        return QString(size, u'A');
    if (name == QLatin1String("comma"))
        return QString(size, u',');
    if (name == QLatin1String("paren"))
        return QString(size, u'(');
    if (name == QLatin1String("random")) {
        QString text(size, Qt::Uninitialized);
        quint32 state = 1;
        for (QChar& c : text) {
            state = state * 1103515245u + 12345u;
            c = QChar(char16_t(0x20 + (state >> 16) % 95)); // printable ASCII
        }
        return text;
    }
    const QString color = QStringLiteral("#336699");
    if (name == QLatin1String("color-in-spaces"))
        return QString(size / 2, u' ') + color + QString(size / 2, u'\n');
    return QStringLiteral("/*") + QString(size, u'x') + QStringLiteral("*/") + color;
}

int runOne(int argc, char* argv[], qsizetype size, const QString& name) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm1 form;
    showMainWindow(form);
    QGuiApplication::clipboard()->setText(pasted(name, size));
    form.Edit1->setFocus();
    form.Edit1->selectAll();
    QCoreApplication::processEvents();
    const double before = peakMb();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Insert, Qt::ShiftModifier);
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::sendEvent(form.Edit1, &press);
    QCoreApplication::sendEvent(form.Edit1, &release);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%-17s %8.3f s   peak %7.1f MB (%7.1f MB before)   field '%s'\n", qPrintable(name),
                seconds, peakMb(), before, qPrintable(form.Edit1->text()));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 10;
    const auto size = qsizetype(megabytes * 1024 * 1024);
    if (argc > 2)
        return runOne(argc, argv, size, QString::fromLocal8Bit(argv[2]));
    std::printf("Shift+Insert of %g MB into the code field, all of it selected:\n", megabytes);
    std::fflush(stdout);
    for (const char* name : kCases) {
        QProcess one;
        one.setProcessChannelMode(QProcess::ForwardedChannels);
        one.start(QString::fromLocal8Bit(argv[0]),
                  {QString::number(megabytes), QString::fromLatin1(name)});
        if (!one.waitForFinished(600000) || one.exitCode() != 0)
            return 1;
    }
    return 0;
}
