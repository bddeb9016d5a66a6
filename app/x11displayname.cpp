#include "x11displayname.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#ifdef TESSARO_HAVE_XCB
// Last: Xlib's macros (None, Bool, Status, ...) would rewrite names in Qt's headers.
#include <X11/Xlib.h>
#endif

QByteArray x11DisplayName() {
#ifdef TESSARO_HAVE_XCB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return {};
    // Xlib keeps the name it opened, whichever of the two gave it.
    if (Display* display = x11->display())
        return QByteArray(DisplayString(display));
    // A toolkit built without Xlib tells no name: DISPLAY, which most starts go by.
    return qgetenv("DISPLAY");
#else
    return {};
#endif
}
