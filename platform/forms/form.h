#pragma once

#include "componentclass.h"
#include "formbindings.h"

#include <QWidget>

// A window built from a stored layout. Components are created by class name, stored into the
// form's fields by name and their events bound to its handlers by name; any name that does not
// resolve is a LayoutError. OnCreate runs once the whole layout is in place.
class TForm : public QWidget {
public:
    TForm();

    TNotifyEvent OnCreate;

    // Builds the form from the layout text; fileName is what errors name.
    void createFromLayout(const QString& text, const QString& fileName);
    // Reads the layout from a file or resource path first.
    void createFromLayoutFile(const QString& path);

    virtual const FormBindings& bindings() const = 0;
    virtual QString layoutPath() const = 0;

    static const ComponentClass& componentClass();

protected:
    void changeEvent(QEvent* event) override;

private:
    QPoint m_position;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    bool m_fixedSize = false;
    Qt::WindowFlags m_borderIcons;

    void applyWindowSettings();
};
