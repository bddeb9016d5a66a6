#include "swatchgrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kCell = 22; // a 16-pixel swatch and its border and gap
constexpr int kSwatch = 16;
} // namespace

SwatchGrid::SwatchGrid(int rows, int columns, QWidget* parent)
    : QWidget(parent), m_rows(rows), m_columns(columns), m_swatches(rows * columns) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SwatchGrid::sizeHint() const {
    return {m_columns * kCell, m_rows * kCell};
}

void SwatchGrid::setSwatches(const QList<std::optional<QColor>>& swatches) {
    const QList<std::optional<QColor>> before = m_swatches;
    m_swatches = swatches;
    m_swatches.resize(m_rows * m_columns);
    update();
    // A swatch is named by its colour: assistive tools hear of each one that changed.
    if (QAccessible::isActive())
        for (int i = 0; i < m_swatches.size(); ++i)
            if (m_swatches[i] != before.value(i))
                tellSwatch(i, QAccessible::NameChanged);
}

void SwatchGrid::setCurrent(int index) {
    index = index >= 0 && index < m_swatches.size() ? index : -1;
    if (index == m_current)
        return;
    const int before = m_current;
    m_current = index;
    update();
    // Assistive tools follow the selected swatch, and the focus with it while the grid has it.
    if (QAccessible::isActive()) {
        if (before >= 0)
            tellSwatch(before, QAccessible::Selection);
        if (m_current >= 0)
            tellSwatch(m_current, QAccessible::Selection);
        tellFocusedSwatch();
    }
}

int SwatchGrid::focusedSwatch() const {
    return m_swatches.isEmpty() ? -1 : qMax(m_current, 0);
}

void SwatchGrid::tellSwatch(int index, QAccessible::Event type) {
    QAccessibleEvent event(this, type);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void SwatchGrid::tellFocusedSwatch() {
    if (QAccessible::isActive() && hasFocus() && focusedSwatch() >= 0)
        tellSwatch(focusedSwatch(), QAccessible::Focus);
}

QRect SwatchGrid::cellRect(int index) const {
    return {index % m_columns * kCell, index / m_columns * kCell, kCell, kCell};
}

void SwatchGrid::select(int index) {
    setCurrent(index);
    if (m_current >= 0)
        emit chosen(m_current);
    if (m_current >= 0 && m_swatches[m_current])
        emit picked(*m_swatches[m_current]);
}

void SwatchGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int inset = (kCell - kSwatch) / 2;
    for (int i = 0; i < m_swatches.size(); ++i) {
        const QRect swatch = cellRect(i).adjusted(inset, inset, -inset, -inset);
        if (i == m_current) {
            painter.setPen(
                QPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::WindowText), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cellRect(i).adjusted(1, 1, -1, -1));
        }
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(m_swatches[i] ? QBrush(*m_swatches[i]) : palette().brush(QPalette::Base));
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    }
}

void SwatchGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int column = at.x() / kCell, row = at.y() / kCell;
    if (event->button() == Qt::LeftButton && column < m_columns && row < m_rows)
        select(row * m_columns + column);
}

void SwatchGrid::keyPressEvent(QKeyEvent* event) {
    const int index = focusedSwatch();
    int row = index / m_columns, column = index % m_columns;
    switch (event->key()) {
    case Qt::Key_Left:
        column = (column + m_columns - 1) % m_columns;
        break;
    case Qt::Key_Right:
        column = (column + 1) % m_columns;
        break;
    case Qt::Key_Up:
        row = (row + m_rows - 1) % m_rows;
        break;
    case Qt::Key_Down:
        row = (row + 1) % m_rows;
        break;
    // The grid is a list to assistive tools: Home and End go to its first and last swatch, and
    // so do Ctrl+Home and Ctrl+End, which go there in a grid.
    case Qt::Key_Home:
        row = column = 0;
        break;
    case Qt::Key_End:
        row = m_rows - 1;
        column = m_columns - 1;
        break;
    case Qt::Key_Space:
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    select(row * m_columns + column);
}

void SwatchGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // Qt tells assistive tools that the grid has the focus once this event is handled; the
    // swatch's focus comes after that, so that a screen reader lands on the swatch and says it
    // with its place in the grid, not only "list".
    QMetaObject::invokeMethod(this, &SwatchGrid::tellFocusedSwatch, Qt::QueuedConnection);
}

void SwatchGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
