#pragma once

#include "events.h"
#include "valuereader.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

// What a layout may say of one class: how to create it, its properties and its events, by name.
struct ComponentClass {
    using Create = std::function<QObject*(QWidget* parent)>;
    using PropertySetter = std::function<void(QObject& component, const ValueReader& value)>;
    // Returns false when the handler has the wrong kind for the event.
    using EventSetter = std::function<bool(QObject& component, const EventHandler& handler)>;

    ComponentClass(QString className, Create factory)
        : name(std::move(className)), create(std::move(factory)) {}

    QString name;
    Create create; // empty for a form, which the application creates
    QHash<QString, PropertySetter> properties;
    QHash<QString, EventSetter> events;
    // Properties that name another component of the form; set once every component exists.
    // Returns false when the named component is of a kind the property cannot hold.
    using ReferenceSetter = std::function<bool(QObject& component, QObject& target)>;
    QHash<QString, ReferenceSetter> references;
    // Runs once every property of the layout is set, before any event is bound.
    std::function<void(QObject& component)> loaded;
    bool acceptsControls = false;

    template <class C, class F> void property(const char* propertyName, F set) {
        properties.insert(QLatin1String(propertyName),
                          [set](QObject& o, const ValueReader& v) { set(static_cast<C&>(o), v); });
    }

    template <class C, class Handler> void event(const char* eventName, Handler C::*member) {
        events.insert(QLatin1String(eventName), [member](QObject& o, const EventHandler& h) {
            const Handler* handler = std::get_if<Handler>(&h);
            if (handler)
                static_cast<C&>(o).*member = *handler;
            return handler != nullptr;
        });
    }
};
