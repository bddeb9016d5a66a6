// A stand-in for the desktop's Screenshot portal, for tests: answers PickColor as its arguments
// say, with a color (fakeportal color R G B, each 0-1), a refusal, a cancel, an error reply
// (error) or never (silent). Leading options: "version N" sets the interface version it
// reports (2 by default; PickColor came with 2), "answer-after MS" delays its answer to the
// question for that version, as a portal that is still starting does. With FAKEPORTAL_LOG
// set, each call and each late answer is written there.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

void logCall(const char* name) {
    if (const QByteArray log = qgetenv("FAKEPORTAL_LOG"); !log.isEmpty()) {
        QFile file(QString::fromLocal8Bit(log));
        if (file.open(QIODevice::Append))
            file.write(QByteArray(name) + '\n');
    }
}

} // namespace

// Handles the portal's object by hand, so that an answer can come late.
class Portal : public QDBusVirtualObject {
public:
    QStringList answer;
    uint version = 2;
    int answerAfter = 0;

    QString introspect(const QString&) const override {
        return QStringLiteral("<interface name=\"org.freedesktop.portal.Screenshot\">"
                              "<property name=\"version\" type=\"u\" access=\"read\"/>"
                              "</interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") &&
            message.member() == QLatin1String("Get") &&
            message.arguments().value(1).toString() == QLatin1String("version")) {
            logCall("version asked");
            const QDBusMessage reply =
                message.createReply(QVariant::fromValue(QDBusVariant(version)));
            QTimer::singleShot(answerAfter, [connection, reply] {
                logCall("version answered");
                connection.send(reply);
            });
            return true;
        }
        if (message.member() == QLatin1String("PickColor")) {
            pickColor(message, connection);
            return true;
        }
        return false;
    }

private:
    void pickColor(const QDBusMessage& message, const QDBusConnection& connection) {
        logCall("PickColor");
        if (answer.value(0) == QLatin1String("error")) {
            connection.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.Failed"), QStringLiteral("refused")));
            return;
        }
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(1));
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
        if (answer.value(0) == QLatin1String("silent"))
            return;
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
        QTimer::singleShot(20, [bus = connection, path, code, results] {
            QDBusMessage response = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            response << code << results;
            bus.send(response);
        });
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    Portal portal;
    QStringList arguments = app.arguments().mid(1);
    for (;;) {
        if (arguments.value(0) == QLatin1String("version"))
            portal.version = arguments.value(1).toUInt();
        else if (arguments.value(0) == QLatin1String("answer-after"))
            portal.answerAfter = arguments.value(1).toInt();
        else
            break;
        arguments = arguments.mid(2);
    }
    portal.answer = arguments;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "fakeportal: cannot register on the session bus\n");
        return 1;
    }
    return app.exec();
}
