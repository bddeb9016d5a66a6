/*
 * Presents a TWEBLabel to assistive tools as a link: its caption is the name, its address the
 * description, and it is marked linked. Its single press action opens the address as a click does.
 */
#include "weblabelaccessible.h"

#include "weblabel.h"

#include <QTimer>

WebLabelAccessible::WebLabelAccessible(TWEBLabel* label)
    : QAccessibleWidget(label, QAccessible::Link) {}

QString WebLabelAccessible::text(QAccessible::Text t) const {
    const auto* label = static_cast<const TWEBLabel*>(widget());
    switch (t) {
    case QAccessible::Name:
        return label->text();
    case QAccessible::Description:
        return label->URL.toString();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State WebLabelAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.linked = true;
    return s;
}

QStringList WebLabelAccessible::actionNames() const {
    return {pressAction()};
}

void WebLabelAccessible::doAction(const QString& actionName) {
    auto* label = static_cast<TWEBLabel*>(widget());
    // Opens from the event loop once doAction has returned, and not at all if the label is
    // destroyed first. Any other action name does nothing.
    if (actionName == pressAction())
        QTimer::singleShot(0, label, [label] { label->open(); });
}
