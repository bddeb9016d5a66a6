#pragma once

#include <QAccessibleWidget>
#include <QHash>

class SwatchGrid;

// A swatch grid to assistive tools: a list whose items are the swatches, each named by its
// color, selected when it is the grid's current one, focused when the keyboard is on it, and
// selected by its action as by a click. A reader tells an item's place ("3 of 48") from its
// index in the list and the list's count.
// (Qt 6.4's bridge has no selection interface; a swatch's action is how a tool selects it.)
class SwatchGridAccessible : public QAccessibleWidget {
public:
    explicit SwatchGridAccessible(SwatchGrid* grid);
    ~SwatchGridAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    SwatchGrid* grid() const;

private:
    mutable QHash<int, QAccessible::Id> m_children;
};
