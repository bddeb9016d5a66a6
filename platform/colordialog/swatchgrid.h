#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <optional>

// A grid of colour swatches; an unset swatch is drawn empty. Clicking a swatch or moving onto it
// with the arrow keys selects it and reports its colour (an empty swatch reports none).
class SwatchGrid : public QWidget {
    Q_OBJECT

public:
    SwatchGrid(int rows, int columns, QWidget* parent);

    void setSwatches(const QList<std::optional<QColor>>& swatches);
    const QList<std::optional<QColor>>& swatches() const { return m_swatches; }
    int current() const { return m_current; }
    void setCurrent(int index);
    // Selects a swatch as a click on it does, reporting its colour.
    void select(int index);
    QRect cellRect(int index) const;

    QSize sizeHint() const override;

signals:
    void picked(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_rows;
    int m_columns;
    int m_current = -1;
    QList<std::optional<QColor>> m_swatches;
};
