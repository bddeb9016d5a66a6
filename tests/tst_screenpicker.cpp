// Picking a color from the screen through the desktop's portal, against a stand-in portal on a
// private session bus: a color, a refusal, a cancel, an error, no answer, giving up, and a
// portal that is missing, too old to pick colors or slow to say. And where the window that
// picks with no dialog goes beside the pointer.
#include "colorpickerdialog.h"
#include "magnifier.h"
#include "portalcolorpicker.h"
#include "screenpickwindow.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "waitlimit.h"

Q_DECLARE_METATYPE(std::optional<QColor>)

class tst_screenpicker : public QObject {
    Q_OBJECT

private slots:
    void portalAnswers_data();
    void portalAnswers();
    void portalOffersPicking_data();
    void portalOffersPicking();
    void dialogOpensBeforeThePortalAnswers_data();
    void dialogOpensBeforeThePortalAnswers();
    void dialogSaysHowPickingEnded_data();
    void dialogSaysHowPickingEnded();
    void pickWindowPlace_data();
    void pickWindowPlace();

private:
    // Starts the stand-in with these arguments, its output in a log in the test's folder and
    // the calls it gets in `calls`; none: no portal runs. Fails with the stand-in's log when
    // it does not register in time.
    void startPortal(QProcess& standIn, const QStringList& arguments, const QString& calls = {}) {
        if (arguments.isEmpty())
            return;
        QString tag = QString::fromUtf8(QTest::currentDataTag());
        tag.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        const QString log =
            qEnvironmentVariable("TEST_LOGS", QDir::tempPath()) + "/fakeportal-" + tag + ".log";
        if (!calls.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("FAKEPORTAL_LOG"), calls);
            standIn.setProcessEnvironment(environment);
        }
        standIn.setProcessChannelMode(QProcess::MergedChannels);
        standIn.setStandardOutputFile(log);
        standIn.start(QStringLiteral(FAKE_PORTAL), arguments);
        QElapsedTimer waited;
        waited.start();
        const int limit = waitLimit(60000);
        // A cold or busy machine may take seconds to start it.
        while (!registered() && standIn.state() != QProcess::NotRunning && waited.elapsed() < limit)
            QTest::qWait(50);
        if (registered())
            return;
        QFile output(log);
        output.open(QIODevice::ReadOnly);
        QFAIL(qPrintable(QStringLiteral("waited %1 ms for the stand-in portal to register "
                                        "org.freedesktop.portal.Desktop; its log %2 says:\n%3")
                             .arg(waited.elapsed())
                             .arg(log, QString::fromLocal8Bit(output.readAll().right(2000)))));
    }
    void stopPortal(QProcess& standIn) {
        standIn.kill();
        standIn.waitForFinished(waitLimit(30000));
        QTRY_VERIFY(!registered());
    }
    static bool registered() {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.portal.Desktop"));
    }
};

void tst_screenpicker::portalAnswers_data() {
    QTest::addColumn<QStringList>("portal"); // the stand-in's answer; empty: no portal runs
    QTest::addColumn<int>("timeout");        // how long the picker waits for the portal
    QTest::addColumn<bool>("giveUp");        // Escape in the dialog while the portal picks
    QTest::addColumn<std::optional<QColor>>("picked");
    // Whether it tells why: a refusal or failure does, the user's or this side's giving up not.
    QTest::addColumn<bool>("failed");

    // Under a long timeout, so that only the portal's answer (or its absence) can end the pick.
    const int longTimeout = waitLimit(120000);
    QTest::newRow("a color") << QStringList{"color", "0.5", "0.25", "1"} << longTimeout << false
                             << std::optional<QColor>(QColor(128, 64, 255)) << false;
    QTest::newRow("exact bytes") << QStringList{"color", "0.0705882352941", "0.2039215686",
                                                "0.337254902"}
                                 << longTimeout << false
                                 << std::optional<QColor>(QColor(0x12, 0x34, 0x56)) << false;
    QTest::newRow("refused") << QStringList{"refuse"} << longTimeout << false
                             << std::optional<QColor>() << true;
    QTest::newRow("cancelled") << QStringList{"cancel"} << longTimeout << false
                               << std::optional<QColor>() << false;
    QTest::newRow("error reply") << QStringList{"error"} << longTimeout << false
                                 << std::optional<QColor>() << true;
    QTest::newRow("no answer in time")
        << QStringList{"silent"} << 1500 << false << std::optional<QColor>() << true;
    QTest::newRow("given up while waiting")
        << QStringList{"silent"} << longTimeout << true << std::optional<QColor>() << false;
    QTest::newRow("no portal") << QStringList{} << longTimeout << false << std::optional<QColor>()
                               << true;
}

void tst_screenpicker::portalAnswers() {
    QFETCH(QStringList, portal);
    QFETCH(int, timeout);
    QFETCH(bool, giveUp);
    QFETCH(std::optional<QColor>, picked);
    QFETCH(bool, failed);
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "run this test on a session bus of its own");

    QProcess standIn;
    startPortal(standIn, portal);
    if (QTest::currentTestFailed())
        return;
    PortalColorPicker picker;
    picker.setTimeout(timeout);
    QSignalSpy finished(&picker, &PortalColorPicker::finished);
    picker.pick();
    if (giveUp) {
        QTest::qWait(100);
        QCOMPARE(finished.size(), 0);
        picker.cancel();
        QCOMPARE(finished.size(), 1);
    }
    // Well inside the long timeout: an answer that is not acted on shows here.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitLimit(20000));
    QCOMPARE(finished.first().first().value<std::optional<QColor>>(), picked);
    QVERIFY2(picker.failure().isEmpty() != failed, qPrintable(picker.failure()));
    // It finishes once, whatever comes later.
    picker.cancel();
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
    if (!portal.isEmpty())
        stopPortal(standIn);
}

void tst_screenpicker::portalOffersPicking_data() {
    QTest::addColumn<QStringList>("portal");
    QTest::addColumn<bool>("offered");
    QTest::newRow("no portal") << QStringList{} << false;
    QTest::newRow("Screenshot version 1, before PickColor")
        << QStringList{"version", "1", "cancel"} << false;
    QTest::newRow("Screenshot version 2") << QStringList{"version", "2", "cancel"} << true;
    QTest::newRow("Screenshot version 2, answering after 3 s")
        << QStringList{"answer-after", "3000", "version", "2", "cancel"} << true;
}

void tst_screenpicker::portalOffersPicking() {
    QFETCH(QStringList, portal);
    QFETCH(bool, offered);
    QProcess standIn;
    startPortal(standIn, portal);
    if (QTest::currentTestFailed())
        return;
    QObject asker;
    std::optional<bool> answer;
    PortalColorPicker::askOffered(&asker, [&answer](bool o) { answer = o; });
    // Asking returns before the answer, even from a missing portal.
    QVERIFY(!answer);
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), waitLimit(20000));
    QCOMPARE(*answer, offered);
    if (!portal.isEmpty())
        stopPortal(standIn);
}

void tst_screenpicker::dialogOpensBeforeThePortalAnswers_data() {
    QTest::addColumn<QStringList>("portal");
    QTest::addColumn<bool>("offered"); // the button in the end: enabled, or hidden
    const QStringList slow{"answer-after", "3000"};
    QTest::newRow("portal that picks, answering after 3 s")
        << slow + QStringList{"version", "2", "cancel"} << true;
    QTest::newRow("portal without picking, answering after 3 s")
        << slow + QStringList{"version", "1", "cancel"} << false;
}

// In a Wayland session the dialog asks the portal whether it picks colors, and must not wait
// for the answer: the portal answers 3 s late here, and the dialog is open before that.
void tst_screenpicker::dialogOpensBeforeThePortalAnswers() {
    QFETCH(QStringList, portal);
    QFETCH(bool, offered);
    QTemporaryDir folder;
    const QString calls = folder.filePath(QStringLiteral("calls"));
    const auto portalSaid = [&calls](const char* what) {
        QFile file(calls);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(what);
    };
    QProcess standIn;
    startPortal(standIn, portal, calls);
    if (QTest::currentTestFailed())
        return;
    const bool hadSession = qEnvironmentVariableIsSet("XDG_SESSION_TYPE");
    const QByteArray session = qgetenv("XDG_SESSION_TYPE");
    qputenv("XDG_SESSION_TYPE", "wayland");
    ColorPickerDialog dialog({clBlack, {}}, nullptr);
    if (hadSession)
        qputenv("XDG_SESSION_TYPE", session);
    else
        qunsetenv("XDG_SESSION_TYPE");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, waitLimit(5000)));
    // The question is on its way; the answer is not, 3 s later.
    QTRY_VERIFY2_WITH_TIMEOUT(portalSaid("version asked"), "the dialog did not ask the portal",
                              waitLimit(20000));
    QVERIFY2(!portalSaid("version answered"), "the dialog waited for the portal's answer");
    QPushButton* pick = dialog.pickScreenColorButton();
    QVERIFY2(!pick->isHidden() && !pick->isEnabled(),
             "the button does not wait for the portal's answer");
    if (offered)
        QTRY_VERIFY_WITH_TIMEOUT(pick->isEnabled(), waitLimit(20000));
    else
        QTRY_VERIFY_WITH_TIMEOUT(pick->isHidden(), waitLimit(20000));
    QVERIFY(dialog.isVisible());
    stopPortal(standIn);
}

void tst_screenpicker::dialogSaysHowPickingEnded_data() {
    QTest::addColumn<QStringList>("portal");
    QTest::addColumn<QString>("said"); // the dialog's notification once picking has ended
    QTest::newRow("a color") << QStringList{"color", "0.2", "0.4", "0.6"}
                             << "Picked 33 66 99, blue";
    QTest::newRow("cancelled in the portal") << QStringList{"cancel"} << "Picking cancelled";
    // A failure is said as the picker tells it, not as the user's giving up.
    QTest::newRow("refused") << QStringList{"refuse"} << "the desktop refused to pick a color";
    QTest::newRow("error reply") << QStringList{"error"} << "the desktop's portal failed: refused";
}

// The dialog says how a pick through the portal ended: what was taken, that it was given up, or
// why there is no color.
void tst_screenpicker::dialogSaysHowPickingEnded() {
    QFETCH(QStringList, portal);
    QFETCH(QString, said);
    QProcess standIn;
    startPortal(standIn, portal);
    if (QTest::currentTestFailed())
        return;
    const bool hadSession = qEnvironmentVariableIsSet("XDG_SESSION_TYPE");
    const QByteArray session = qgetenv("XDG_SESSION_TYPE");
    qputenv("XDG_SESSION_TYPE", "wayland");
    const auto restore = qScopeGuard([&] {
        if (hadSession)
            qputenv("XDG_SESSION_TYPE", session);
        else
            qunsetenv("XDG_SESSION_TYPE");
        standIn.kill();
        standIn.waitForFinished();
    });
    ColorPickerDialog dialog({clBlack, {}}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* pick = dialog.pickScreenColorButton();
    QTRY_VERIFY_WITH_TIMEOUT(pick->isEnabled(), 20000);
    pick->click();
    const auto heard = [&dialog] {
        auto* shown = dialog.findChild<QWidget*>(QStringLiteral("announcement"));
        return shown ? shown->accessibleName() : QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(heard(), said, 20000);
    stopPortal(standIn);
}

void tst_screenpicker::pickWindowPlace_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("place"); // the window's top left corner

    const QRect screen(0, 0, 1920, 1200), right(1920, 0, 1280, 1024);
    // The window is 150 x 90; the gap 16.
    QTest::newRow("middle: below right") << QPoint(500, 400) << screen << QPoint(516, 416);
    QTest::newRow("right edge: left") << QPoint(1800, 400) << screen << QPoint(1634, 416);
    QTest::newRow("bottom edge: above") << QPoint(500, 1150) << screen << QPoint(516, 1044);
    QTest::newRow("bottom right corner") << QPoint(1919, 1199) << screen << QPoint(1753, 1093);
    QTest::newRow("top left corner") << QPoint(0, 0) << screen << QPoint(16, 16);
    QTest::newRow("just fits on the right") << QPoint(1754, 400) << screen << QPoint(1770, 416);
    QTest::newRow("one pixel too far right") << QPoint(1755, 400) << screen << QPoint(1589, 416);
    QTest::newRow("second screen, its right edge")
        << QPoint(3100, 1000) << right << QPoint(2934, 894);
}

void tst_screenpicker::pickWindowPlace() {
    QFETCH(QPoint, pointer);
    QFETCH(QRect, screen);
    QFETCH(QPoint, place);
    const QSize size(150, 90);
    const QRect window = ScreenPickWindow::placeBeside(pointer, size, screen, 16);
    QCOMPARE(window.topLeft(), place);
    QCOMPARE(window.size(), size);
    QVERIFY(screen.contains(window));
    // Off every pixel the magnifier shows.
    const int half = Magnifier::kSpan / 2;
    QVERIFY(!window.intersects(
        QRect(pointer - QPoint(half, half), QSize(Magnifier::kSpan, Magnifier::kSpan))));
}

QTEST_MAIN(tst_screenpicker)
#include "tst_screenpicker.moc"
