// What the code field tells assistive tools of each edit: the change it made, and only that
// (a typed 9 inserted at its offset, the 9 that Backspace removed, a pasted code in place of
// the selected one), whatever made it: keys, paste, drop, a tool's edit, undo or the program.
// Qt sends accessibility events only where a tool listens: offscreen the rows check the text
// alone, and tests/e2e/accessible-events.sh runs them again where the events are sent too.
#include "windowfixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

namespace {

// Each text event of the field, in a line: "insert 5 +1 9", "remove 4 -2 FF",
// "update 0 -6 FFFFFF +6 336699", "selection 0 6" (-1 -1: none), "caret 6".
QObject* watchedField = nullptr;
// Function-local static list that recordTextEvent appends to and the test body clears before each
// checked step, so it holds only the lines of that one step, in the order the field sent them.
QStringList& heard() {
    static QStringList events;
    return events;
}

// Installed as the QAccessible update handler only while the checked step runs. It does not pass
// events on to the handler it replaced. Events from any object other than watchedField, such as
// the context menu or the window, leave no line.
void recordTextEvent(QAccessibleEvent* event) {
    // watchedField is Edit1 of the current row's window between init and cleanup, and null outside
    // them, so nothing is recorded between rows.
    if (event->object() != watchedField)
        return;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        // The event's type decides its subclass, so each case casts to the class that matches its
        // own case label.
        const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        // A typed 9 at the end of "33669" gives "insert 5 +1 9": the offset, the inserted length
        // with a plus sign, then the text.
        heard() << QStringLiteral("insert %1 +%2 %3")
                       .arg(e->changePosition())
                       .arg(e->textInserted().size())
                       .arg(e->textInserted());
        break;
    }
    case QAccessible::TextRemoved: {
        const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        heard() << QStringLiteral("remove %1 -%2 %3")
                       .arg(e->changePosition())
                       .arg(e->textRemoved().size())
                       .arg(e->textRemoved());
        break;
    }
    case QAccessible::TextUpdated: {
        const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        // SetText of "336699" over "FFFFFF" gives "update 0 -6 FFFFFF +6 336699": the removed part
        // and then the inserted part in one line.
        heard() << QStringLiteral("update %1 -%2 %3 +%4 %5")
                       .arg(e->changePosition())
                       .arg(e->textRemoved().size())
                       .arg(e->textRemoved())
                       .arg(e->textInserted().size())
                       .arg(e->textInserted());
        break;
    }
    case QAccessible::TextSelectionChanged: {
        const auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
        heard()
            << QStringLiteral("selection %1 %2").arg(e->selectionStart()).arg(e->selectionEnd());
        break;
    }
    case QAccessible::TextCaretMoved:
        heard() << QStringLiteral("caret %1")
                       .arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
        break;
    // Any other type, focus included, adds nothing, which is why the menu rows expect an empty
    // list.
    default:
        break;
    }
}

} // namespace

class tst_fieldevents : public QObject {
    Q_OBJECT

private slots:
    // With TESSARO_ACCESSIBILITY_EVENTS set, this waits within waitLimit(30000) for accessibility
    // to become active, so the told lists are checked. Without it, accessibility may stay inactive
    // and the rows then compare only the resulting text.
    void initTestCase() {
        if (qEnvironmentVariableIsSet("TESSARO_ACCESSIBILITY_EVENTS"))
            QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), waitLimit(30000));
    }
    // Each row gets a fresh window, so undo history, selection and focus do not carry over from
    // one row to the next.
    void init() {
        window.create();
        watchedField = window.form->Edit1;
    }
    // watchedField is cleared before the window is destroyed, so a new object that happens to
    // reuse the field's address cannot match it.
    void cleanup() {
        watchedField = nullptr;
        window.destroy();
    }

    void eachEditIsToldAsTheChangeItMade_data();
    void eachEditIsToldAsTheChangeItMade();

private:
    // Runs one step string on Edit1. A failure inside it only returns from perform, so callers
    // check QTest::currentTestFailed afterwards.
    void perform(const QString& step);

    MainWindowFixture window;
};

// A step: "type:<text>", "key:<sequence>", "unfiltered:<sequence>" (the key with no key
// filter), "menu:<action name>", "middle:<selection>" and "drop:<text>" (at the end),
// "dropcolor:<color>", "replace:<start>:<end>:<text>" (a tool's edit; insert and delete are
// replace), "set:<text>" (the program's SetText), "undo:" (the field's own undo).
void tst_fieldevents::perform(const QString& step) {
    TEdit* field = window.form->Edit1;
    // section(':', 1) keeps everything after the first colon: "replace:2:4:00" gives the kind
    // "replace" and the argument "2:4:00", and "undo:" gives an empty argument.
    const QString kind = step.section(QLatin1Char(':'), 0, 0);
    const QString argument = step.section(QLatin1Char(':'), 1);
    // The interface is fetched for every step, but only the replace branch uses it.
    QAccessibleEditableTextInterface* tool =
        QAccessible::queryAccessibleInterface(field)->editableTextInterface();
    if (kind == QLatin1String("type")) {
        QTest::keyClicks(field, argument);
    } else if (kind == QLatin1String("key")) {
        // Only the first key of the sequence is used. "Ctrl+Backspace" becomes Backspace with the
        // Control modifier.
        const QKeyCombination key = QKeySequence::fromString(argument)[0];
        QTest::keyClick(field, key.key(), key.keyboardModifiers());
    } else if (kind == QLatin1String("unfiltered")) {
        // The key as the field itself takes it, with no key filter of the program's.
        const TKeyPressEvent filter = field->OnKeyPress;
        // The program's filter is saved and put back around the nested key step, so only this one
        // step bypasses it.
        field->OnKeyPress = nullptr;
        perform(QStringLiteral("key:") + argument);
        field->OnKeyPress = filter;
    } else if (kind == QLatin1String("undo")) {
        // As the field's undo keys undo (which keys those are depends on the desktop).
        field->Undo();
    } else if (kind == QLatin1String("menu")) {
        // The menu is owned here and deleted when the branch ends. Its actions are found by object
        // name, such as "edit-cut".
        std::unique_ptr<QMenu> menu(field->createContextMenu());
        QAction* action = menu->findChild<QAction*>(argument);
        QVERIFY2(action, qPrintable(argument));
        action->trigger();
    } else if (kind == QLatin1String("middle")) {
        // The text goes on the selection clipboard and is pasted by a click at the right edge.
        // "middle:00" on "FFFF" therefore gives "FFFF00".
        QGuiApplication::clipboard()->setText(argument, QClipboard::Selection);
        QTest::mouseClick(field, Qt::MiddleButton, {},
                          QPoint(field->width() - 1, field->height() / 2));
    } else if (kind == QLatin1String("drop")) {
        // Enter is sent before drop, as in a real drag. The drop row expects "caret 4" at the end
        // before the insert, even though the cursor started at 0.
        QMimeData data;
        data.setText(argument);
        const QPointF end(field->width() - 1, field->height() / 2);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &drop);
    } else if (kind == QLatin1String("dropcolor")) {
        QMimeData data;
        // The color is dropped near the left edge, yet the row expects the field's whole code
        // replaced, not text inserted at that point.
        data.setColorData(QColor(argument));
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &enter);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &drop);
    } else if (kind == QLatin1String("replace")) {
        // split keeps empty parts, so "4:6:" gives a third, empty part and becomes deleteText(4,
        // 6). "2:2:0000" becomes insertText because start equals end.
        const QStringList parts = argument.split(QLatin1Char(':'));
        const int start = parts[0].toInt();
        const int end = parts[1].toInt();
        if (start == end)
            tool->insertText(start, parts[2]);
        else if (parts[2].isEmpty())
            tool->deleteText(start, end);
        else
            tool->replaceText(start, end, parts[2]);
    } else if (kind == QLatin1String("set")) {
        // SetText takes UTF-32 text, hence the conversion.
        field->SetText(argument.toStdU32String());
    } else {
        // An unknown kind fails the row, and the body then stops at its failure check.
        QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }
}

// In each row, the text, selection and clipboard are set up first. The before steps then run
// unrecorded, and only the step is recorded, compared against after and told.
void tst_fieldevents::eachEditIsToldAsTheChangeItMade_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor"); // where the selection starts; the cursor is at its end
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("before"); // steps whose events are not checked
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("told");

    const QStringList none;
    // A typed character over a selection is told as a removal followed by an insertion, never as
    // one update.
    QTest::newRow("typing over the selection")
        << "FFFFFF" << 0 << 6 << "" << none << "type:3"
        << "3" << QStringList{"remove 0 -6 FFFFFF", "insert 0 +1 3", "selection -1 -1", "caret 1"};
    QTest::newRow("typing at the end") << "33669" << 5 << 5 << "" << none << "type:9"
                                       << "336699" << QStringList{"insert 5 +1 9", "caret 6"};
    QTest::newRow("Backspace at the end") << "336699" << 6 << 6 << "" << none << "key:Backspace"
                                          << "33669" << QStringList{"remove 5 -1 9", "caret 5"};
    // The cursor sits between the two 9s, and Backspace removes the one at offset 4. Comparing old
    // and new text could not tell these two 9s apart, so this row checks that the offset comes
    // from the edit itself.
    QTest::newRow("Backspace between two equal characters")
        << "336699" << 5 << 5 << "" << none << "key:Backspace"
        << "33669" << QStringList{"remove 4 -1 9", "caret 4"};
    QTest::newRow("Backspace over the selection")
        << "336699" << 2 << 4 << "" << none << "key:Backspace"
        << "3399" << QStringList{"remove 2 -2 66", "selection -1 -1", "caret 2"};
    // The caret stays at 0, so no caret line follows.
    QTest::newRow("Delete") << "336699" << 0 << 0 << "" << none << "key:Delete"
                            << "36699" << QStringList{"remove 0 -1 3"};
    // The code's key filter drops the character Ctrl+Backspace types.
    QTest::newRow("Ctrl+Backspace, a word delete the field drops")
        << "336699" << 6 << 6 << "" << none << "key:Ctrl+Backspace"
        << "336699" << QStringList{};
    // "336699" is one word, so the word delete removes all six characters from offset 0.
    QTest::newRow("Ctrl+Backspace, a word delete, with no key filter")
        << "336699" << 6 << 6 << "" << none << "unfiltered:Ctrl+Backspace"
        << "" << QStringList{"remove 0 -6 336699", "selection -1 -1", "caret 0"};
    QTest::newRow("Ctrl+Backspace at the start, with no key filter: nothing")
        << "336699" << 0 << 0 << "" << none << "unfiltered:Ctrl+Backspace"
        << "336699" << QStringList{};
    // The cursor at 5 sits just after "66", so only that word goes: "33 66 99" becomes "33  99".
    QTest::newRow("Ctrl+Backspace in the middle, with no key filter")
        << "33 66 99" << 5 << 5 << "" << none << "unfiltered:Ctrl+Backspace"
        << "33  99" << QStringList{"remove 3 -2 66", "selection -1 -1", "caret 3"};
    // Ctrl+X, Ctrl+V and Ctrl+Z type characters that the code's key filter drops too.
    QTest::newRow("cut") << "336699" << 2 << 4 << "" << none << "key:Shift+Delete"
                         << "3399" << QStringList{"remove 2 -2 66", "selection -1 -1", "caret 2"};
    // A command of the field's menu is told by the focus coming back to the field as the menu
    // closes, which has a screen reader read the field whole: the edit itself is not told.
    QTest::newRow("cut from the menu") << "336699" << 2 << 4 << "" << none << "menu:edit-cut"
                                       << "3399" << QStringList{};
    QTest::newRow("Delete from the menu") << "336699" << 0 << 2 << "" << none << "menu:edit-delete"
                                          << "6699" << QStringList{};
    QTest::newRow("paste over the selected code")
        << "FFFFFF" << 0 << 6 << "336699" << none << "key:Shift+Insert"
        << "336699" << QStringList{"remove 0 -6 FFFFFF", "insert 0 +6 336699", "selection -1 -1"};
    QTest::newRow("paste from the menu")
        << "FFFFFF" << 0 << 6 << "336699" << none << "menu:edit-paste"
        << "336699" << QStringList{};
    // The rows point to a limit of six characters: only "00" of "0000" fits after "FFFF".
    QTest::newRow("paste cut to the length limit")
        << "FFFF" << 4 << 4 << "0000" << none << "key:Shift+Insert"
        << "FFFF00" << QStringList{"insert 4 +2 00", "caret 6"};
    QTest::newRow("paste in lower case, entered in upper case")
        << "" << 0 << 0 << "abcdef" << none << "key:Shift+Insert"
        << "ABCDEF" << QStringList{"insert 0 +6 ABCDEF", "caret 6"};
    QTest::newRow("middle click at the end")
        << "FFFF" << 4 << 4 << "" << none << "middle:00"
        << "FFFF00" << QStringList{"insert 4 +2 00", "caret 6"};
    QTest::newRow("drop at the end")
        << "FFFF" << 0 << 0 << "" << none << "drop:0a"
        << "FFFF0A" << QStringList{"caret 4", "insert 4 +2 0A", "caret 6"};
    QTest::newRow("a dropped color: its code in place of the field's")
        << "FFFFFF" << 6 << 6 << "" << none << "dropcolor:#336699"
        << "336699" << QStringList{"remove 0 -6 FFFFFF", "insert 0 +6 336699", "selection -1 -1"};
    QTest::newRow("a tool's replaceText")
        << "FFFFFF" << 6 << 6 << "" << none << "replace:2:4:00"
        << "FF00FF"
        << QStringList{"remove 2 -2 FF", "insert 2 +2 00", "selection -1 -1", "caret 4"};
    // The tool's four zeros are also cut to two at offset 2, giving "FF00FF".
    QTest::newRow("a tool's insertText, cut to the length limit")
        << "FFFF" << 4 << 4 << "" << none << "replace:2:2:0000"
        << "FF00FF" << QStringList{"insert 2 +2 00", "caret 4"};
    QTest::newRow("a tool's deleteText")
        << "FFFFFF" << 6 << 6 << "" << none << "replace:4:6:"
        << "FFFF" << QStringList{"remove 4 -2 FF", "selection -1 -1", "caret 4"};
    QTest::newRow("a tool's insertText into a full field: nothing")
        << "FFFFFF" << 6 << 6 << "" << none << "replace:0:0:1"
        << "FFFFFF" << QStringList{};
    // Alt+Backspace is taken here as an undo key. It puts the 9 back at offset 5.
    QTest::newRow("undo of Backspace")
        << "336699" << 6 << 6 << "" << QStringList{"key:Backspace"} << "key:Alt+Backspace"
        << "336699" << QStringList{"insert 5 +1 9", "caret 6"};
    QTest::newRow("undo of an undo")
        << "336699" << 6 << 6 << "" << QStringList{"key:Backspace", "undo:"} << "undo:"
        << "33669" << QStringList{"remove 5 -1 9", "selection -1 -1", "caret 5"};
    // Undo puts the 9 back at offset 4, where it was removed, even though offset 5 would give the
    // same text.
    QTest::newRow("undo of Backspace between two equal characters")
        << "336699" << 5 << 5 << "" << QStringList{"key:Backspace"} << "undo:"
        << "336699" << QStringList{"insert 4 +1 9", "caret 5"};
    QTest::newRow("undo from the menu")
        << "336699" << 6 << 6 << "" << QStringList{"key:Backspace"} << "menu:edit-undo"
        << "336699" << QStringList{};
    QTest::newRow("undo of a paste")
        << "FFFFFF" << 0 << 6 << "336699" << QStringList{"key:Shift+Insert"} << "undo:"
        << "FFFFFF" << QStringList{"remove 0 -6 336699", "insert 0 +6 FFFFFF", "selection -1 -1"};
    QTest::newRow("the program's SetText")
        << "FFFFFF" << 6 << 6 << "" << none << "set:336699"
        << "336699" << QStringList{"update 0 -6 FFFFFF +6 336699"};
    // An empty field is told with a caret line and an insert, not with an update.
    QTest::newRow("the program's SetText of an empty field")
        << "" << 0 << 0 << "" << none << "set:336699"
        << "336699" << QStringList{"caret 6", "insert 0 +6 336699"};
    // What SetText does that the toolkit's setText, hidden in TEdit, would not.
    QTest::newRow("the program's SetText, case converted as typing is")
        << "FFFFFF" << 6 << 6 << "" << none << "set:336abc"
        << "336ABC" << QStringList{"update 0 -6 FFFFFF +6 336ABC"};
    QTest::newRow("the program's SetText of the same text: nothing")
        << "336699" << 6 << 6 << "" << none << "set:336699"
        << "336699" << QStringList{};
    // Undo after SetText leaves the text SetText put there and tells nothing.
    QTest::newRow("undo after the program's SetText: nothing")
        << "336699" << 6 << 6 << "" << QStringList{"key:Backspace", "set:ABCDEF"} << "undo:"
        << "ABCDEF" << QStringList{};
}

void tst_fieldevents::eachEditIsToldAsTheChangeItMade() {
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, cursor);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, before);
    QFETCH(QString, step);
    QFETCH(QString, after);
    QFETCH(QStringList, told);
    // The middle-click rows are skipped on platforms with no selection clipboard.
    if (step.startsWith(QLatin1String("middle:")) &&
        !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection to paste with the middle button");
    TEdit* field = window.form->Edit1;
    // The field gets focus before the setup, so key clicks and the menu act on it as the focused
    // widget.
    field->setFocus();
    field->SetText(text.toStdU32String());
    // The second argument is a length. Anchor 2 and cursor 4 select "66" with the cursor at 4, and
    // equal values only place the cursor.
    field->setSelection(anchor, cursor - anchor);
    // An empty clipboard column leaves the clipboard as it is.
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);
    for (const QString& earlier : before)
        perform(earlier);
    // A failed QVERIFY2 or QFAIL in an earlier step only returned from perform, so the row stops
    // here.
    if (QTest::currentTestFailed())
        return;

    heard().clear();
    // The handler is installed only around the checked step, so events from the setup and the
    // before steps are not recorded.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordTextEvent);
    perform(step);
    QAccessible::installUpdateHandler(previous);
    if (QTest::currentTestFailed())
        return;

    // The text is always compared. The events are compared only when accessibility is active,
    // joined with "; " so that a mismatch shows both whole sequences.
    QCOMPARE(field->text(), after);
    if (QAccessible::isActive())
        QCOMPARE(heard().join(QStringLiteral("; ")), told.join(QStringLiteral("; ")));
}

QTEST_MAIN(tst_fieldevents)
#include "tst_fieldevents.moc"
