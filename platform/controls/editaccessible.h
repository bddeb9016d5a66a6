#pragma once

#include "textboundaries.h"

#include <QAccessibleWidget>

class TEdit;

// A one-line field to assistive tools: editable text, as Qt's own line edit describes it, but
// with word and line queries that return at the end of the text (Qt's loop forever there) and
// one run of text attributes over the whole text (Qt's are empty, and a screen reader then
// drops the last character). Edits from a tool enter the field as a paste does, so the field's
// case, length limit and change handler apply. The field itself reports its text, caret and
// selection changes to tools, as every line edit does.
// Offsets count UTF-16 units; -1 stands for the end of the text and -2 for the caret, as in
// Qt's line edit.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(TEdit* edit);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    // The field's context menu, while it is open, is the field's last child, as the menu reads
    // the field as its parent (menuaccessible.h); Qt lists a popup nowhere.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    TEdit* edit() const;
    class QMenu* openMenu() const;
    int resolved(int offset) const;
    int clamped(int offset) const;
    QString textAround(int offset, QAccessible::TextBoundaryType boundaryType, TextSide side,
                       int* startOffset, int* endOffset) const;
};
