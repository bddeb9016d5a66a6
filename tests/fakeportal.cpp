// A stand-in for the desktop's Screenshot portal, for tests: answers PickColor as its argument
// says, with a color (fakeportal color R G B, each 0-1), a refusal or a cancel.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>

#include <cstdio>

class Screenshot : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    QStringList answer;

public slots:
    QDBusObjectPath PickColor(const QString&, const QVariantMap& options,
                              const QDBusMessage& message) {
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        uint code = 2;
        QVariantMap results;
        if (answer.value(0) == QLatin1String("color")) {
            code = 0;
            QDBusArgument color;
            color.beginStructure();
            color << answer.value(1).toDouble() << answer.value(2).toDouble()
                  << answer.value(3).toDouble();
            color.endStructure();
            results.insert(QStringLiteral("color"), QVariant::fromValue(color));
        } else if (answer.value(0) == QLatin1String("cancel")) {
            code = 1;
        }
        // The answer comes after the call returns, as a real portal's does.
        QTimer::singleShot(20, this, [path, code, results] {
            QDBusMessage response = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            response << code << results;
            QDBusConnection::sessionBus().send(response);
        });
        return QDBusObjectPath(path);
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    Screenshot screenshot;
    screenshot.answer = app.arguments().mid(1);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &screenshot,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "fakeportal: cannot register on the session bus\n");
        return 1;
    }
    return app.exec();
}

#include "fakeportal.moc"
