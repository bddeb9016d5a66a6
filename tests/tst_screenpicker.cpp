// Picking a color from the screen through the desktop's portal, against a stand-in portal on a
// private session bus: a color, a refusal, a cancel, an error, no answer, giving up, and a
// portal that is missing or too old to pick colors.
#include "portalcolorpicker.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(std::optional<QColor>)

class tst_screenpicker : public QObject {
    Q_OBJECT

private slots:
    void portalAnswers_data();
    void portalAnswers();
    void portalOffersPicking_data();
    void portalOffersPicking();

private:
    // Starts the stand-in with these arguments; none: no portal runs.
    bool startPortal(QProcess& standIn, const QStringList& arguments) {
        if (arguments.isEmpty())
            return true;
        standIn.start(QStringLiteral(FAKE_PORTAL), arguments);
        if (!standIn.waitForStarted())
            return false;
        for (int i = 0; i < 100 && !registered(); ++i)
            QTest::qWait(50);
        return registered();
    }
    void stopPortal(QProcess& standIn) {
        standIn.kill();
        standIn.waitForFinished();
        QTRY_VERIFY(!registered());
    }
    static bool registered() {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.portal.Desktop"));
    }
};

void tst_screenpicker::portalAnswers_data() {
    QTest::addColumn<QStringList>("portal"); // the stand-in's answer; empty: no portal runs
    QTest::addColumn<bool>("giveUp");        // Escape in the dialog while the portal picks
    QTest::addColumn<std::optional<QColor>>("picked");

    QTest::newRow("a color") << QStringList{"color", "0.5", "0.25", "1"} << false
                             << std::optional<QColor>(QColor(128, 64, 255));
    QTest::newRow("exact bytes") << QStringList{"color", "0.0705882352941", "0.2039215686",
                                                "0.337254902"}
                                 << false << std::optional<QColor>(QColor(0x12, 0x34, 0x56));
    QTest::newRow("refused") << QStringList{"refuse"} << false << std::optional<QColor>();
    QTest::newRow("cancelled") << QStringList{"cancel"} << false << std::optional<QColor>();
    QTest::newRow("error reply") << QStringList{"error"} << false << std::optional<QColor>();
    QTest::newRow("no answer in time") << QStringList{"silent"} << false << std::optional<QColor>();
    QTest::newRow("given up while waiting")
        << QStringList{"silent"} << true << std::optional<QColor>();
    QTest::newRow("no portal") << QStringList{} << false << std::optional<QColor>();
}

void tst_screenpicker::portalAnswers() {
    QFETCH(QStringList, portal);
    QFETCH(bool, giveUp);
    QFETCH(std::optional<QColor>, picked);
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "run this test on a session bus of its own");

    QProcess standIn;
    QVERIFY(startPortal(standIn, portal));
    PortalColorPicker::setTimeout(giveUp ? 60000 : 1500);
    PortalColorPicker picker;
    QSignalSpy finished(&picker, &PortalColorPicker::finished);
    picker.pick();
    if (giveUp) {
        QTest::qWait(100);
        QCOMPARE(finished.size(), 0);
        picker.cancel();
        QCOMPARE(finished.size(), 1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(finished.first().first().value<std::optional<QColor>>(), picked);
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
}

void tst_screenpicker::portalOffersPicking() {
    QFETCH(QStringList, portal);
    QFETCH(bool, offered);
    QProcess standIn;
    QVERIFY(startPortal(standIn, portal));
    QCOMPARE(PortalColorPicker::offered(), offered);
    if (!portal.isEmpty())
        stopPortal(standIn);
}

QTEST_GUILESS_MAIN(tst_screenpicker)
#include "tst_screenpicker.moc"
