#include "clipboardmanager.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#ifdef TESSARO_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <cstring>
#include <memory>

#ifdef TESSARO_HAVE_XCB
namespace {

// How long a manager may take to answer, as long as Qt waits for one as it ends; one that has
// not answered by then keeps nothing as far as this process can tell.
constexpr int kManagerAnswerMs = 5000;

template <class Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* applicationConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The answer to a request for a selection, seen among the application's events before Qt,
// which has no use for it, drops it.
class SelectionAnswer : public QAbstractNativeEventFilter {
public:
    SelectionAnswer(xcb_window_t requestor, xcb_atom_t selection, QEventLoop& loop)
        : m_requestor(requestor), m_selection(selection), m_loop(loop) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~SelectionAnswer() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    SelectionAnswer(const SelectionAnswer&) = delete;
    SelectionAnswer& operator=(const SelectionAnswer&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
            return false;
        const auto* notify = static_cast<const xcb_selection_notify_event_t*>(message);
        if (notify->requestor != m_requestor || notify->selection != m_selection)
            return false;
        m_answered = true;
        m_property = notify->property;
        m_loop.quit();
        return true;
    }

    bool answered() const { return m_answered; }
    xcb_atom_t property() const { return m_property; }

private:
    xcb_window_t m_requestor;
    xcb_atom_t m_selection;
    QEventLoop& m_loop;
    bool m_answered = false;
    xcb_atom_t m_property = XCB_NONE;
};

// A window of the application's connection that asks for selections and is told the answers.
class SelectionRequestor {
public:
    explicit SelectionRequestor(xcb_connection_t* connection) : m_connection(connection) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        m_window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    ~SelectionRequestor() {
        xcb_destroy_window(m_connection, m_window);
        xcb_flush(m_connection);
    }
    SelectionRequestor(const SelectionRequestor&) = delete;
    SelectionRequestor& operator=(const SelectionRequestor&) = delete;

    xcb_atom_t atom(const char* name) {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_window_t owner(xcb_atom_t selection) {
        const ReplyPtr<xcb_get_selection_owner_reply_t> reply(
            xcb_get_selection_owner_reply(
                m_connection, xcb_get_selection_owner(m_connection, selection), nullptr),
            &std::free);
        return reply ? reply->owner : xcb_window_t(XCB_NONE);
    }

    // Asks the selection's owner for target into property of this window, running the event
    // loop until the answer comes; answers the property it names, NONE for a refusal, or for no
    // answer before the deadline.
    xcb_atom_t convert(xcb_atom_t selection, xcb_atom_t target, xcb_atom_t property,
                       const QDeadlineTimer& deadline) {
        QEventLoop loop;
        const SelectionAnswer answer(m_window, selection, loop);
        xcb_convert_selection(m_connection, m_window, selection, target, property,
                              XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        QTimer::singleShot(int(deadline.remainingTime()), &loop, &QEventLoop::quit);
        loop.exec();
        return answer.answered() ? answer.property() : xcb_atom_t(XCB_NONE);
    }

    // The value of a property of this window, which it deletes; a transfer in parts (INCR),
    // which a color's text never needs, reads as nothing.
    QByteArray take(xcb_atom_t property) {
        const ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 1, m_window, property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
                                   nullptr),
            &std::free);
        if (!reply || reply->type == atom("INCR"))
            return {};
        return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    void deleteProperty(xcb_atom_t property) {
        xcb_delete_property(m_connection, m_window, property);
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_window;
};

} // namespace
#endif

namespace ClipboardManager {

bool runs() {
#ifdef TESSARO_HAVE_XCB
    xcb_connection_t* connection = applicationConnection();
    if (!connection)
        return false;
    const char name[] = "CLIPBOARD_MANAGER";
    const ReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const ReplyPtr<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                      nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
#else
    return false;
#endif
}

bool keeps(const QString& text) {
#ifdef TESSARO_HAVE_XCB
    xcb_connection_t* connection = applicationConnection();
    if (!connection)
        return false;
    SelectionRequestor requestor(connection);
    const xcb_atom_t clipboard = requestor.atom("CLIPBOARD");
    const xcb_atom_t property = requestor.atom("_TESSARO_SELECTION");
    const xcb_window_t ours = requestor.owner(clipboard);
    const QDeadlineTimer deadline(kManagerAnswerMs);
    // With no list of targets in the property, the manager keeps all the clipboard has.
    requestor.deleteProperty(property);
    if (requestor.convert(requestor.atom("CLIPBOARD_MANAGER"), requestor.atom("SAVE_TARGETS"),
                          property, deadline) == XCB_NONE)
        return false;
    // A manager that keeps the text owns the clipboard by now. One that would take it only once
    // this process has ended cannot be told from one that keeps nothing: the caller keeps it.
    const xcb_window_t owner = requestor.owner(clipboard);
    if (owner == XCB_NONE || owner == ours)
        return false;
    requestor.deleteProperty(property);
    if (requestor.convert(clipboard, requestor.atom("UTF8_STRING"), property, deadline) == XCB_NONE)
        return false;
    return requestor.take(property) == text.toUtf8();
#else
    Q_UNUSED(text);
    return false;
#endif
}

} // namespace ClipboardManager
