#include "swatchgridaccessible.h"

#include "colordescription.h"
#include "swatchgrid.h"

#include <QPointer>
#include <QWindow>

namespace {

// One swatch; it has no object of its own, so its grid keeps it registered.
class SwatchAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SwatchAccessible(SwatchGrid* grid, int index) : m_grid(grid), m_index(index) {}

    const SwatchGrid* grid() const { return m_grid; }
    int index() const { return m_index; }

    bool isValid() const override { return m_grid && m_index < m_grid->swatches().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_grid.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        // Where the swatch is, in its description: a screen reader says a focused item's
        // description after its name, but its place in the list only when asked.
        if (t == QAccessible::Description)
            return SwatchGrid::tr("%1 of %2").arg(m_index + 1).arg(m_grid->swatches().size());
        if (t != QAccessible::Name)
            return {};
        const std::optional<QColor>& color = m_grid->swatches()[m_index];
        return color ? describeColor(*color) : SwatchGrid::tr("Empty");
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect cell = m_grid->cellRect(m_index);
        return QRect(m_grid->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.selectable = true;
        s.focusable = true;
        // Selected stays with the grid's current swatch wherever the focus is; focused follows
        // the keyboard, which may rest on the first swatch while none is current.
        s.selected = m_grid->current() == m_index;
        s.focused = m_grid->hasFocus() && m_grid->focusedSwatch() == m_index;
        s.invisible = !m_grid->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid())
            m_grid->select(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<SwatchGrid> m_grid;
    int m_index;
};

} // namespace

SwatchGridAccessible::SwatchGridAccessible(SwatchGrid* grid)
    : QAccessibleWidget(grid, QAccessible::List) {}

SwatchGridAccessible::~SwatchGridAccessible() {
    for (const QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

SwatchGrid* SwatchGridAccessible::grid() const {
    return static_cast<SwatchGrid*>(widget());
}

int SwatchGridAccessible::childCount() const {
    return int(grid()->swatches().size());
}

QAccessibleInterface* SwatchGridAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    auto id = m_children.constFind(index);
    if (id == m_children.constEnd())
        id = m_children.insert(
            index, QAccessible::registerAccessibleInterface(new SwatchAccessible(grid(), index)));
    return QAccessible::accessibleInterface(*id);
}

// A swatch knows its place: a tool that walks the list asks each item for it, and a search of
// the list for each made a walk of it quadratic.
int SwatchGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* swatch = dynamic_cast<const SwatchAccessible*>(child);
    return swatch && swatch->grid() == grid() && swatch->index() < childCount() ? swatch->index()
                                                                                : -1;
}

QAccessibleInterface* SwatchGridAccessible::focusChild() const {
    return grid()->hasFocus() ? child(grid()->focusedSwatch()) : nullptr;
}

QAccessibleInterface* SwatchGridAccessible::childAt(int x, int y) const {
    const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i)
        if (grid()->cellRect(i).contains(local))
            return child(i);
    return nullptr;
}
