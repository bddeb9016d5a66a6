#pragma once

#include "componentclass.h"
#include "tcolor.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <optional>
#include <string>
#include <string_view>

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// A single-line field. Every character typed into it, including the control characters that
// key combinations such as Ctrl+V produce, passes OnKeyPress first; a key set to 0 is dropped.
// The control characters it lets through act as editing commands (backspace, select all, copy,
// cut, paste, undo). Text that arrives without typing (paste, middle click, drop, an assistive
// tool's edit) does not pass OnKeyPress but OnTextEnter; beyond MaxUntypedLength it is refused
// and the window's notification says so ("Paste too large, field unchanged"); one offered but
// not read (see pasteFrom) changes nothing either.
// MaxLength counts characters, not UTF-16 units, and limits what the user enters, not SetText;
// a character typed into a full field with nothing selected is refused, and the window's
// notification says why once ("Field full, select to replace") until the text or selection
// changes.
// Undo has one level, as in the edit boxes this field stands in for: it swaps the text with the
// one before the last edit, so a long session keeps no growing history.
// Assistive tools are told each edit as the change it makes (a typed character inserted, a
// deleted one removed, a pasted code in place of the selected one) and an undo as the reverse
// of the edit it undoes.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent);

    // The text as the program reads it, in UTF-32: the same characters as the toolkit's text(),
    // which stays for what counts in UTF-16 offsets (selections, replaceUntyped).
    std::u32string Text() const;
    // The one way to set the text, as the layout's Text does: case converted as CharCase says,
    // the undo forgotten; reports a change, through OnChange, only when the text differs from
    // the current one. (QLineEdit::setText, which would skip both, is hidden below.)
    void SetText(std::u32string_view text);

    TEditCharCase CharCase = ecNormal;
    int MaxLength = 0; // 0: no limit

    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;
    // Text that arrives without typing passes this first and enters as the handler leaves it.
    TTextEnterEvent OnTextEnter;
    // The context menu is about to open; the handler may add items to it.
    TContextPopupEvent OnContextPopup;
    // With a handler, the field takes colors dropped on it (or handed on to it, see dropColor)
    // and leaves what they do to the handler.
    TDropColorEvent OnDropColor;

    // Text arriving without typing that is longer than this (in UTF-16 units, up to its first
    // NUL) is refused whole, the field unchanged, and the window's notification says so. The
    // toolkit reads a paste in full before the field sees it, in seconds for tens of megabytes,
    // and gives up at a size that depends on the machine's speed; a bound of its own makes
    // "too large" the same everywhere, far above any text that is a color, and below the sizes
    // that take the toolkit tens of seconds on a loaded machine.
    static constexpr qsizetype MaxUntypedLength = qsizetype(16) << 20;

    // Enters text as a paste does: through OnTextEnter, replacing the selection, case
    // converted, cut to MaxLength; refused with a notice when longer than MaxUntypedLength.
    void insertUntyped(const QString& text);
    // The same in place of the characters from start to end (UTF-16 offsets), as an assistive
    // tool's edit: tools hear of the change only, not of the range being chosen.
    void replaceUntyped(int start, int end, const QString& text);
    // A paste from the clipboard, or from the selection (a middle click: at the cursor, nothing
    // replaced). Text offered that reads back empty (an owner that stalls, refuses or sends
    // nothing) leaves the field and its selection as they were, and the window's notification
    // says so ("Paste could not be read, field unchanged").
    void pasteFrom(QClipboard::Mode mode);
    // Whether a dropped color would be taken, and taking it.
    bool takesColors() const;
    void dropColor(TColor color);
    // The field's usual context menu, whose Paste enters text like any other paste here and
    // whose Undo is the field's own, with what OnContextPopup adds.
    QMenu* createContextMenu();
    bool CanUndo() const { return m_canUndo; }
    void Undo();

    static const ComponentClass& componentClass();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    using QLineEdit::setText;

    // The text the data holds; none, the failure said, where it offers text and none came.
    std::optional<QString> readOfferedText(const QMimeData* data);
    // An edit replaces `removed` at `position` by `inserted` (UTF-16 offsets).
    struct TextChange {
        int position = 0;
        QString removed;
        QString inserted;
    };

    template <class Change> void edit(Change change);
    // Chooses the range to edit, then edits it: tools hear of the edit, not of the choice.
    template <class Choose, class Replace> void replaceChosen(Choose choose, Replace replace);
    void keepWholeCharacters();
    void forgetToolkitHistory();
    void typeCharacter(char32_t key);
    void insertFitted(QString text);
    void replaceSelection(const QString& text);
    QString withCharCase(QString text) const;

    QPointer<QMenu> m_lastMenu; // the last context menu, kept once closed (see contextMenuEvent)
    QString m_undoText;
    TextChange m_lastChange; // the last edit, which gives m_undoText back when undone
    bool m_canUndo = false;
    bool m_toldFull = false; // since the text or selection last changed (see typeCharacter)
};
