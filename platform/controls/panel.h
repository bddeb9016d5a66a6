#pragma once

#include "componentclass.h"

#include <QFrame>

// A container with a one-pixel bevel and an optional centred caption. It never takes focus.
class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* parent);

    static const ComponentClass& componentClass();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};
