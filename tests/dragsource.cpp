// A drag as another program starts one, for the end-to-end tests: a small window titled
// "dragsource" that, when the left button is pressed on it, drags application/x-color data, or
// text:
//   dragsource color RRGGBB   the toolkit's own color data (eight bytes, as every program sends)
//   dragsource bytes N        N bytes that are no color (0x33 each)
//   dragsource unsent-text    text (text/plain and the X11 text targets) that it never sends
// and says on stdout what it saw, a line each:
//   dragging                              the drag has begun
//   served N bytes                        the target read the N bytes that are no color
//   withheld TARGET                       the target asked for the unsent text as TARGET
//   motion X,Y                            the pointer seen at X,Y (screen pixels) in the drag
//   status accepted=0|1                   a drop target's answer to the last position sent
//   refused                               let go where no target took the drag
//   dropped                               let go on a target that took it; then, when the
//   finished accepted=0|1                 target has read the data and says it is done, it ends
// A source sends a target the next position only once it has answered the one before (XDND),
// so the lines in order tell which point each answer was for. The target reads the data after
// the drop, so the program stays until the target says it is done (at most 30 s, then it ends
// with status 1).
#include "selectionnotify.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QColor>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "waitlimit.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A line on stdout, at once: the test waits for what is said.
void say(const QByteArray& line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// What the drop target sends the source, seen before the toolkit handles it; and for bytes
// that are no color, the answer to the target's request for the data. The toolkit would send
// any application/x-color data as a color, eight bytes of its own making.
class TargetMessages : public QAbstractNativeEventFilter {
public:
    TargetMessages(xcb_connection_t* connection, std::optional<QByteArray> bytes, bool withhold)
        : m_connection(connection), m_bytes(std::move(bytes)), m_withhold(withhold),
          m_status(internAtom(connection, "XdndStatus")),
          m_finished(internAtom(connection, "XdndFinished")),
          m_selection(internAtom(connection, "XdndSelection")),
          m_color(internAtom(connection, "application/x-color")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7F) {
        case XCB_CLIENT_MESSAGE: {
            const auto* client = static_cast<const xcb_client_message_event_t*>(message);
            const uint32_t* data = client->data.data32;
            if (client->type == m_status) {
                say("status accepted=" + QByteArray::number(data[1] & 1));
            } else if (client->type == m_finished) {
                say("finished accepted=" + QByteArray::number(data[1] & 1));
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
            return false;
        }
        case XCB_SELECTION_REQUEST: {
            const auto& request = *static_cast<const xcb_selection_request_event_t*>(message);
            if (m_withhold && request.selection == m_selection) {
                // Taken from the toolkit, which would answer, and never answered.
                say("withheld " + atomName(request.target));
                return true;
            }
            return m_bytes && answer(request);
        }
        default:
            return false;
        }
    }

private:
    // Hands the target the bytes as they are, eight bits a unit so that any length goes.
    bool answer(const xcb_selection_request_event_t& request) {
        if (request.selection != m_selection || request.target != m_color)
            return false;
        const xcb_atom_t property = request.property ? request.property : request.target;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                            m_color, 8, uint32_t(m_bytes->size()), m_bytes->constData());
        notifySelection(m_connection, request, property);
        xcb_flush(m_connection);
        say("served " + QByteArray::number(m_bytes->size()) + " bytes");
        return true;
    }

    QByteArray atomName(xcb_atom_t atom) const {
        xcb_get_atom_name_reply_t* reply =
            xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, atom), nullptr);
        const QByteArray name =
            reply ? QByteArray(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply))
                  : QByteArray::number(atom);
        std::free(reply);
        return name;
    }

    xcb_connection_t* m_connection;
    std::optional<QByteArray> m_bytes;
    bool m_withhold;
    xcb_atom_t m_status;
    xcb_atom_t m_finished;
    xcb_atom_t m_selection;
    xcb_atom_t m_color;
};

// The pointer's moves as the drag sees them: installed once the drag has begun, so that it
// runs before the drag's own filter, which takes them.
class Moves : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            say("motion " + QByteArray::number(at.x()) + ',' + QByteArray::number(at.y()));
        }
        return false;
    }
};

class Source : public QWidget {
public:
    Source(QColor color, bool text) : m_color(color), m_text(text) {
        setWindowTitle(QStringLiteral("dragsource"));
        setFixedSize(80, 80);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || m_started)
            return;
        m_started = true;
        // For bytes that are no color, the data offered only: TargetMessages answers for it.
        auto* mime = new QMimeData;
        if (m_text)
            mime->setText(QStringLiteral("123456"));
        else
            mime->setColorData(m_color);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        say("dragging");
        QTimer::singleShot(0, this, [this] { qApp->installEventFilter(&m_moves); });
        if (drag->exec(Qt::CopyAction) == Qt::IgnoreAction) {
            say("refused");
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return;
        }
        say("dropped");
        const int limit = waitLimit(30000);
        QTimer::singleShot(limit, qApp, [limit] {
            say("no XdndFinished from the target in " + QByteArray::number(limit / 1000) + " s");
            std::exit(1);
        });
    }

private:
    QColor m_color;
    bool m_text;
    bool m_started = false;
    Moves m_moves;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QColor color(Qt::black);
    std::optional<QByteArray> bytes;
    const bool unsentText = args.size() == 2 && args[1] == QLatin1String("unsent-text");
    bool ok = args.size() == 3;
    if (unsentText) {
        ok = true;
    } else if (ok && args[1] == QLatin1String("color")) {
        color = QColor(QLatin1Char('#') + args[2]);
        ok = color.isValid();
    } else if (ok && args[1] == QLatin1String("bytes")) {
        const qsizetype size = args[2].toLongLong(&ok);
        bytes = QByteArray(ok ? size : 0, '\x33');
    } else {
        ok = false;
    }
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!ok || !x11) {
        std::fprintf(stderr, "usage, on X11: dragsource color RRGGBB | dragsource bytes N | "
                             "dragsource unsent-text\n");
        return 2;
    }
    TargetMessages messages(x11->connection(), bytes, unsentText);
    app.installNativeEventFilter(&messages);
    Source source(color, unsentText);
    source.show();
    return app.exec();
}
