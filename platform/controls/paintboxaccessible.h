#pragma once

#include <QAccessibleWidget>

class TPaintBox;

// A paint box to assistive tools: a button that does what a click does, described by the
// color it shows when it shows one.
class PaintBoxAccessible : public QAccessibleWidget {
public:
    explicit PaintBoxAccessible(TPaintBox* box);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
