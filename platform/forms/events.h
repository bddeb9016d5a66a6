#pragma once

#include "tcolor.h"

#include <QObject>

#include <functional>
#include <string>
#include <variant>

class QMenu;

// Handlers take the object that raised the event as their first argument.
using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;
// The key is a whole Unicode character; setting it to 0 discards the keystroke.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

// Text entering a control without being typed (a paste, a drop, an assistive tool's edit); the
// handler may rewrite it before it enters. The text is the toolkit's own, not a copy: a paste
// can be megabytes.
using TTextEnterEvent = std::function<void(TObject* Sender, QString& Text)>;
// A control's context menu, about to open; the handler may add to it.
using TContextPopupEvent = std::function<void(TObject* Sender, QMenu& Menu)>;
// A color dropped on a control, or handed on to it by another control it was dropped on.
using TDropColorEvent = std::function<void(TObject* Sender, TColor Color)>;

// A form's handler, bound to its form, as a layout's event line names it.
using EventHandler = std::variant<TNotifyEvent, TKeyPressEvent, TTextEnterEvent, TContextPopupEvent,
                                  TDropColorEvent>;
