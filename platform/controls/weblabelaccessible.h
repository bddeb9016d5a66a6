#pragma once

#include <QAccessibleWidget>

class TWEBLabel;

// A link label to assistive tools: a link named by its caption, described by its address,
// opened by its action as by a click.
class WebLabelAccessible : public QAccessibleWidget {
public:
    explicit WebLabelAccessible(TWEBLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
