#pragma once

#include "componentclass.h"

#include <QLabel>

// A caption in plain text, top-left aligned. With AutoSize it takes the size of its text once the
// layout is loaded; without it, WordWrap wraps the text inside the box it was given.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent);

    bool AutoSize = true;

    static const ComponentClass& componentClass();

protected:
    static void addLabelProperties(ComponentClass& cls);
    void fitToCaption();
};
