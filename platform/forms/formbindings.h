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

template <class Form> HandlerBinding handler(const char* name, void (Form::*method)(TObject*)) {
    return {QLatin1String(name), [method](TForm& form) -> EventHandler {
                Form* target = static_cast<Form*>(&form);
                return TNotifyEvent(
                    [target, method](TObject* sender) { (target->*method)(sender); });
            }};
}

template <class Form>
HandlerBinding handler(const char* name, void (Form::*method)(TObject*, char32_t&)) {
    return {QLatin1String(name), [method](TForm& form) -> EventHandler {
                Form* target = static_cast<Form*>(&form);
                return TKeyPressEvent([target, method](TObject* sender, char32_t& key) {
                    (target->*method)(sender, key);
                });
            }};
}
