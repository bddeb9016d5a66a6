/*
 * Builds a form from a parsed layout tree and throws LayoutError at the first thing that does not
 * resolve. Components are created depth first in file order. Each is stored into the form field of
 * its name and gets its plain properties at once. Event and reference properties are queued in
 * m_events and m_references, since they may name components that come later, and build handles
 * them once every component exists.
 */
#include "formbuilder.h"

#include "defaultfontscope.h"
#include "form.h"
#include "layouterror.h"

// A layout can create only a class that some field of the form holds; when several fields share a
// class, the first one found answers.
const ComponentClass* FormBindings::findComponentClass(const QString& name) const {
    for (const FieldBinding& field : fields) {
        const ComponentClass& cls = field.componentClass();
        if (cls.name == name)
            return &cls;
    }
    return nullptr;
}

void FormBuilder::fail(int line, const QString& message) const {
    throw LayoutError(m_file, line, message);
}

// The passes run in this order on purpose: references may name any component in the file, so they
// wait until all exist, and handlers are attached only after every loaded hook has run.
void FormBuilder::build(const LayoutObject& root) {
    const FormBindings& bindings = m_form.bindings();
    if (root.className != bindings.className)
        fail(root.line, QStringLiteral("the layout describes a %1, not a %2")
                            .arg(root.className, bindings.className));
    m_form.setObjectName(root.name);
    const ComponentClass& formClass = TForm::componentClass();
    applyProperties(root, m_form, formClass);
    {
        // The font scope lasts only while the children are created, not through the later passes.
        const DefaultFontScope formFont(m_form.font());
        createChildren(root, m_form, formClass);
    }

    // bindField fails on a name with no field, and names are unique, so after this check the
    // layout's components and the form's fields match one to one.
    for (const FieldBinding& field : bindings.fields)
        if (!field.isAssigned(m_form))
            fail(root.line, QStringLiteral("the layout has no component for field '%1' of %2")
                                .arg(field.name, bindings.className));

    for (const PendingReference& pending : m_references)
        resolveReference(pending);

    // Hooks run in creation order, each parent before its children, and the form's own hook runs
    // last.
    for (const auto& [component, cls] : m_created)
        if (cls->loaded)
            cls->loaded(*component);
    formClass.loaded(m_form);

    for (const PendingEvent& pending : m_events)
        bindEvent(pending);
}

void FormBuilder::createChildren(const LayoutObject& parent, QObject& parentComponent,
                                 const ComponentClass& parentClass) {
    for (const LayoutObject& child : parent.children) {
        const ComponentClass* cls = m_form.bindings().findComponentClass(child.className);
        if (!cls)
            fail(child.line, QStringLiteral("unknown class '%1'").arg(child.className));
        if (!parentClass.acceptsControls)
            fail(child.line, QStringLiteral("'%1' cannot hold '%2'").arg(parent.name, child.name));
        // The form's own name counts too, because a reference can resolve to the form by that
        // name.
        if (m_names.contains(child.name) || child.name == m_form.objectName())
            fail(child.line, QStringLiteral("the name '%1' is used twice").arg(child.name));
        m_names.insert(child.name);

        // Controls sit inside the one that holds them; components without a window belong to
        // the form.
        QObject* component = cls->create(static_cast<QWidget*>(&parentComponent));
        // A component that is not a widget gets the form as its parent, whatever object holds it
        // in the layout.
        if (!component->isWidgetType())
            component->setParent(&m_form);
        component->setObjectName(child.name);
        m_created.append({component, cls});
        bindField(child, *component);
        applyProperties(child, *component, *cls);
        createChildren(child, *component, *cls);
    }
}

// The field's assign uses dynamic_cast, so a component of another class leaves the field null and
// returns false.
void FormBuilder::bindField(const LayoutObject& object, QObject& component) {
    const FormBindings& bindings = m_form.bindings();
    for (const FieldBinding& field : bindings.fields) {
        if (field.name != object.name)
            continue;
        if (!field.assign(m_form, &component))
            fail(object.line, QStringLiteral("field '%1' of %2 cannot hold a %3")
                                  .arg(field.name, bindings.className, object.className));
        return;
    }
    fail(object.line, QStringLiteral("%1 has no field '%2'").arg(bindings.className, object.name));
}

// A property name is tried as an event, then as a reference, then as a plain property. The queued
// pointers point into the layout tree, and every queued entry is used before build returns.
void FormBuilder::applyProperties(const LayoutObject& object, QObject& component,
                                  const ComponentClass& cls) {
    for (const LayoutProperty& property : object.properties) {
        if (cls.events.contains(property.name)) {
            m_events.append({&component, &cls, &property});
            continue;
        }
        const auto reference = cls.references.constFind(property.name);
        if (reference != cls.references.constEnd()) {
            m_references.append({&component, &*reference, &property});
            continue;
        }
        const auto setter = cls.properties.constFind(property.name);
        if (setter == cls.properties.constEnd())
            fail(property.line,
                 QStringLiteral("%1 has no property '%2'").arg(cls.name, property.name));
        (*setter)(component, ValueReader(property, m_file));
    }
}

// The value must be an identifier naming one of the form's handlers. The event's setter returns
// false when the handler's signature does not fit that event.
void FormBuilder::bindEvent(const PendingEvent& pending) {
    const FormBindings& bindings = m_form.bindings();
    const QString name = ValueReader(*pending.property, m_file).toIdentifier();
    for (const HandlerBinding& handler : bindings.handlers) {
        if (handler.name != name)
            continue;
        if (!pending.cls->events.value(pending.property->name)(*pending.component,
                                                               handler.bind(m_form)))
            fail(pending.property->line,
                 QStringLiteral("handler '%1' does not fit %2").arg(name, pending.property->name));
        return;
    }
    fail(pending.property->line,
         QStringLiteral("%1 has no handler '%2'").arg(bindings.className, name));
}

void FormBuilder::resolveReference(const PendingReference& pending) {
    const QString name = ValueReader(*pending.property, m_file).toIdentifier();
    // The form itself can be a target, matched by its object name. Because names are unique, at
    // most one created component can match.
    QObject* target = name == m_form.objectName() ? &m_form : nullptr;
    for (const auto& [component, cls] : m_created)
        if (component->objectName() == name)
            target = component;
    if (!target)
        fail(pending.property->line,
             QStringLiteral("%1 names no component: '%2'").arg(pending.property->name, name));
    if (!(*pending.set)(*pending.component, *target))
        fail(pending.property->line,
             QStringLiteral("%1 cannot name '%2'").arg(pending.property->name, name));
}
