#pragma once

#include "events.h"

#include <QList>
#include <QString>

#include <functional>

class TForm;

struct ComponentClass;

// A form class's published names: the fields its layout fills and the handlers its events name.
struct FieldBinding {
    QString name;
    // The class of component the field holds; a layout names its components' classes by these.
    const ComponentClass& (*componentClass)();
    // Stores the component in the field; false when the field cannot hold that component.
    std::function<bool(TForm& form, QObject* component)> assign;
    std::function<bool(const TForm& form)> isAssigned;
};

struct HandlerBinding {
    QString name;
    std::function<EventHandler(TForm& form)> bind;
};

struct FormBindings {
    QString className;
    QList<FieldBinding> fields;
    QList<HandlerBinding> handlers;

    // The class a layout names, among the classes of the form's fields; nullptr if none is.
    const ComponentClass* findComponentClass(const QString& name) const;
};

template <class Form, class T> FieldBinding field(const char* name, T* Form::*member) {
    return {
        QLatin1String(name), &T::componentClass,
        [member](TForm& form, QObject* component) {
            T* typed = dynamic_cast<T*>(component);
            static_cast<Form&>(form).*member = typed;
            return typed != nullptr;
        },
        [member](const TForm& form) { return static_cast<const Form&>(form).*member != nullptr; }};
}

// Binds a handler method of any signature that an event type has.
template <class Form, class... Args>
HandlerBinding handler(const char* name, void (Form::*method)(Args...)) {
    return {QLatin1String(name), [method](TForm& form) -> EventHandler {
                Form* target = static_cast<Form*>(&form);
                return std::function<void(Args...)>(
                    [target, method](Args... args) { (target->*method)(args...); });
            }};
}

// The member function type of a handler for an event type: void(TObject*) for TNotifyEvent.
template <class Event> struct HandlerSignatureOf;
template <class... Args> struct HandlerSignatureOf<std::function<void(Args...)>> {
    using type = void(Args...);
};
template <class Event> using HandlerSignature = typename HandlerSignatureOf<Event>::type;

// A form class writes each of its names once, in two lists given as macros that apply another
// macro to each entry: FIELDS(F) with F(ComponentClass, FieldName), HANDLERS(H) with
// H(EventType, HandlerName). Inside the class, FIELDS(FORM_FIELD) HANDLERS(FORM_HANDLER)
// declare the members; FORM_BINDINGS(Form, FIELDS, HANDLERS) defines Form::bindings() from the
// same lists.
#define FORM_FIELD(Class, name) Class* name = nullptr;
#define FORM_HANDLER(Event, name) HandlerSignature<Event> name;
#define FORM_FIELD_BINDING(Class, name) field(#name, &Self::name),
#define FORM_HANDLER_BINDING(Event, name) handler(#name, &Self::name),
#define FORM_BINDINGS(Form, FIELDS, HANDLERS)                                                      \
    const FormBindings& Form::bindings() const {                                                   \
        using Self = Form;                                                                         \
        static const FormBindings table{QStringLiteral(#Form),                                     \
                                        {FIELDS(FORM_FIELD_BINDING)},                              \
                                        {HANDLERS(FORM_HANDLER_BINDING)}};                         \
        return table;                                                                              \
    }
