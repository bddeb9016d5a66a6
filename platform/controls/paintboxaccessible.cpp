/*
 * Shows a paint box to assistive tools as a button. Its description is the shown color put into
 * words, empty when no color is shown. Its one press action runs OnClick on a later turn of the
 * event loop.
 */
#include "paintboxaccessible.h"

#include "colordescription.h"
#include "paintbox.h"
#include "qtcolor.h"

#include <QTimer>

PaintBoxAccessible::PaintBoxAccessible(TPaintBox* box)
    : QAccessibleWidget(box, QAccessible::Button) {}

QString PaintBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Description) {
        const std::optional<TColor> shown = static_cast<const TPaintBox*>(widget())->ShownColor();
        return shown ? describeColor(toQColor(*shown)) : QString();
    }
    return QAccessibleWidget::text(t);
}

QStringList PaintBoxAccessible::actionNames() const {
    return static_cast<const TPaintBox*>(widget())->OnClick ? QStringList{pressAction()}
                                                            : QStringList();
}

void PaintBoxAccessible::doAction(const QString& actionName) {
    auto* box = static_cast<TPaintBox*>(widget());
    // A click may open a modal dialog; the tool that asked must get its answer first.
    if (actionName == pressAction() && box->OnClick)
        QTimer::singleShot(0, box, [box] {
            if (box->OnClick)
                box->OnClick(box);
        });
}
