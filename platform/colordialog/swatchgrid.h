#pragma once

#include <QAccessible>
#include <QColor>
#include <QList>
#include <QWidget>

#include <optional>

// A grid of colour swatches; an unset swatch is drawn empty. Clicking a swatch or moving onto it
// with the arrow keys, or with Home and End to the first and last swatch, selects it and reports
// its colour (an empty swatch reports none). While
// the grid has the keyboard focus, assistive tools see the focus on one swatch: the current
// one, or the first while there is none, where the arrow keys start from.
class SwatchGrid : public QWidget {
    Q_OBJECT

public:
    SwatchGrid(int rows, int columns, QWidget* parent);

    void setSwatches(const QList<std::optional<QColor>>& swatches);
    const QList<std::optional<QColor>>& swatches() const { return m_swatches; }
    int current() const { return m_current; }
    void setCurrent(int index);
    // The swatch the keyboard is on: the current one, or the first while none is.
    int focusedSwatch() const;
    // Selects a swatch as a click on it does, reporting its colour.
    void select(int index);
    QRect cellRect(int index) const;

    QSize sizeHint() const override;

signals:
    void picked(const QColor& color);
    // The user selected this swatch, empty or not.
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void tellSwatch(int index, QAccessible::Event type);
    void tellFocusedSwatch();

    int m_rows;
    int m_columns;
    int m_current = -1;
    QList<std::optional<QColor>> m_swatches;
};
