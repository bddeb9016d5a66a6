// A stand-in for the desktop's Screenshot portal, for tests: answers PickColor as its arguments
// say, with a color (fakeportal color R G B, each 0-1), a refusal, a cancel, an error reply
// (error) or never (silent). "version N" first sets the interface version it reports (2 by
// default; PickColor came with 2). With FAKEPORTAL_LOG set, each call is written there.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QTimer>

#include <cstdio>

class Screenshot : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)

public:
    QStringList answer;
    uint interfaceVersion = 2;
    uint version() const { return interfaceVersion; }

public slots:
    QDBusObjectPath PickColor(const QString&, const QVariantMap& options,
                              const QDBusMessage& message) {
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        if (const QByteArray log = qgetenv("FAKEPORTAL_LOG"); !log.isEmpty()) {
            QFile file(QString::fromLocal8Bit(log));
            if (file.open(QIODevice::Append))
                file.write("PickColor\n");
        }
        if (answer.value(0) == QLatin1String("error")) {
            message.setDelayedReply(true);
            QDBusConnection::sessionBus().send(message.createErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.Failed"), QStringLiteral("refused")));
            return {};
        }
        if (answer.value(0) == QLatin1String("silent"))
            return QDBusObjectPath(path);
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
    if (screenshot.answer.value(0) == QLatin1String("version")) {
        screenshot.interfaceVersion = screenshot.answer.value(1).toUInt();
        screenshot.answer = screenshot.answer.mid(2);
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &screenshot,
                            QDBusConnection::ExportAllSlots |
                                QDBusConnection::ExportAllProperties) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "fakeportal: cannot register on the session bus\n");
        return 1;
    }
    return app.exec();
}

#include "fakeportal.moc"
