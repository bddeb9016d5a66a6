#include "editaccessible.h"

#include "edit.h"

#include <QFontInfo>
#include <QMenu>
#include <QTextLayout>

namespace {

// The field's text laid out as the field lays it out, and where the field last drew that
// layout (moved by the margins and by scrolling): the caret is at the middle of the cursor
// rectangle that the field gives input methods.
class FieldText {
public:
    explicit FieldText(const QLineEdit& field) : m_layout(field.text(), field.font()) {
        QTextOption option = m_layout.textOption();
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        option.setTextDirection(field.layoutDirection());
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        m_line = m_layout.createLine();
        m_layout.endLayout();
        const QRectF caret = field.inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        m_left = caret.center().x() - m_line.cursorToX(field.cursorPosition());
        m_top = caret.top();
    }

    // The characters from start to end, in the field's coordinates.
    QRect rect(int start, int end) const {
        // Edges rounded one by one, so that neighbours meet without a gap.
        const int a = qRound(m_left + m_line.cursorToX(start));
        const int b = qRound(m_left + m_line.cursorToX(end));
        return QRect(qMin(a, b), qRound(m_top), qAbs(b - a), qRound(m_line.height()));
    }

    // The character at x in the field's coordinates, or the end of the text past it.
    int offsetAt(qreal x) const {
        return m_line.xToCursor(x - m_left, QTextLine::CursorOnCharacter);
    }

private:
    QTextLayout m_layout;
    QTextLine m_line;
    qreal m_left = 0;
    qreal m_top = 0;
};

QString cssColor(const QColor& color) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

QString cssStyle(QFont::Style style) {
    switch (style) {
    case QFont::StyleItalic:
        return QStringLiteral("italic");
    case QFont::StyleOblique:
        return QStringLiteral("oblique");
    case QFont::StyleNormal:
        break;
    }
    return QStringLiteral("normal");
}

} // namespace

EditAccessible::EditAccessible(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

TEdit* EditAccessible::edit() const {
    return static_cast<TEdit*>(widget());
}

// -1 and -2 stand for the end of the text and the caret; other offsets are kept as they are.
int EditAccessible::resolved(int offset) const {
    if (offset == -1)
        return characterCount();
    if (offset == -2)
        return cursorPosition();
    return offset;
}

int EditAccessible::clamped(int offset) const {
    return qBound(0, resolved(offset), characterCount());
}

void* EditAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString EditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return edit()->text();
    QString text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Description)
        return edit()->placeholderText();
    return text;
}

void EditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State EditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.readOnly = edit()->isReadOnly();
    s.selectableText = true;
    return s;
}

void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    if (selectionIndex != 0 || !edit()->hasSelectedText()) {
        *startOffset = *endOffset = -1;
        return;
    }
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int EditAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

// The field has one selection: another one replaces it.
void EditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void EditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        edit()->deselect();
}

// The caret goes to the end offset, which may come before the start offset.
void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const int start = clamped(startOffset);
    edit()->setSelection(start, clamped(endOffset) - start);
}

int EditAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void EditAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(clamped(position));
}

QString EditAccessible::text(int startOffset, int endOffset) const {
    const int start = clamped(startOffset);
    return edit()->text().mid(start, qMax(0, clamped(endOffset) - start));
}

QString EditAccessible::textAround(int offset, QAccessible::TextBoundaryType boundaryType,
                                   TextSide side, int* startOffset, int* endOffset) const {
    const QString text = edit()->text();
    const TextSpan span = textSpan(text, resolved(offset), boundaryType, side);
    *startOffset = span.start;
    *endOffset = span.end;
    return span.start < 0 ? QString() : text.mid(span.start, span.end - span.start);
}

QString EditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return textAround(offset, boundaryType, TextSide::Before, startOffset, endOffset);
}

QString EditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const {
    return textAround(offset, boundaryType, TextSide::At, startOffset, endOffset);
}

QString EditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    return textAround(offset, boundaryType, TextSide::After, startOffset, endOffset);
}

int EditAccessible::characterCount() const {
    return int(edit()->text().size());
}

QRect EditAccessible::characterRect(int offset) const {
    offset = resolved(offset);
    if (offset < 0 || offset >= characterCount())
        return {};
    const TextSpan character =
        textSpan(edit()->text(), offset, QAccessible::CharBoundary, TextSide::At);
    const QRect r = FieldText(*edit()).rect(character.start, character.end);
    return r.translated(edit()->mapToGlobal(QPoint(0, 0)));
}

int EditAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint inField = edit()->mapFromGlobal(point);
    if (!edit()->rect().contains(inField))
        return -1;
    return qBound(0, FieldText(*edit()).offsetAt(inField.x()), characterCount());
}

// The field scrolls to show the caret: to the end first, then to the start.
void EditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    edit()->setCursorPosition(clamped(endIndex));
    edit()->setCursorPosition(clamped(startIndex));
}

QString EditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    offset = resolved(offset);
    const int length = characterCount();
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // The whole text has one format. A tool reads the text run by run, so a run must reach
    // the end of the text, also from the end offset itself.
    *startOffset = 0;
    *endOffset = length;
    const QFontInfo font(edit()->font());
    // The toolkit's bridge splits the attributes at these two characters.
    QString family = font.family();
    family.remove(QLatin1Char(':')).remove(QLatin1Char(';'));
    return QStringLiteral("font-family:\"%1\";font-size:%2pt;font-weight:%3;font-style:%4;"
                          "color:%5;background-color:%6;")
        .arg(family, QString::number(font.pointSizeF()), QString::number(font.weight()),
             cssStyle(font.style()), cssColor(edit()->palette().color(QPalette::Text)),
             cssColor(edit()->palette().color(QPalette::Base)));
}

// A tool's edit enters the field as a paste does, in place of the range.
void EditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    TEdit* field = edit();
    if (field->isReadOnly() || !field->isEnabled())
        return;
    const int start = clamped(startOffset);
    field->replaceUntyped(start, qMax(start, clamped(endOffset)), text);
}

void EditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void EditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

QMenu* EditAccessible::openMenu() const {
    for (QMenu* menu : widget()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        if (menu->isVisible())
            return menu;
    return nullptr;
}

int EditAccessible::childCount() const {
    return QAccessibleWidget::childCount() + (openMenu() ? 1 : 0);
}

QAccessibleInterface* EditAccessible::child(int index) const {
    if (index == QAccessibleWidget::childCount())
        if (QMenu* menu = openMenu())
            return QAccessible::queryAccessibleInterface(menu);
    return QAccessibleWidget::child(index);
}

int EditAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child && child->object() && child->object() == openMenu())
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}
