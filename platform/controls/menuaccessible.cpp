/*
 * Gives a control's context menu and its submenus accessible interfaces that sit under the
 * control. contextMenuAccessible answers Qt's query for a QMenu or QAction only when the chain of
 * menus above it reaches a TEdit. MenuAccessible lists the menu's actions as children and names
 * the control or the opening item as its parent. MenuItemAccessible describes one action, with its
 * submenu as its one child. Both look up the showing menu on each call instead of storing it, so
 * an item whose menu no longer shows it becomes invalid.
 */
#include "menuaccessible.h"

#include "edit.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace {

// Whether the menu is a control's context menu or one of its submenus.
bool isContextMenu(const QMenu* menu) {
    // Walks up through menus only: the first ancestor that is not a menu decides, so a menu owned
    // by any other widget, or one with no parent, is not a context menu.
    for (const QWidget* w = menu; w; w = w->parentWidget()) {
        if (dynamic_cast<const TEdit*>(w))
            return true;
        if (!qobject_cast<const QMenu*>(w))
            return false;
    }
    return false;
}

// The context menu (or submenu) that shows the action as one of its items.
QMenu* menuShowing(const QAction* action) {
    // An action can sit in several menus; the first context menu among them is used, and an action
    // shown only in other menus gives null.
    for (QObject* object : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(object); menu && isContextMenu(menu))
            return menu;
    return nullptr;
}

QString withoutMnemonic(QString text) {
    // Drops any shortcut after a tab, then removes each '&'; removing at i and then stepping past
    // the next character keeps one of a doubled pair, so "Save && &Quit" reads "Save & Quit".
    text = text.section(QLatin1Char('\t'), 0, 0);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('&'))
            text.remove(i, 1);
    return text;
}

class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    QAccessibleInterface* parent() const override {
        // A submenu hangs under the item that opens it; a menu under the control.
        if (menuShowing(menu()->menuAction()))
            return QAccessible::queryAccessibleInterface(menu()->menuAction());
        // For a top-level context menu this is the widget that owns it, so the tree leads back to
        // the control.
        return QAccessible::queryAccessibleInterface(menu()->parentWidget());
    }
    // Separators count as children too, so child indexes match menu()->actions() one to one.
    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> actions = menu()->actions();
        return index >= 0 && index < actions.size()
                   ? QAccessible::queryAccessibleInterface(actions[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A child that is not one of this menu's actions gives -1, as indexOf does.
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction*>(child->object()))) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Tools pass screen coordinates, and actionAt takes the menu's own.
        QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // The highlighted item, if any, is the focus.
        QAction* active = menu()->activeAction();
        return active ? QAccessible::queryAccessibleInterface(active) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? withoutMnemonic(menu()->title())
                                      : QAccessibleWidget::text(t);
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
};

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemAccessible(QAction* action) : m_action(action) {}

    // An item is valid only while its action lives and some context menu shows it, so a tool must
    // drop it once the menu lets it go.
    bool isValid() const override { return m_action && menuShowing(m_action); }
    QObject* object() const override { return m_action; }
    QWindow* window() const override {
        QMenu* menu = menuShowing(m_action);
        return menu ? menu->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menuShowing(m_action));
    }
    // An item that opens a submenu has that menu as its one child, which matches
    // MenuAccessible::parent naming the item.
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && m_action->menu()
                   ? QAccessible::queryAccessibleInterface(m_action->menu())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return withoutMnemonic(m_action->text());
        case QAccessible::Description:
            return m_action->menu()
                       ? QCoreApplication::translate("TEdit", "Submenu, Right opens it")
                       : QString();
        default:
            return QString();
        }
    }
    // The name comes from the action, so tools cannot rename an item.
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QMenu* menu = menuShowing(m_action);
        if (!menu)
            return QRect();
        // actionGeometry is in the menu's coordinates, and tools expect screen ones.
        const QRect geometry = menu->actionGeometry(m_action);
        return QRect(menu->mapToGlobal(geometry.topLeft()), geometry.size());
    }
    QAccessible::Role role() const override {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenu* menu = menuShowing(m_action);
        // Hidden when the menu has closed or gone, or when the action itself is hidden.
        s.invisible = !menu || !menu->isVisible() || !m_action->isVisible();
        s.focused = menu && menu->activeAction() == m_action;
        // A separator counts as disabled, in step with actionNames, which offers it no action.
        s.disabled = m_action->isSeparator() || !m_action->isEnabled();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override {
        if (m_action->isSeparator() || !m_action->isEnabled())
            return {};
        // One action per item: an item with a submenu offers to show it, and any other offers to
        // press it.
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        QMenu* menu = menuShowing(m_action);
        // A request from a menu that has closed, or for an action the item does not offer, does
        // nothing.
        if (!menu || !actionNames().contains(name))
            return;
        if (m_action->menu())
            menu->setActiveAction(m_action);
        else
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> m_action;
};

} // namespace

QAccessibleInterface* contextMenuAccessible(const QString&, QObject* object) {
    // Returning null for anything else lets other factories and Qt's own interfaces answer.
    if (auto* menu = qobject_cast<QMenu*>(object); menu && isContextMenu(menu))
        return new MenuAccessible(menu);
    if (auto* action = qobject_cast<QAction*>(object); action && menuShowing(action))
        return new MenuItemAccessible(action);
    return nullptr;
}
