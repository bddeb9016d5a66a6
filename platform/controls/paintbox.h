#pragma once

#include "activationkey.h"
#include "canvas.h"
#include "componentclass.h"
#include "edit.h"
#include "tcolor.h"

#include <QWidget>

#include <optional>
#include <string>

// A box that its OnPaint handler draws on a canvas. The handler runs whenever the box has to be
// drawn; drawing on the canvas from anywhere else shows on the screen at once. What the box
// shows is the program's to say (SetShownColor): while that is one color, assistive tools are
// told it, and dragging from the box carries it out (a press and a move past the platform's
// drag distance, which is then no click). A color dropped on the box goes to its DropTarget, as
// if dropped there. With TabStop the keyboard reaches it by Tab, and Space or Enter on it is a
// click, once however long the key is held; it shows a focus ring only while it has the keyboard
// focus.
class TPaintBox : public QWidget {
public:
    explicit TPaintBox(QWidget* parent);

    TCanvas Canvas;
    TNotifyEvent OnClick;
    TNotifyEvent OnPaint;

    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }

    // The one color the box shows, if its program has said so, and the text a drag from the box
    // carries along with it for programs that take only text, written as the program writes
    // colors.
    std::optional<TColor> ShownColor() const { return m_shownColor; }
    void SetShownColor(std::optional<TColor> color, std::u32string dragText);

    // The field that takes the colors dropped on the box; none takes them without one.
    TEdit* DropTarget = nullptr;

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
    bool takesDrop(const QDropEvent& event) const;

    bool m_pressed = false;
    QPoint m_pressedAt;
    std::optional<TColor> m_shownColor;
    std::u32string m_dragText;
    bool m_canvasIsCurrent = false;
};
