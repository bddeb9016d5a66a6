#pragma once

#include "activationkey.h"
#include "label.h"

#include <QUrl>

// A label that hands its address to the desktop's opener when the left button is pressed and
// released over it. It changes colour on neither hover nor press and offers no menu. With
// TabStop the keyboard reaches it by Tab, and Space or Enter on it opens the address, once
// however long the key is held; it shows a focus ring only while it has the keyboard focus.
class TWEBLabel : public TLabel {
public:
    explicit TWEBLabel(QWidget* parent);

    QUrl URL;

    // Hands the address to the desktop's opener, as a click does.
    void open();

    static const ComponentClass& componentClass();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};
