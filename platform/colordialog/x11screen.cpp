/*
 * Answers the calls declared in x11screen.h through the XCB connection that Qt's application
 * already holds, asking the X server directly so that points and pixels are in device units. Each
 * call first looks up that connection; where there is none (no application yet, or not on X11) it
 * returns no position, a black image, or does nothing. A build without XCB gives those same
 * answers in every case. Server replies are held by Reply, which frees them with std::free.
 */
#include "x11screen.h"

#include <QGuiApplication>

#if defined(TESSARO_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace X11Screen {

#if defined(TESSARO_HAVE_XCB)

namespace {

// Null when no QGuiApplication exists yet or the platform is not X11.
xcb_connection_t* connection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The first screen of the server's setup; the calls below all work on its root window.
xcb_screen_t* rootScreen(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

// XCB replies are allocated with malloc, so the holder releases them with std::free.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

} // namespace

bool available() {
    return connection() != nullptr;
}

std::optional<QPoint> pointer() {
    xcb_connection_t* c = connection();
    if (!c)
        return std::nullopt;
    // A failed request gives a null reply; a pointer on another screen gives a position that means
    // nothing on this root, so neither gives a point.
    const Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, rootScreen(c)->root), nullptr), &std::free);
    if (!reply || !reply->same_screen)
        return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

QImage grab(const QRect& rect) {
    QImage image(rect.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    xcb_connection_t* c = connection();
    if (!c)
        return image;
    xcb_screen_t* screen = rootScreen(c);
    // Only the on-screen part is asked for: rect (-10, 0, 20, 20) gives part (0, 0, 10, 20), and
    // the ten columns left of the screen stay black.
    const QRect part = rect & QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    if (part.isEmpty())
        return image;
    const Reply<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                                          int16_t(part.x()), int16_t(part.y()),
                                          uint16_t(part.width()), uint16_t(part.height()), ~0u),
                            nullptr),
        &std::free);
    // A true-colour root of 24 or 32 bits keeps four bytes a pixel, in the order of RGB32.
    const int bytes = reply ? xcb_get_image_data_length(reply.get()) : 0;
    // Any other depth or data length keeps the whole image black rather than reading pixels in an
    // unknown layout.
    if (!reply || (reply->depth != 24 && reply->depth != 32) ||
        bytes != part.width() * part.height() * 4)
        return image;
    const auto* data = reinterpret_cast<const quint32*>(xcb_get_image_data(reply.get()));
    // Where part lands in the image; with the example above, (10, 0).
    const QPoint at = part.topLeft() - rect.topLeft();
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(at.y() + y)) + at.x();
        for (int x = 0; x < part.width(); ++x)
            line[x] = 0xFF000000u | data[y * part.width() + x]; // the pad byte is no alpha
    }
    return image;
}

void movePointer(const QPoint& position) {
    xcb_connection_t* c = connection();
    if (!c)
        return;
    xcb_warp_pointer(c, XCB_NONE, rootScreen(c)->root, 0, 0, 0, 0, int16_t(position.x()),
                     int16_t(position.y()));
    // The warp request is only queued until the connection is flushed; flushing sends it now.
    xcb_flush(c);
}

#else

// Without XCB every call answers as when no connection is found.
bool available() {
    return false;
}
std::optional<QPoint> pointer() {
    return std::nullopt;
}
QImage grab(const QRect& rect) {
    QImage image(rect.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}
void movePointer(const QPoint&) {}

#endif

} // namespace X11Screen
