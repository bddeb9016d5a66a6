// Picking a color from the screen through the desktop's portal, against a stand-in portal on a
// private session bus: a color, a refusal, a cancel and no portal at all.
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
};

void tst_screenpicker::portalAnswers_data() {
    QTest::addColumn<QStringList>("portal"); // the stand-in's answer; empty: no portal runs
    QTest::addColumn<std::optional<QColor>>("picked");

    QTest::newRow("a color") << QStringList{"color", "0.5", "0.25", "1"}
                             << std::optional<QColor>(QColor(128, 64, 255));
    QTest::newRow("exact bytes") << QStringList{"color", "0.0705882352941", "0.2039215686",
                                                "0.337254902"}
                                 << std::optional<QColor>(QColor(0x12, 0x34, 0x56));
    QTest::newRow("refused") << QStringList{"refuse"} << std::optional<QColor>();
    QTest::newRow("cancelled") << QStringList{"cancel"} << std::optional<QColor>();
    QTest::newRow("no portal") << QStringList{} << std::optional<QColor>();
}

void tst_screenpicker::portalAnswers() {
    QFETCH(QStringList, portal);
    QFETCH(std::optional<QColor>, picked);
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "run this test on a session bus of its own");

    QProcess standIn;
    if (!portal.isEmpty()) {
        standIn.start(QStringLiteral(FAKE_PORTAL), portal);
        QVERIFY(standIn.waitForStarted());
        QTRY_VERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.portal.Desktop")));
    }
    PortalColorPicker picker;
    QSignalSpy finished(&picker, &PortalColorPicker::finished);
    picker.pick();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(finished.first().first().value<std::optional<QColor>>(), picked);
    standIn.kill();
    standIn.waitForFinished();
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.portal.Desktop")));
}

QTEST_GUILESS_MAIN(tst_screenpicker)
#include "tst_screenpicker.moc"
