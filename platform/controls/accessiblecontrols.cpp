/*
 * Installs, once per process, a factory through which Qt's accessibility gets interfaces for this
 * program's controls. Context menus are tried first, then each control type by dynamic_cast. Any
 * other object gets nullptr, which leaves it to Qt's own factories.
 */
#include "accessiblecontrols.h"

#include "bevel.h"
#include "bevelaccessible.h"
#include "edit.h"
#include "editaccessible.h"
#include "menuaccessible.h"
#include "paintbox.h"
#include "paintboxaccessible.h"
#include "panel.h"
#include "weblabel.h"
#include "weblabelaccessible.h"

namespace {

QAccessibleInterface* controlAccessible(const QString& className, QObject* object) {
    if (QAccessibleInterface* menu = contextMenuAccessible(className, object))
        return menu;
    if (auto* box = dynamic_cast<TPaintBox*>(object))
        return new PaintBoxAccessible(box);
    if (auto* link = dynamic_cast<TWEBLabel*>(object))
        return new WebLabelAccessible(link);
    if (auto* edit = dynamic_cast<TEdit*>(object))
        return new EditAccessible(edit);
    if (auto* bevel = dynamic_cast<TBevel*>(object))
        return new BevelAccessible(bevel);
    // A panel only holds other controls; tools read it as a plain pane, not a frame to name.
    if (auto* panel = dynamic_cast<TPanel*>(object))
        return new QAccessibleWidget(panel, QAccessible::Pane);
    return nullptr;
}

} // namespace

void installControlAccessibility() {
    // The function-local static runs the lambda once only, and thread-safely, so the call from
    // each control's constructor installs the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(controlAccessible);
        return true;
    }();
    (void)installed;
}
