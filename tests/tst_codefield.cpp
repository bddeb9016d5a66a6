// Entering a code: typed keys through the field's key filter, and text that arrives without
// typing (paste, drop, input method), checked by the field's text and the box on the screen.
#include "colordescription.h"
#include "commandline.h"
#include "csscolor.h"
#include "misc.h"
#include "notationexamples.h"
#include "notations.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QStyle>

namespace {

// Steps written "type:<text>" (each character a key press) or "key:<sequence>", e.g. "key:Ctrl+V".
void perform(QWidget* field, const QStringList& steps) {
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("type:"))) {
            for (char32_t c : step.mid(5).toStdU32String()) {
                if (c < 0x80) {
                    QTest::keyClick(field, char(c));
                    continue;
                }
                // A key of a layout the test tool does not know: only its text says what it types.
                const QString text = QString::fromUcs4(&c, 1);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
                QCoreApplication::sendEvent(field, &press);
                QCoreApplication::sendEvent(field, &release);
            }
        } else {
            const QKeyCombination key = QKeySequence::fromString(step.mid(4))[0];
            QTest::keyClick(field, key.key(), key.keyboardModifiers());
        }
    }
}

// Data that offers the formats it is given and hands back nothing for any of them, as the X11
// clipboard does when the owner never sends what it offered.
class UnreadData : public QMimeData {
public:
    explicit UnreadData(QStringList formats) : m_formats(std::move(formats)) {}
    QStringList formats() const override { return m_formats; }
    bool hasFormat(const QString& format) const override { return m_formats.contains(format); }

protected:
    QVariant retrieveData(const QString&, QMetaType) const override { return {}; }

private:
    QStringList m_formats;
};

} // namespace

class tst_codefield : public QObject {
    Q_OBJECT

private slots:
    void init() { window.create(); }
    void cleanup() { window.destroy(); }

    void boxFollowsOnlyTheSixthCharacter();
    void aCompleteCodeIsAnnounced_data();
    void aCompleteCodeIsAnnounced();
    void typing_data();
    void typing();
    void inputMethodTextIsFiltered();
    void contextMenuPaste_data();
    void contextMenuPaste();
    void largePaste_data();
    void largePaste();
    void pasteBeyondTheBoundIsRefused_data();
    void pasteBeyondTheBoundIsRefused();
    void unreadPasteChangesNothing_data();
    void unreadPasteChangesNothing();
    void undoRunsTheChangeHandler();
    void contextMenuFromTheKeyboardStartsOnItsFirstItem_data();
    void contextMenuFromTheKeyboardStartsOnItsFirstItem();
    void editsNeverSplitACharacter();
    void droppedTextEntersAsAPaste();
    void copyAsPutsTheCodeInEachNotation_data();
    void copyAsPutsTheCodeInEachNotation();
    void everyNotationIsOfferedEverywhere();
    void dragFromTheBoxCarriesTheColorAndIsNoClick();
    void droppedColorEntersItsCode_data();
    void droppedColorEntersItsCode();
    void cssNamesAreTheWebsNames();

private:
    void expectField(const QString& text, std::optional<TColor> box);
    void pasteFromContextMenu(const QString& clipboard);

    MainWindowFixture window;
};

void tst_codefield::expectField(const QString& text, std::optional<TColor> box) {
    QCOMPARE(window.form->Edit1->text(), text);
    const TColor shown = box.value_or(clWhite);
    QCOMPARE(CurrentColor, shown);
    QCOMPARE(window.boxColor(), rgb(shown));
}

void tst_codefield::boxFollowsOnlyTheSixthCharacter() {
    TEdit* field = window.form->Edit1;
    perform(field, {"key:Ctrl+A"}); // a character like any other: it selects nothing
    QCOMPARE(field->selectedText(), QString());
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QString());
    const QString code = QStringLiteral("0080ff");
    for (int i = 0; i < code.size(); ++i) {
        QTest::keyClicks(field, code.mid(i, 1));
        QCOMPARE(field->text(), code.left(i + 1).toUpper());
        QCOMPARE(window.boxColor(), i < 5 ? QColor(Qt::white) : QColor(0, 128, 255));
    }
}

void tst_codefield::typing_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<TColor>>("box"); // none: still white

    const std::optional<TColor> white;
    QTest::newRow("backspace leaves five and the box")
        << "" << QStringList{"key:End", "key:Backspace"} << "FFFFF" << white;
    QTest::newRow("a digit completes the code again")
        << "" << QStringList{"key:End", "key:Backspace", "type:0"} << "FFFFF0"
        << std::optional<TColor>(HtmlToColor(U"FFFFF0"));
    QTest::newRow("G, blank and Enter are dropped")
        << "" << QStringList{"key:End", "key:Backspace", "type:G", "type: ", "key:Return", "type:g"}
        << "FFFFF" << white;
    QTest::newRow("a seventh character is dropped")
        << "" << QStringList{"key:End", "type:1"} << "FFFFFF" << white;
    QTest::newRow("a digit over a selected character")
        << "" << QStringList{"key:Home", "key:Shift+Right", "type:0"} << "0FFFFF"
        << std::optional<TColor>(HtmlToColor(U"0FFFFF"));
    QTest::newRow("lower case shows upper case")
        << "" << QStringList{"key:Home", "key:Shift+End", "type:abcdef"} << "ABCDEF"
        << std::optional<TColor>(HtmlToColor(U"ABCDEF"));
    QTest::newRow("Ctrl+V is no paste")
        << "123456" << QStringList{"key:Home", "key:Shift+End", "key:Ctrl+V"} << "FFFFFF" << white;
    QTest::newRow("Ctrl+X is no cut")
        << "" << QStringList{"key:Home", "key:Shift+End", "key:Ctrl+X"} << "FFFFFF" << white;
    QTest::newRow("Ctrl+Z is no undo")
        << "" << QStringList{"key:End", "key:Backspace", "key:Ctrl+Z"} << "FFFFF" << white;
    QTest::newRow("Escape, Tab, Alt and Ctrl+digit type nothing")
        << ""
        << QStringList{"key:End", "key:Backspace", "key:Esc", "key:Tab", "key:Alt+A", "key:Ctrl+1"}
        << "FFFFF" << white;
    QTest::newRow("characters beyond ASCII are dropped")
        << "" << QStringList{"key:End",     "key:Backspace",   "type:\uFF11",
                             "type:\u0661", "type:\U0001F600", "type:\u00C1"}
        << "FFFFF" << white;
    QTest::newRow("Delete and arrows work as usual")
        << "" << QStringList{"key:Home", "key:Delete", "key:End", "key:Left", "key:Delete"}
        << "FFFF" << white;
    QTest::newRow("Shift+Insert pastes")
        << "#ef68ff" << QStringList{"key:Home", "key:Shift+End", "key:Shift+Ins"} << "EF68FF"
        << std::optional<TColor>(HtmlToColor(U"EF68FF"));
}

void tst_codefield::typing() {
    QFETCH(QString, clipboard);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(std::optional<TColor>, box);
    QGuiApplication::clipboard()->setText(clipboard);
    perform(window.form->Edit1, steps);
    expectField(text, box);
}

void tst_codefield::inputMethodTextIsFiltered() {
    TEdit* field = window.form->Edit1;
    field->selectAll();
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral("1g2\u00E43ab\U0001F600c"));
    QCoreApplication::sendEvent(field, &compose);
    expectField("123ABC", HtmlToColor(U"123ABC"));
}

void tst_codefield::pasteFromContextMenu(const QString& clipboard) {
    QGuiApplication::clipboard()->setText(clipboard);
    std::unique_ptr<QMenu> menu(window.form->Edit1->createContextMenu());
    auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    QVERIFY(paste);
    paste->trigger();
}

void tst_codefield::contextMenuPaste_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("select"); // steps that place the cursor or selection first
    QTest::addColumn<QString>("text");

    const QStringList all{"key:Home", "key:Shift+End"};
    QTest::newRow("pasted as it stands") << "12 4AZ" << all << "12 4AZ";
    QTest::newRow("cut to six") << "1234567890" << all << "123456";
    QTest::newRow("upper case") << "abc def" << all << "ABC DE";
    QTest::newRow("hash code") << "#EF68FF" << all << "EF68FF";
    QTest::newRow("hash code, lower case, blanks and line break") << "  #ef68ff\n"
                                                                  << all << "EF68FF";
    QTest::newRow("hash code between tabs") << "\t#Ef68fF \t" << all << "EF68FF";
    QTest::newRow("bare code with blanks") << " ef68ff " << all << "EF68FF";
    QTest::newRow("near miss: five digits") << "#EF68F" << all << "#EF68F";
    QTest::newRow("near miss: two hashes") << "##EF68FF" << all << "##EF68";
    QTest::newRow("near miss: seven digits") << "#EF68FF0" << all << "#EF68F";
    QTest::newRow("near miss: hash after blank inside") << "# EF68FF" << all << "# EF68";
    QTest::newRow("hash code cut to the selection")
        << "#00ff00" << QStringList{"key:Home", "key:Shift+Right"} << "0FFFFF";
    QTest::newRow("into the selection only")
        << "00" << QStringList{"key:Home", "key:Shift+Right", "key:Shift+Right"} << "00FFFF";
    QTest::newRow("no room without a selection") << "12" << QStringList{"key:End"} << "FFFFFF";
    QTest::newRow("fullwidth digits are characters")
        << "\uFF26\uFF26\uFF10\uFF10\uFF10\uFF10\uFF10" << all
        << "\uFF26\uFF26\uFF10\uFF10\uFF10\uFF10";
    QTest::newRow("each emoji is one character")
        << QString("\U0001F600").repeated(7) << all << QString("\U0001F600").repeated(6);
    QTest::newRow("text ends at a NUL character")
        << QStringLiteral("12") + QChar(0) + QStringLiteral("3456") << all << "12";
    QTest::newRow("accented letters in upper case") << "\u00E912345" << all << "\u00C912345";
    // Letters are read whole, never by their low byte: those of "забега" would read 701530.
    QTest::newRow("Cyrillic letters whose low bytes are digits") << "забега" << all << "ЗАБЕГА";
    QTest::newRow("a color's name in Russian") << "Сиреневый" << all << "СИРЕНЕ";
    // One CSS color, in any notation, enters as its code.
    QTest::newRow("css rgb()") << " rgb(0, 128, 255) " << all << "0080FF";
    QTest::newRow("css hsl()") << "hsl(210, 100%, 50%)" << all << "0080FF";
    QTest::newRow("css #RGB") << "#0af" << all << "00AAFF";
    QTest::newRow("css name") << "Teal\n" << all << "008080";
    QTest::newRow("css oklch() from a stylesheet")
        << "/* red-500 */ oklch(0.637 0.237 25.331)" << all << "FB2C36";
    // A hue of many turns is the hue it comes round to: 1e20 degrees is 280 of them.
    QTest::newRow("css oklch() with a hue of many turns")
        << "oklch(0.5 0.1 1e20)" << all << "595C9B";
    QTest::newRow("css oklch() with a hue past 5.7e307, 296 of them")
        << "oklch(0.5 0.1 1e308)" << all << "695695";
    QTest::newRow("css oklch() with a hue of 296") << "oklch(0.5 0.1 296)" << all << "695695";
    QTest::newRow("near miss: rgb() of two") << "rgb(1,2)" << all << "RGB(1,";
}

void tst_codefield::contextMenuPaste() {
    QFETCH(QString, clipboard);
    QFETCH(QStringList, select);
    QFETCH(QString, text);
    perform(window.form->Edit1, select);
    pasteFromContextMenu(clipboard);
    const std::u32string typed = text.toStdU32String();
    expectField(text, typed.size() == 6 ? std::optional<TColor>(HtmlToColor(typed)) : std::nullopt);
}

void tst_codefield::largePaste_data() {
    QTest::addColumn<QString>("made"); // what 10 MB of text is made of, as largePaste builds it
    QTest::addColumn<QString>("text");

    // As a short text of the same kind enters: a color as its code, anything else as its start.
    QTest::newRow("one letter") << "A"
                                << "AAAAAA";
    QTest::newRow("commas") << ","
                            << ",,,,,,";
    QTest::newRow("opening parentheses") << "("
                                         << "((((((";
    QTest::newRow("digits") << "1"
                            << "111111";
    QTest::newRow("random printable text") << "random"
                                           << "7SK<J/";
    QTest::newRow("a code in white space") << "white space"
                                           << "336699";
    QTest::newRow("a code after a comment") << "comment"
                                            << "336699";
    QTest::newRow("a function with a long comment inside") << "inside"
                                                           << "0080FF";
}

void tst_codefield::largePaste() {
    QFETCH(QString, made);
    QFETCH(QString, text);
    constexpr qsizetype size = 10 << 20;
    QString pasted;
    if (made == "random") {
        pasted.resize(size);
        quint32 state = 1;
        for (QChar& c : pasted) {
            state = state * 1103515245u + 12345u;
            c = QChar(char16_t(0x20 + (state >> 16) % 95));
        }
    } else if (made == "white space") {
        pasted = QString(size / 2, u' ') + "#336699" + QString(size / 2, u'\n');
    } else if (made == "comment") {
        pasted = "/*" + QString(size, u'x') + "*/#336699";
    } else if (made == "inside") {
        pasted = "rgb(0 /*" + QString(size, u' ') + "*/ 128 255)";
    } else {
        pasted = QString(size, made[0]);
    }
    QGuiApplication::clipboard()->setText(pasted);
    pasted.clear();
    perform(window.form->Edit1, {"key:Home", "key:Shift+End", "key:Shift+Insert"});
    QGuiApplication::clipboard()->clear();
    expectField(text, HtmlToColor(text.toStdU32String())); // six characters: a complete code
}

void tst_codefield::pasteBeyondTheBoundIsRefused_data() {
    QTest::addColumn<qsizetype>("length"); // of a paste of A
    QTest::addColumn<qsizetype>("nulAt");  // where a NUL replaces an A, or -1
    QTest::addColumn<QString>("text");

    constexpr qsizetype bound = TEdit::MaxUntypedLength;
    QTest::newRow("at the bound") << bound << qsizetype(-1) << "AAAAAA";
    QTest::newRow("one past it") << bound + 1 << qsizetype(-1) << "123456";
    // The system's text ends at its NUL: what comes before it is what is measured.
    QTest::newRow("past it, ending at the bound") << bound + 2 << bound << "AAAAAA";
    QTest::newRow("past it, ending past the bound") << bound + 2 << bound + 1 << "123456";
}

void tst_codefield::pasteBeyondTheBoundIsRefused() {
    QFETCH(qsizetype, length);
    QFETCH(qsizetype, nulAt);
    QFETCH(QString, text);
    window.form->Edit1->SetText(U"123456");
    QString pasted(length, u'A');
    if (nulAt >= 0)
        pasted[nulAt] = QChar(0);
    QGuiApplication::clipboard()->setText(pasted);
    pasted.clear();
    perform(window.form->Edit1, {"key:Home", "key:Shift+End", "key:Shift+Insert"});
    QGuiApplication::clipboard()->clear();
    expectField(text, HtmlToColor(text.toStdU32String()));
}

void tst_codefield::unreadPasteChangesNothing_data() {
    QTest::addColumn<QString>("how"); // a key sequence or "drop"
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<QString>("text");     // the field's text after
    QTest::addColumn<QString>("selected"); // the selection after, the cursor at its start

    // The context menu's Paste is not here: the menu reads the text as it opens, and offers no
    // Paste where none came.
    const QStringList plain{"text/plain"};
    QTest::newRow("Shift+Insert") << "key:Shift+Insert" << plain << "123456"
                                  << "123456";
    QTest::newRow("Shift+Insert, offered as UTF-8 only")
        << "key:Shift+Insert" << QStringList{"text/plain;charset=utf-8"} << "123456"
        << "123456";
    QTest::newRow("Shift+Insert, an image and text")
        << "key:Shift+Insert" << QStringList{"image/png", "text/plain"} << "123456"
        << "123456";
    // The toolkit's field gives up the selection as a drag passes over it, to show where the drop
    // would go: only the text is kept.
    QTest::newRow("drop") << "drop" << plain << "123456"
                          << "";
    // No text offered: the empty paste goes in as before, in place of the selection.
    QTest::newRow("no text offered") << "key:Shift+Insert" << QStringList{"image/png"} << ""
                                     << "";
}

void tst_codefield::unreadPasteChangesNothing() {
    QFETCH(QString, how);
    QFETCH(QStringList, formats);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    TEdit* field = window.form->Edit1;
    field->SetText(U"123456");
    perform(field, {"key:End", "key:Shift+Home"});
    auto* data = new UnreadData(formats);
    bool dropTaken = false;
    if (how == "drop") {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &drop);
        dropTaken = drop.isAccepted();
        delete data;
    } else {
        QGuiApplication::clipboard()->setMimeData(data);
        perform(field, {how});
        QGuiApplication::clipboard()->clear();
    }
    QVERIFY(!dropTaken);
    expectField(text, HtmlToColor(U"123456"));
    QCOMPARE(field->selectedText(), selected);
    if (!selected.isEmpty())
        QCOMPARE(field->cursorPosition(), 0);
    auto* notification = window.form->findChild<QWidget*>(QStringLiteral("announcement"));
    QVERIFY(notification && notification->isVisible());
    const QString told =
        QAccessible::queryAccessibleInterface(notification)->text(QAccessible::Name);
    const QString unread = QStringLiteral("Paste could not be read, field unchanged");
    if (text.isEmpty())
        QVERIFY2(told != unread, qPrintable(told));
    else
        QCOMPARE(told, unread);
}

void tst_codefield::undoRunsTheChangeHandler() {
    const auto undoFromContextMenu = [this] {
        std::unique_ptr<QMenu> menu(window.form->Edit1->createContextMenu());
        auto* undo = menu->findChild<QAction*>(QStringLiteral("edit-undo"));
        if (undo && undo->isEnabled())
            undo->trigger();
    };
    undoFromContextMenu(); // nothing to undo yet
    expectField("FFFFFF", std::nullopt);

    // Between two complete codes of different colours, so that the box shows whether the
    // change handler ran on each undo.
    perform(window.form->Edit1, {"key:Home", "key:Shift+End"});
    pasteFromContextMenu(QStringLiteral("123456"));
    perform(window.form->Edit1, {"key:Home", "key:Shift+End"});
    pasteFromContextMenu(QStringLiteral("ABCDEF"));
    expectField("ABCDEF", HtmlToColor(U"ABCDEF"));
    // One level: undo swaps with the text before the last edit, and undo again swaps back.
    undoFromContextMenu();
    expectField("123456", HtmlToColor(U"123456"));
    perform(window.form->Edit1, {"key:Alt+Backspace"});
    expectField("ABCDEF", HtmlToColor(U"ABCDEF"));
    // An incomplete code left by undo keeps the last colour.
    perform(window.form->Edit1, {"key:End", "key:Backspace"});
    undoFromContextMenu();
    expectField("ABCDEF", HtmlToColor(U"ABCDEF"));
    undoFromContextMenu();
    expectField("ABCDE", HtmlToColor(U"ABCDEF"));

    // A text set by the program cannot be undone.
    window.form->Edit1->SetText(U"ABCDEF");
    undoFromContextMenu();
    QCOMPARE(window.form->Edit1->text(), QStringLiteral("ABCDEF"));
}

void tst_codefield::editsNeverSplitACharacter() {
    // Found by fuzzing: a selection set between the halves of a character outside the BMP.
    TEdit* field = window.form->Edit1;
    field->selectAll();
    pasteFromContextMenu(QStringLiteral("#ef#\U00085600"));
    field->setSelection(5, 1);
    QTest::keyClicks(field, QStringLiteral("F"));
    QCOMPARE(field->text(), QStringLiteral("#EF#F"));
    field->setCursorPosition(5);
    pasteFromContextMenu(QStringLiteral("\U00085600"));
    field->setCursorPosition(6); // between the halves
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QStringLiteral("#EF#F"));
}

void tst_codefield::droppedTextEntersAsAPaste() {
    TEdit* field = window.form->Edit1;
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QMimeData data;
    data.setText(QStringLiteral(" #00ff80 "));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(field, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(field, &drop);
    expectField("00FF80", HtmlToColor(U"00FF80"));
}

void tst_codefield::copyAsPutsTheCodeInEachNotation_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("copies");  // empty: the entries are off
    QTest::addColumn<QStringList>("unknown"); // notations of the table with no example

    // The entries in the order of the table, each as its example says.
    QStringList blue, dark, unknown;
    for (const Notation& notation : ColorNotations()) {
        if (!notation.inCopyAs)
            continue;
        const NotationExample* example = findNotationExample(notation);
        if (!example) {
            unknown << noNotationExample(notation);
            continue;
        }
        blue << QString::fromUtf8(example->blue);
        dark << QString::fromUtf8(example->dark);
    }
    QTest::newRow("0080FF") << "0080FF" << blue << unknown;
    QTest::newRow("a pasted partial code") << "12 4AZ" << dark << unknown;
    QTest::newRow("no complete code") << "0080" << QStringList{} << unknown;
}

void tst_codefield::copyAsPutsTheCodeInEachNotation() {
    QFETCH(QString, code);
    QFETCH(QStringList, copies);
    QFETCH(QStringList, unknown);
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u'\n')));
    window.form->Edit1->SetText(code.toStdU32String());
    std::unique_ptr<QMenu> menu(window.form->Edit1->createContextMenu());
    QMenu* copyAs = nullptr;
    QStringList order;
    for (QAction* action : menu->actions()) {
        order << action->text();
        if (action->menu() && action->text().remove(QLatin1Char('&')) == QLatin1String("Copy As"))
            copyAs = action->menu();
    }
    QVERIFY(copyAs);
    // Right after the field's own Copy, which still copies the six characters.
    QCOMPARE(order.indexOf(copyAs->menuAction()->text()),
             order.indexOf(menu->findChild<QAction*>(QStringLiteral("edit-copy"))->text()) + 1);
    const QList<QAction*> entries = copyAs->actions();
    if (copies.isEmpty()) {
        for (QAction* entry : entries)
            QVERIFY(!entry->isEnabled());
        return;
    }
    QCOMPARE(entries.size(), copies.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i]->text(), copies[i]);
        QGuiApplication::clipboard()->clear();
        entries[i]->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), copies[i]);
    }
    QCOMPARE(window.form->Edit1->text(), code); // copying changes nothing
}

// Each notation of the one table is a Copy As entry (but the code itself, which the field's own
// Copy copies), a --format name, one of the names the unknown format's message lists, and one
// that --help lists.
void tst_codefield::everyNotationIsOfferedEverywhere() {
    window.form->Edit1->SetText(U"0080FF");
    std::unique_ptr<QMenu> menu(window.form->Edit1->createContextMenu());
    QStringList entries;
    for (QAction* action : menu->actions())
        if (action->menu())
            for (QAction* entry : action->menu()->actions())
                entries << entry->text();
    const auto parse = [](const QStringList& arguments) {
        return parseCommandLine(QStringList{QStringLiteral("tessaro")} + arguments);
    };
    // The names as each text lists them, however --help wraps its lines.
    const auto listed = [](const QString& text, const QString& pattern) {
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(text.simplified());
        return match.captured(1).split(QStringLiteral(", "));
    };
    const QStringList help =
        listed(parse({QStringLiteral("--help")}).text, QStringLiteral("printed: ([^(]*) \\("));
    const QStringList unknown = listed(
        parse({QStringLiteral("--pick"), QStringLiteral("--format"), QStringLiteral("cmyk")}).text,
        QStringLiteral("one of ([^)]*)\\)"));
    int inMenu = 0;
    for (const Notation& notation : ColorNotations()) {
        const QString name = QLatin1String(notation.name);
        const QString written = QString::fromStdU32String(notation.write(HtmlToColor(U"0080FF")));
        QVERIFY2(entries.contains(written) == notation.inCopyAs, qPrintable(written));
        inMenu += notation.inCopyAs;
        const CommandLine command =
            parse({QStringLiteral("--pick"), QStringLiteral("--format"), name});
        QCOMPARE(command.action, CommandLine::Action::Pick);
        QCOMPARE(command.format, name);
        QVERIFY2(unknown.contains(name), qPrintable(name));
        QVERIFY2(help.contains(name), qPrintable(name));
    }
    QCOMPARE(help.size(), qsizetype(ColorNotations().size()));
    QCOMPARE(unknown.size(), qsizetype(ColorNotations().size()));
    QCOMPARE(entries.size(), inMenu); // and nothing else
}

void tst_codefield::dragFromTheBoxCarriesTheColorAndIsNoClick() {
    int openings = 0;
    window.form->ColorDialog1->setScriptedAnswer([&](ColorDialogSession&) {
        ++openings;
        return std::nullopt;
    });
    window.form->Edit1->SetText(U"12000A");
    TPaintBox* box = window.form->PaintBox1;
    const QPoint from(20, 20), far = from + QPoint(QApplication::startDragDistance() + 2, 0);
    QTest::mousePress(box, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, far, box->mapToGlobal(far), Qt::NoButton, Qt::LeftButton,
                     {});
    QCoreApplication::sendEvent(box, &move);
    // The color, and its code as CSS writes it for programs that take only text.
    const auto* drag = box->findChild<QDrag*>();
    QVERIFY(drag && drag->mimeData());
    QCOMPARE(qvariant_cast<QColor>(drag->mimeData()->colorData()), QColor(0x12, 0x00, 0x0A));
    QCOMPARE(drag->mimeData()->text(), QStringLiteral("#12000A"));
    QTest::mouseRelease(box, Qt::LeftButton, {}, far);
    QCOMPARE(openings, 0);
    // A move within the drag distance is still a click.
    QTest::mousePress(box, Qt::LeftButton, {}, from);
    QMouseEvent nudge(QEvent::MouseMove, from + QPoint(1, 0), box->mapToGlobal(from), Qt::NoButton,
                      Qt::LeftButton, {});
    QCoreApplication::sendEvent(box, &nudge);
    QTest::mouseRelease(box, Qt::LeftButton, {}, from + QPoint(1, 0));
    QCOMPARE(openings, 1);
}

void tst_codefield::droppedColorEntersItsCode_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("ownColor");    // the toolkit's own color, not bytes
    QTest::addColumn<QByteArray>("color"); // application/x-color
    QTest::addColumn<bool>("taken");

    // Other programs send four 16-bit values: red, green, blue, alpha.
    const quint16 values[4] = {0x1212, 0x3434, 0x5656, 0xFFFF};
    const QByteArray sent(reinterpret_cast<const char*>(values), sizeof values);
    for (const char* target : {"Edit1", "PaintBox1"}) {
        const QString on = QLatin1String(target) == QLatin1String("Edit1")
                               ? QStringLiteral("on the field, %1")
                               : QStringLiteral("on the box, %1");
        QTest::newRow(qPrintable(on.arg("the toolkit's color")))
            << target << true << QByteArray() << true;
        QTest::newRow(qPrintable(on.arg("8 bytes"))) << target << false << sent << true;
        // No color at all, where the toolkit would read black and the code would be lost.
        for (const qsizetype size : {0, 1, 4, 10, 1 << 20})
            QTest::newRow(qPrintable(on.arg(size) + " bytes"))
                << target << false << QByteArray(size, '\x12') << false;
    }
}

void tst_codefield::droppedColorEntersItsCode() {
    QFETCH(QString, target);
    QFETCH(bool, ownColor);
    QFETCH(QByteArray, color);
    QFETCH(bool, taken);
    window.form->Edit1->SetText(U"ABCDEF");
    expectField("ABCDEF", HtmlToColor(U"ABCDEF"));
    auto* widget = window.form->findChild<QWidget*>(target);
    QMimeData mime;
    if (ownColor)
        mime.setColorData(QColor(0x12, 0x34, 0x56)); // a color alone, as other programs drag one
    else
        mime.setData(QStringLiteral("application/x-color"), color);
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(widget, &enter);
    QCOMPARE(enter.isAccepted(), taken);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    drop.ignore();
    QCoreApplication::sendEvent(widget, &drop);
    QCOMPARE(drop.isAccepted(), taken);
    if (taken)
        expectField("123456", HtmlToColor(U"123456"));
    else
        expectField("ABCDEF", HtmlToColor(U"ABCDEF"));
}

void tst_codefield::cssNamesAreTheWebsNames() {
    // Qt knows the same names from SVG; each must mean the same color here.
    QCOMPARE(CssNamedColors().size(), std::size_t(148));
    for (const auto& [name, color] : CssNamedColors()) {
        if (name == "rebeccapurple") { // CSS Color 4's one addition, after SVG's list
            QCOMPARE(rgb(color), QColor(0x66, 0x33, 0x99));
            continue;
        }
        const QColor web =
            QColor::fromString(QString::fromLatin1(name.data(), qsizetype(name.size())));
        QVERIFY2(web.isValid(), name.data());
        QCOMPARE(rgb(color), web);
    }
}

void tst_codefield::aCompleteCodeIsAnnounced_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("code");
    QTest::newRow("typed") << "typed"
                           << "336699";
    QTest::newRow("pasted") << "pasted"
                            << "0080FF";
    QTest::newRow("from the dialog") << "dialog"
                                     << "FF0000";
    QTest::newRow("from the dialog, unchanged") << "dialog"
                                                << "FFFFFF";
}

// A screen reader hears the color when the code becomes complete, however it came, without the
// focus leaving the field: the window's notification appears anew with the color's description.
void tst_codefield::aCompleteCodeIsAnnounced() {
    QFETCH(QString, how);
    QFETCH(QString, code);
    TForm1& form = *window.form;
    QCOMPARE(form.findChild<QWidget*>(QStringLiteral("announcement")), nullptr);
    const TColor color = HtmlToColor(code.toStdU32String());
    if (how == "typed") {
        form.Edit1->selectAll();
        QTest::keyClicks(form.Edit1, code.left(5));
        QCOMPARE(form.findChild<QWidget*>(QStringLiteral("announcement")), nullptr);
        QTest::keyClicks(form.Edit1, code.right(1));
    } else if (how == "pasted") {
        form.Edit1->selectAll();
        form.Edit1->insertUntyped(QStringLiteral("#") + code);
    } else {
        form.ColorDialog1->setScriptedAnswer([color](ColorDialogSession&) { return color; });
        QTest::mouseClick(form.PaintBox1, Qt::LeftButton);
    }
    QCOMPARE(form.Edit1->text(), code);
    auto* notification = form.findChild<QWidget*>(QStringLiteral("announcement"));
    QVERIFY(notification && notification->isVisible());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notification);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QCOMPARE(accessible->text(QAccessible::Name), describeColor(rgb(color)));
    QCOMPARE(QApplication::focusWidget(), form.Edit1);

    // The next code shows it again, which is when a screen reader speaks it.
    struct ShowCounter : QObject {
        int shows = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            shows += event->type() == QEvent::Show;
            return false;
        }
    } counter;
    notification->installEventFilter(&counter);
    form.Edit1->selectAll();
    form.Edit1->insertUntyped(QStringLiteral("123456"));
    QCOMPARE(counter.shows, 1);
    QCOMPARE(accessible->text(QAccessible::Name), describeColor(QColor(0x12, 0x34, 0x56)));
}

void tst_codefield::contextMenuFromTheKeyboardStartsOnItsFirstItem_data() {
    QTest::addColumn<QString>("opening");
    QTest::addColumn<bool>("startsOnAnItem");
    QTest::newRow("Menu key") << "menu key" << true;
    QTest::newRow("Shift+F10") << "shift+F10" << true;
    QTest::newRow("right click") << "click" << false;
}

// From the keyboard, the menu's first enabled item has focus at once, so that a screen reader
// says where the user is; a click opens it as before. With nothing selected that item is Copy
// As, whose submenu stays closed until the user opens it.
void tst_codefield::contextMenuFromTheKeyboardStartsOnItsFirstItem() {
    QFETCH(QString, opening);
    QFETCH(bool, startsOnAnItem);
    TEdit* field = window.form->Edit1;
    field->setFocus();
    field->deselect();
    const QPoint middle = field->rect().center();
    // The test platform warns that it can neither raise nor grab for a popup.
    const QtMessageHandler failingOnWarnings =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (opening == QLatin1String("shift+F10")) {
        QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QContextMenuEvent event(opening == QLatin1String("click") ? QContextMenuEvent::Mouse
                                                                  : QContextMenuEvent::Keyboard,
                                middle, field->mapToGlobal(middle));
        QApplication::sendEvent(field, &event);
    }
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* first = nullptr;
    for (QAction* action : menu->actions())
        if (!first && action->isEnabled() && !action->isSeparator())
            first = action;
    // What the menu does once it has been shown comes with the events queued behind it, and a
    // submenu it opened by itself would come after its own delay.
    QCoreApplication::processEvents();
    QTest::qWait(QApplication::style()->styleHint(QStyle::SH_Menu_SubMenuPopupDelay) + 50);
    const QAction* active = menu->activeAction();
    const bool submenuOpen = QApplication::activePopupWidget() != menu;
    // A screen reader finds the open menu in the tree, as the field's child.
    QAccessibleInterface* fieldAccessible = QAccessible::queryAccessibleInterface(field);
    QAccessibleInterface* menuAccessible =
        fieldAccessible->child(fieldAccessible->childCount() - 1);
    const bool menuInTree =
        menuAccessible && menuAccessible->object() == menu &&
        menuAccessible->role() == QAccessible::PopupMenu &&
        fieldAccessible->indexOfChild(menuAccessible) == fieldAccessible->childCount() - 1;
    QApplication::activePopupWidget()->close();
    menu->close();
    qInstallMessageHandler(failingOnWarnings);
    QVERIFY(first);
    QVERIFY(first->menu());
    QCOMPARE(active, startsOnAnItem ? first : nullptr);
    QVERIFY(!submenuOpen);
    QVERIFY(menuInTree);
    QCOMPARE(fieldAccessible->childCount(), 0);
}

QTEST_MAIN(tst_codefield)
#include "tst_codefield.moc"
