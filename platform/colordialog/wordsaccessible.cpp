#include "wordsaccessible.h"

void* WordsAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void WordsAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString WordsAccessible::text(int startOffset, int endOffset) const {
    return inWords().mid(startOffset, endOffset - startOffset);
}

// The characters share the widget's width evenly: what a review of the screen needs is where
// the text is, the widget, not where each letter would be.
QRect WordsAccessible::characterRect(int offset) const {
    const int count = characterCount();
    if (offset < 0 || offset >= count)
        return {};
    const QRect whole = rect();
    const int left = whole.left() + offset * whole.width() / count;
    const int right = whole.left() + (offset + 1) * whole.width() / count;
    return {left, whole.top(), qMax(1, right - left), whole.height()};
}

int WordsAccessible::offsetAtPoint(const QPoint& point) const {
    const QRect whole = rect();
    if (!whole.contains(point) || whole.width() <= 0)
        return -1;
    return qMin(characterCount() - 1,
                (point.x() - whole.left()) * characterCount() / whole.width());
}

QString WordsAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
