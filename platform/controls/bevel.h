#pragma once

#include "componentclass.h"

#include <QFrame>

// A frame line with no content of its own; mouse input passes through it to what lies beneath.
class TBevel : public QFrame {
public:
    explicit TBevel(QWidget* parent);

    static const ComponentClass& componentClass();
};
