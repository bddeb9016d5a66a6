/*
 * Reports a bevel as a separator whose state, otherwise the widget's own, is marked invisible.
 */
#include "bevelaccessible.h"

#include "bevel.h"

BevelAccessible::BevelAccessible(TBevel* bevel)
    : QAccessibleWidget(bevel, QAccessible::Separator) {}

QAccessible::State BevelAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = true;
    return s;
}
