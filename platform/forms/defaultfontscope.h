#pragma once

#include <QFont>
#include <QGuiApplication>

// Makes a font the application's default while it lives. A QLineEdit as it is built lays its
// text out in the default font before taking its own: building a window's controls under the
// window's font spares loading a font it never shows. QGuiApplication's setter, unlike
// QApplication's, leaves the widget classes' own fonts alone and sends no events.
class DefaultFontScope {
public:
    explicit DefaultFontScope(const QFont& font) : m_saved(QGuiApplication::font()) {
        QGuiApplication::setFont(font);
    }
    ~DefaultFontScope() { QGuiApplication::setFont(m_saved); }
    DefaultFontScope(const DefaultFontScope&) = delete;
    DefaultFontScope& operator=(const DefaultFontScope&) = delete;

private:
    QFont m_saved;
};
