#pragma once

#include "componentclass.h"
#include "layoutvalue.h"

#include <QList>
#include <QSet>

class TForm;

// Turns a parsed layout into the form's components, in four passes: create every component and
// set its properties in file order; resolve the properties that name other components; tell
// each one that loading is done; bind the events.
class FormBuilder {
public:
    FormBuilder(TForm& form, const QString& fileName) : m_form(form), m_file(fileName) {}

    void build(const LayoutObject& root);

private:
    struct PendingEvent {
        QObject* component;
        const ComponentClass* cls;
        const LayoutProperty* property;
    };

    struct PendingReference {
        QObject* component;
        const ComponentClass::ReferenceSetter* set;
        const LayoutProperty* property;
    };

    void createChildren(const LayoutObject& parent, QObject& parentComponent,
                        const ComponentClass& parentClass);
    void applyProperties(const LayoutObject& object, QObject& component, const ComponentClass& cls);
    void bindField(const LayoutObject& object, QObject& component);
    void bindEvent(const PendingEvent& pending);
    void resolveReference(const PendingReference& pending);
    [[noreturn]] void fail(int line, const QString& message) const;

    TForm& m_form;
    QString m_file;
    QSet<QString> m_names;
    QList<std::pair<QObject*, const ComponentClass*>> m_created;
    QList<PendingEvent> m_events;
    QList<PendingReference> m_references;
};
