#pragma once

#include "canvas.h"
#include "componentclass.h"

#include <QColor>
#include <QWidget>

#include <optional>

// A box that its OnPaint handler draws on a canvas. The handler runs whenever the box has to be
// drawn; drawing on the canvas from anywhere else shows on the screen at once. While it shows
// one color, dragging from it carries that color out (a press and a move past the platform's
// drag distance, which is then no click); a color dropped on it goes to the form's one edit
// field, as if dropped there. With TabStop the keyboard reaches it by Tab, and Space or Enter
// on it is a click; it shows a focus ring only while it has the keyboard focus.
class TPaintBox : public QWidget {
public:
    explicit TPaintBox(QWidget* parent);

    TCanvas Canvas;
    TNotifyEvent OnClick;
    TNotifyEvent OnPaint;

    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }

    // The one colour the box shows, when its whole picture is one colour.
    std::optional<QColor> shownColor() const;

    static const ComponentClass& componentClass();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reportShownColor();

    class TEdit* dropTarget() const;

    bool m_pressed = false;
    QPoint m_pressedAt;
    std::optional<QColor> m_reportedColor;
    bool m_canvasIsCurrent = false;
};
