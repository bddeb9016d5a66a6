#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// A control's context menu and its submenus to assistive tools, in the control's branch of the
// tree: Qt 6.4 reads a popup menu as a child of the application, so a screen reader coming back
// from an item to the control found no ancestor in common but the application and said the
// window's name before the control. Here the menu's parent is the control that opened it, a
// submenu's the item that opens it, and an item that opens a submenu says so in its
// description ("Submenu, Right opens it"), which Qt's leaves empty. Other menus stay Qt's.
// For installControlAccessibility.
QAccessibleInterface* contextMenuAccessible(const QString& className, QObject* object);
