#pragma once

#include <QObject>

#include <functional>
#include <variant>

// Handlers take the object that raised the event as their first argument.
using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;
// The key is a whole Unicode character; setting it to 0 discards the keystroke.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

// A form's handler, bound to its form, as a layout's event line names it.
using EventHandler = std::variant<TNotifyEvent, TKeyPressEvent>;
