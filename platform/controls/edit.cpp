#include "edit.h"

#include "accessibilityupdates.h"
#include "accessiblecontrols.h"
#include "announcement.h"
#include "controlproperties.h"
#include "keycharacters.h"
#include "qtcolor.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <algorithm>

namespace {

qsizetype characterCount(const QString& text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++count;
    return count;
}

// The first `count` characters, never splitting a surrogate pair.
QString leftCharacters(const QString& text, qsizetype count) {
    qsizetype units = 0;
    for (qsizetype taken = 0; units < text.size() && taken < count; ++taken)
        units += text[units].isHighSurrogate() && units + 1 < text.size() &&
                         text[units + 1].isLowSurrogate()
                     ? 2
                     : 1;
    return text.left(units);
}

// Assistive tools hear nothing while one lives: for steps that tell them of no change of the
// text, or only of one they are told of otherwise.
class QuietToTools {
public:
    QuietToTools() : m_previous(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {}
    ~QuietToTools() { QAccessible::installUpdateHandler(m_previous); }
    QuietToTools(const QuietToTools&) = delete;
    QuietToTools& operator=(const QuietToTools&) = delete;

private:
    QAccessible::UpdateHandler m_previous;
};

// While one lives, assistive tools hear nothing of one field's text, caret or selection; every
// other update (a notification, a focus) goes on as usual.
class QuietTextReports {
public:
    explicit QuietTextReports(const QObject* field) {
        s_field = field;
        s_previous = QAccessible::installUpdateHandler(&filter);
    }
    ~QuietTextReports() {
        QAccessible::installUpdateHandler(s_previous);
        s_field = nullptr;
    }
    QuietTextReports(const QuietTextReports&) = delete;
    QuietTextReports& operator=(const QuietTextReports&) = delete;

private:
    static void filter(QAccessibleEvent* event) {
        switch (event->type()) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
            if (event->object() == s_field)
                return;
            break;
        default:
            break;
        }
        // On to the handler this one stands in front of, or else to the bridge.
        if (s_previous)
            s_previous(event);
        else
            sendToBridge(event, &filter);
    }

    static inline const QObject* s_field = nullptr;
    static inline QAccessible::UpdateHandler s_previous = nullptr;
};

// Where a field's cursor and selection are, to be put back as they were.
class CursorPlace {
public:
    explicit CursorPlace(const QLineEdit& field)
        : m_cursor(field.cursorPosition()), m_start(field.selectionStart()),
          m_length(int(field.selectedText().size())) {}

    void restore(QLineEdit& field) const {
        if (m_length > 0)
            field.setSelection(m_cursor == m_start ? m_start + m_length : m_start,
                               m_cursor == m_start ? -m_length : m_length);
        else
            field.setCursorPosition(m_cursor);
    }

private:
    int m_cursor;
    int m_start;
    int m_length;
};

} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    installControlAccessibility();
    // Fields were laid out for narrower system fonts: without the toolkit's two-pixel inner
    // margin, six wide capitals (CCCCCC) still fit a 50-pixel field instead of scrolling.
    setTextMargins(-2, 0, -2, 0);
    connect(this, &QLineEdit::textChanged, this, [this] {
        m_toldFull = false;
        if (OnChange)
            OnChange(this);
    });
    connect(this, &QLineEdit::selectionChanged, this, [this] { m_toldFull = false; });
}

std::u32string TEdit::Text() const {
    return text().toStdU32String();
}

void TEdit::SetText(std::u32string_view text) {
    const QString converted = withCharCase(QString::fromUcs4(text.data(), text.size()));
    m_canUndo = false;
    if (converted != QLineEdit::text())
        setText(converted);
}

namespace {

bool splitsCharacter(const QString& text, qsizetype at) {
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() &&
           text[at].isLowSurrogate();
}

} // namespace

template <class Change> void TEdit::edit(Change change) {
    keepWholeCharacters();
    const QString before = text();
    change();
    const QString after = text();
    if (after == before)
        return;
    // Every edit here leaves the caret at the end of what it inserted, or where it removed: the
    // changed range ends there, which places it among equal characters (Backspace after the
    // first 9 of 336699 removed the 9 at 4, not at 5).
    const qsizetype caret = cursorPosition();
    qsizetype suffix = 0;
    while (suffix < qMin(before.size(), after.size() - caret) &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    qsizetype prefix = 0;
    while (prefix < qMin(before.size(), after.size()) - suffix && before[prefix] == after[prefix])
        ++prefix;
    if (splitsCharacter(before, prefix) || splitsCharacter(after, prefix))
        --prefix;
    if (splitsCharacter(before, before.size() - suffix) ||
        splitsCharacter(after, after.size() - suffix))
        --suffix;
    m_lastChange = {int(prefix), before.mid(prefix, before.size() - suffix - prefix),
                    after.mid(prefix, after.size() - suffix - prefix)};
    m_undoText = before;
    m_canUndo = true;
    forgetToolkitHistory();
}

void TEdit::keepWholeCharacters() {
    // A cursor or selection end placed between the two halves of a character (which only a
    // program, not the keyboard or mouse, can do) moves past the whole character, so that no
    // edit leaves half of one behind.
    const QString current = text();
    const auto inside = [&](int at) {
        return at > 0 && at < current.size() && current[at - 1].isHighSurrogate() &&
               current[at].isLowSurrogate();
    };
    if (hasSelectedText()) {
        const int cursor = cursorPosition();
        int start = selectionStart(), end = selectionEnd();
        if (!inside(start) && !inside(end))
            return;
        start -= inside(start) ? 1 : 0;
        end += inside(end) ? 1 : 0;
        if (cursor == selectionStart())
            setSelection(end, start - end);
        else
            setSelection(start, end - start);
    } else if (inside(cursorPosition())) {
        setCursorPosition(cursorPosition() + 1);
    }
}

void TEdit::forgetToolkitHistory() {
    // Setting the same text again clears the toolkit's undo history and reports no change; the
    // cursor and selection are put back as they were. Tools hear nothing of it: the toolkit
    // would tell them that the whole text was replaced, though nothing changed.
    const QuietToTools quiet;
    const CursorPlace place(*this);
    setText(text());
    place.restore(*this);
}

void TEdit::Undo() {
    if (!m_canUndo || isReadOnly())
        return;
    // The last edit made backwards, so that tools are told of its reverse, not of a whole new
    // text; should the text have changed since in another way, the whole of it goes back.
    QString expected = text();
    TextChange undo = m_lastChange;
    if (undo.position + undo.inserted.size() > expected.size() ||
        expected.replace(undo.position, undo.inserted.size(), undo.removed) != m_undoText)
        undo = {0, m_undoText, text()};
    m_undoText = text();
    replaceChosen([&] { setSelection(undo.position, int(undo.inserted.size())); },
                  [&] { replaceSelection(undo.removed); });
    m_lastChange = {undo.position, undo.inserted, undo.removed};
    forgetToolkitHistory();
}

// Replaces the selection, or inserts at the cursor, as one change: the toolkit's insert of
// nothing would tell tools of an empty insertion after the removal.
void TEdit::replaceSelection(const QString& text) {
    if (!text.isEmpty())
        insert(text);
    else if (hasSelectedText())
        del();
}

QString TEdit::withCharCase(QString text) const {
    if (CharCase == ecNormal)
        return text;
    // One character for one: a full case mapping could change the length past MaxLength.
    QString result;
    result.reserve(text.size());
    for (char32_t c : text.toStdU32String()) {
        const char32_t mapped = CharCase == ecUpperCase ? QChar::toUpper(c) : QChar::toLower(c);
        result += QString::fromUcs4(&mapped, 1);
    }
    return result;
}

void TEdit::insertFitted(QString text) {
    // Measured inside the edit, once the selection holds whole characters only. Cut before the
    // case is changed, one character for one, so that a long text costs only what is kept.
    edit([&] {
        if (MaxLength > 0) {
            const qsizetype kept =
                characterCount(QLineEdit::text()) - characterCount(selectedText());
            text = leftCharacters(text, qMax<qsizetype>(0, MaxLength - kept));
        }
        replaceSelection(withCharCase(text));
    });
}

void TEdit::insertUntyped(const QString& pasted) {
    // Text arrives as the system's text strings do, ending at its first NUL character.
    QString text = pasted.left(pasted.indexOf(QChar(0)));
    if (text.size() > MaxUntypedLength) {
        // Nothing on the screen would change, and nothing else would tell why.
        announce(this, QCoreApplication::translate("TEdit", "Paste too large, field unchanged"));
        return;
    }
    if (OnTextEnter)
        OnTextEnter(this, text);
    insertFitted(std::move(text));
}

void TEdit::replaceUntyped(int start, int end, const QString& text) {
    replaceChosen([&] { setSelection(start, end - start); }, [&] { insertUntyped(text); });
}

template <class Choose, class Replace> void TEdit::replaceChosen(Choose choose, Replace replace) {
    const CursorPlace heard(*this);
    const int heardCursor = cursorPosition();
    {
        const QuietToTools quiet;
        choose();
    }
    const int chosen = cursorPosition();
    const QString before = QLineEdit::text();
    replace();
    if (QLineEdit::text() == before) {
        // Nothing changed: the cursor and selection stay where tools last heard they were.
        const QuietToTools quiet;
        heard.restore(*this);
        return;
    }
    // The toolkit tells of a caret that moved from where the choice put it; one that ended
    // there has still moved from where tools last heard it was.
    if (cursorPosition() == chosen && chosen != heardCursor && !hasSelectedText()) {
        QAccessibleTextCursorEvent moved(this, chosen);
        QAccessible::updateAccessibility(&moved);
    }
}

namespace {

// Whether the data offers text in any of the forms a text is read from.
bool offersText(const QMimeData& data) {
    const QStringList formats = data.formats();
    return std::any_of(formats.cbegin(), formats.cend(), [](const QString& format) {
        return format == QLatin1String("text/plain") ||
               format.startsWith(QLatin1String("text/plain;"));
    });
}

} // namespace

std::optional<QString> TEdit::readOfferedText(const QMimeData* data) {
    const QString text = data ? data->text() : QString();
    // Qt's X11 clipboard hands back no text, and says nothing, when the owner does not send
    // what it offered in time; read as a text, that would delete the selection it replaced.
    if (text.isEmpty() && data && offersText(*data)) {
        announce(this,
                 QCoreApplication::translate("TEdit", "Paste could not be read, field unchanged"));
        return std::nullopt;
    }
    return text;
}

void TEdit::pasteFrom(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    const std::optional<QString> text =
        readOfferedText(QGuiApplication::clipboard()->mimeData(mode));
    if (!text)
        return;
    // A middle click inserts at the cursor: the selection stays in the text.
    if (mode == QClipboard::Selection)
        deselect();
    if (!text->isEmpty() || hasSelectedText())
        insertUntyped(*text);
}

void TEdit::typeCharacter(char32_t key) {
    if (OnKeyPress)
        OnKeyPress(this, key);
    switch (key) {
    case 0:
        return;
    case U'\b':
        edit([this] { backspace(); });
        return;
    case 0x01:
        selectAll();
        return;
    case 0x03:
        copy();
        return;
    case 0x16:
        pasteFrom(QClipboard::Clipboard);
        return;
    case 0x18:
        edit([this] { cut(); });
        return;
    case 0x1A:
        Undo();
        return;
    case 0x7F:
        edit([this] {
            replaceChosen([this] { cursorWordBackward(true); },
                          [this] {
                              if (hasSelectedText())
                                  del();
                          });
        });
        return;
    default:
        break;
    }
    // Other control characters edit nothing in a single-line field.
    if (key < 0x20 || (key >= 0x80 && key < 0xA0) || key > 0x10FFFF || isReadOnly())
        return;
    if (MaxLength > 0 && !hasSelectedText() && characterCount(text()) >= MaxLength) {
        // A screen reader echoes the key, and nothing else would tell why nothing came of it;
        // told once until the text or the selection changes, not at every key refused.
        if (!m_toldFull)
            announce(this, QCoreApplication::translate("TEdit", "Field full, select to replace"));
        m_toldFull = true;
        return;
    }
    insertFitted(QString::fromUcs4(&key, 1));
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const std::u32string characters = typedCharacters(*event);
    if (!characters.empty()) {
        for (char32_t c : characters)
            typeCharacter(c);
        event->accept();
        return;
    }
    // The toolkit opens the context menu for the Menu key only; Shift+F10 is the other key
    // for it that desktops and screen reader users rely on.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint at = cursorRect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
        contextMenuEvent(&menuEvent);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    // Alt+Backspace undoes on every desktop, as in the edit boxes this field stands in for; the
    // toolkit binds it on Windows only.
    const bool altBackspace =
        event->key() == Qt::Key_Backspace && event->modifiers() == Qt::AltModifier;
    if (altBackspace || event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        Undo();
        event->accept();
        return;
    }
    // A key that types nothing: the field moves, selects or deletes as usual, but it never sees
    // any text that the key event carries.
    QKeyEvent textless(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                       event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                       event->isAutoRepeat(), ushort(event->count()), event->device());
    edit([&] { QLineEdit::keyPressEvent(&textless); });
    event->setAccepted(textless.isAccepted());
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Committed text is typed text: each character passes the filter. The preedit text is only
    // shown, so the field handles it as usual.
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preedit);
    for (char32_t c : event->commitString().toStdU32String())
        typeCharacter(c);
    event->accept();
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

bool TEdit::takesColors() const {
    return OnDropColor && !isReadOnly();
}

void TEdit::dropColor(TColor color) {
    if (takesColors())
        OnDropColor(this, color);
}

void TEdit::dragEnterEvent(QDragEnterEvent* event) {
    // The toolkit's field takes only text; a color dragged from another program may come alone.
    if (takesColors() && colorInMimeData(*event->mimeData()))
        event->acceptProposedAction();
    else
        QLineEdit::dragEnterEvent(event);
}

void TEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (takesColors() && colorInMimeData(*event->mimeData()))
        event->acceptProposedAction();
    else
        QLineEdit::dragMoveEvent(event);
}

void TEdit::dropEvent(QDropEvent* event) {
    if (const std::optional<TColor> color = colorInMimeData(*event->mimeData());
        takesColors() && color) {
        dropColor(*color);
        event->acceptProposedAction();
        setFocus(Qt::MouseFocusReason);
        return;
    }
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // Read before the cursor moves to the drop: a drop that cannot be read leaves the selection.
    const std::optional<QString> text = readOfferedText(event->mimeData());
    if (!text) {
        event->ignore();
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insertUntyped(*text);
    event->acceptProposedAction();
    setFocus(Qt::MouseFocusReason);
}

namespace {

// Names the toolkit's menu actions as later toolkit versions name them, so that they are found
// by name, not by their text. Qt 6.4's field names none; its texts are those of QLineEdit::tr.
void nameStandardActions(QMenu& menu) {
    const std::pair<const char*, const char*> names[] = {
        {"&Undo", "edit-undo"},      {"&Redo", "edit-redo"},   {"Cu&t", "edit-cut"},
        {"&Copy", "edit-copy"},      {"&Paste", "edit-paste"}, {"Delete", "edit-delete"},
        {"Select All", "select-all"}};
    for (QAction* action : menu.actions()) {
        if (!action->objectName().isEmpty())
            continue;
        const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        for (const auto& [source, name] : names)
            if (text == QLineEdit::tr(source))
                action->setObjectName(QLatin1String(name));
    }
}

} // namespace

QMenu* TEdit::createContextMenu() {
    QMenu* menu = createStandardContextMenu();
    nameStandardActions(*menu);
    const auto reconnect = [this, menu](const char* name, auto slot) {
        if (QAction* action = menu->findChild<QAction*>(QLatin1String(name))) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, slot);
        }
    };
    // A command of this menu edits the field just after the menu has closed and given the field
    // its focus back, which has a screen reader read the field as it is then, whole: told as an
    // edit as well, the new text would be said twice.
    reconnect("edit-paste", [this] {
        const QuietTextReports quiet(this);
        pasteFrom(QClipboard::Clipboard);
    });
    reconnect("edit-cut", [this] {
        const QuietTextReports quiet(this);
        edit([this] { cut(); });
    });
    reconnect("edit-delete", [this] {
        const QuietTextReports quiet(this);
        edit([this] { del(); });
    });
    reconnect("edit-undo", [this] {
        const QuietTextReports quiet(this);
        Undo();
    });
    if (QAction* undo = menu->findChild<QAction*>(QStringLiteral("edit-undo")))
        undo->setEnabled(m_canUndo && !isReadOnly());
    if (QAction* redo = menu->findChild<QAction*>(QStringLiteral("edit-redo")))
        redo->setVisible(false);
    // The toolkit's shortcuts are characters here, which the field may drop: show none.
    for (QAction* action : menu->actions())
        action->setText(action->text().section(QLatin1Char('\t'), 0, 0));
    if (OnContextPopup)
        OnContextPopup(this, *menu);
    return menu;
}

namespace {

// Tells assistive tools that the keyboard is on the menu's current item.
void tellCurrentItem(QMenu& menu) {
    QAction* current = menu.activeAction();
    if (!current || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(&menu, QAccessible::Focus);
    focus.setChild(int(menu.actions().indexOf(current)));
    QAccessible::updateAccessibility(&focus);
}

} // namespace

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    // A closed menu and its submenus stay until the next one opens, not deleted as they close: a
    // screen reader asks about the item it leaves once the focus is back in the field, as it
    // works out what to say of the field, and a deleted item had it say the window's name before
    // the field, or, after an item of a submenu, nothing at all.
    if (m_lastMenu)
        m_lastMenu->deleteLater();
    QMenu* menu = createContextMenu();
    m_lastMenu = menu;
    // Leaving a submenu (Left, Escape) puts the keyboard back on the item that opened it, which
    // the toolkit does not tell assistive tools: a screen reader would say nothing.
    for (QAction* action : menu->actions())
        if (QMenu* submenu = action->menu())
            connect(submenu, &QMenu::aboutToHide, menu, [menu] {
                QTimer::singleShot(0, menu, [menu] {
                    if (menu->isVisible())
                        tellCurrentItem(*menu);
                });
            });
    menu->popup(event->globalPos());
    // Opened from the keyboard (the Menu key, Shift+F10), the menu starts on its first item, as
    // keyboard menus do: the item has focus, so a screen reader says where the user is.
    // Once shown: showing it settles its current item by the pointer. The menu moves there as
    // its Down key does, which, unlike setActiveAction, opens no submenu by itself.
    if (event->reason() == QContextMenuEvent::Keyboard)
        QTimer::singleShot(0, menu, [menu] {
            if (menu->activeAction())
                return;
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &down);
        });
}

const ComponentClass& TEdit::componentClass() {
    static const ComponentClass cls = [] {
        ComponentClass c{QStringLiteral("TEdit"),
                         [](QWidget* parent) { return new TEdit(parent); }};
        addControlProperties(c);
        c.property<TEdit>("Text", [](TEdit& e, const ValueReader& v) {
            e.SetText(v.toString().toStdU32String());
        });
        c.property<TEdit>("CharCase", [](TEdit& e, const ValueReader& v) {
            e.CharCase = v.toEnum<TEditCharCase>({{"ecNormal", ecNormal},
                                                  {"ecUpperCase", ecUpperCase},
                                                  {"ecLowerCase", ecLowerCase}});
            e.SetText(e.Text());
        });
        c.property<TEdit>("MaxLength", [](TEdit& e, const ValueReader& v) {
            e.MaxLength = v.toInt();
            if (e.MaxLength < 0)
                v.fail(QStringLiteral("MaxLength cannot be negative"));
        });
        c.event("OnChange", &TEdit::OnChange);
        c.event("OnKeyPress", &TEdit::OnKeyPress);
        c.event("OnTextEnter", &TEdit::OnTextEnter);
        c.event("OnContextPopup", &TEdit::OnContextPopup);
        c.event("OnDropColor", &TEdit::OnDropColor);
        return c;
    }();
    return cls;
}
