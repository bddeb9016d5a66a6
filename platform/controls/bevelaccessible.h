#pragma once

#include <QAccessibleWidget>

class TBevel;

// A bevel only draws a frame line: assistive tools are told it is not there to read.
class BevelAccessible : public QAccessibleWidget {
public:
    explicit BevelAccessible(TBevel* bevel);

    QAccessible::State state() const override;
};
