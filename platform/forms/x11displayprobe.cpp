#include "x11displayprobe.h"

#ifdef TESSARO_HAVE_XCB
#include <xcb/xcb.h>

#include <future>
#include <memory>
#include <system_error>
#include <thread>
#endif

DisplayAnswer askX11Display(const QString& name, std::chrono::milliseconds patience) {
#ifdef TESSARO_HAVE_XCB
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Shared with the thread, which may outlive this call.
    const auto opened = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = opened->get_future();
    try {
        std::thread([opened, display = name.toLocal8Bit()] {
            xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
            const bool open = !xcb_connection_has_error(connection);
            xcb_disconnect(connection);
            opened->set_value(open);
        }).detach();
    } catch (const std::system_error&) {
        return DisplayAnswer::Answers; // nothing to ask with: Qt finds out
    }
    if (answer.wait_until(deadline) != std::future_status::ready)
        return DisplayAnswer::Silent;
    return answer.get() ? DisplayAnswer::Answers : DisplayAnswer::Refuses;
#else
    Q_UNUSED(name);
    Q_UNUSED(patience);
    return DisplayAnswer::Answers; // nothing to ask with: Qt finds out
#endif
}
