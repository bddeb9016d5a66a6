// The code field as assistive tools read and edit it: its role, state and label; its text by
// character, word and line at every offset, the end of the text included, where Qt's own
// line-edit interface never returns; one run of text attributes over the whole text, which a
// screen reader reads the text by; where each character is on the screen; and edits made by a
// tool, which enter the field as a paste does. tests/e2e/accessibility.sh reads the field
// through AT-SPI.
#include "misc.h"
#include "windowfixture.h"

#include <QAccessible>

#include <algorithm>

namespace {

// What a boundary query answers: the text and where it starts and ends.
struct Span {
    // The text found; it is empty when there is nothing at that place.
    QString text;
    // Offsets in UTF-16 units. A query that finds nothing answers −1 for both.
    int start;
    int end;
};
using Spans = QList<Span>;

// Which of the three text queries to ask: before, at or after an offset.
enum class Side { Before, At, After };

// Runs one of the three boundary queries and collects its answer and both offsets into one Span.
Span query(QAccessibleTextInterface* text, Side side, int offset,
           QAccessible::TextBoundaryType boundary) {
    // Not offsets: an answer that leaves them unset shows.
    int start = -100;
    // −100 is neither an offset nor the −1 that means no answer, so an interface that never writes
    // end shows here.
    int end = -100;
    QString found;
    switch (side) {
    case Side::Before:
        found = text->textBeforeOffset(offset, boundary, &start, &end);
        break;
    case Side::At:
        found = text->textAtOffset(offset, boundary, &start, &end);
        break;
    case Side::After:
        found = text->textAfterOffset(offset, boundary, &start, &end);
        break;
    }
    return {found, start, end};
}

// Prints a Span as text followed by a half-open range, for messages when a test fails.
QString describe(const Span& span) {
    return QStringLiteral("\"%1\" [%2, %3)").arg(span.text).arg(span.start).arg(span.end);
}

// Every boundary type, no boundary included, for the tests that try each one.
const QList<QAccessible::TextBoundaryType> allBoundaries{
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// Names a boundary in row names and messages. NoBoundary, or any value not listed, is "no
// boundary".
QByteArray nameOf(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
    case QAccessible::CharBoundary:
        return "char";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::LineBoundary:
        return "line";
    case QAccessible::NoBoundary:
        break;
    }
    return "no boundary";
}

// Pixels of the text's colour rather than the field's background.
bool ink(QRgb pixel) {
    // A grey below 128 counts as text colour: the checks below take the field as dark text on a
    // light background.
    return qGray(pixel) < 128;
}

} // namespace

// These declarations let QtTest columns and QFETCH carry Span, Side and boundary types.
Q_DECLARE_METATYPE(Span)
Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

class tst_editaccessible : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with a new window.
    void init() {
        window.create();
        changes = 0;
        TEdit* edit = window.form->Edit1;
        // Counts each change before calling the handler the form had. The handler is captured by
        // value, so the form still reacts to every edit.
        edit->OnChange = [this, handler = edit->OnChange](TObject* sender) {
            ++changes;
            handler(sender);
        };
    }
    // Each window is destroyed, so none of a test's state reaches the next.
    void cleanup() { window.destroy(); }

    void roleNameAndLabel();
    void state_data();
    void state();
    void boundaries_data();
    void boundaries();
    void specialOffsets_data();
    void specialOffsets();
    void everyQueryReturns_data();
    void everyQueryReturns();
    void attributeRunCoversTheText_data();
    void attributeRunCoversTheText();
    void textCaretAndSelection();
    void charactersAreWhereTheyAreDrawn_data();
    void charactersAreWhereTheyAreDrawn();
    void scrollingShowsTheSubstring();
    void editsEnterAsAPaste_data();
    void editsEnterAsAPaste();
    void readOnlyFieldTakesNoEdits();

private:
    // The interface is looked up each time it is used, not kept across edits.
    QAccessibleInterface* field() const {
        return QAccessible::queryAccessibleInterface(window.form->Edit1);
    }
    QAccessibleTextInterface* fieldText() const { return field()->textInterface(); }
    // Sets the field's text and checks that it stays as given, so that rows hold only texts the
    // field keeps unchanged.
    void setFieldText(const QString& text);
    void expectWholeRuns();

    MainWindowFixture window;
    int changes = 0; // how often the field's change handler ran
};

void tst_editaccessible::setFieldText(const QString& text) {
    window.form->Edit1->SetText(text.toStdU32String());
    QCOMPARE(window.form->Edit1->text(), text);
}

// Qt's own line-edit interface gives runs of no length, and hangs on queries at the end of the
// text: a test checks the runs first, and fails there instead of hanging.
void tst_editaccessible::expectWholeRuns() {
    QAccessibleTextInterface* text = fieldText();
    QVERIFY(text);
    // The loop runs to length inclusive, because the end of the text is a place where queries are
    // made too.
    const int length = text->characterCount();
    // For an empty text there is one offset, 0, and its run must be [0, 0).
    for (int offset = 0; offset <= length; ++offset) {
        int start = -100;
        int end = -100;
        text->attributes(offset, &start, &end);
        QVERIFY2(start == 0 && end == length,
                 qPrintable(QStringLiteral("the run at %1 is [%2, %3), not the whole text")
                                .arg(offset)
                                .arg(start)
                                .arg(end)));
    }
}

void tst_editaccessible::roleNameAndLabel() {
    QAccessibleInterface* edit = field();
    QCOMPARE(edit->role(), QAccessible::EditableText);
    QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("Html color code"));
    // The field starts white, so its value is FFFFFF.
    QCOMPARE(edit->text(QAccessible::Value), QStringLiteral("FFFFFF"));
    QVERIFY(edit->textInterface());
    QVERIFY(edit->editableTextInterface());

    // The label must point to the field and the field back to the label, one relation each way.
    const auto labels = edit->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), window.form->Label1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Html Color:"));
    const auto labelled = QAccessible::queryAccessibleInterface(window.form->Label1)
                              ->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first->object(), window.form->Edit1);
}

void tst_editaccessible::state_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("focused");

    QTest::newRow("editable") << false << false;
    QTest::newRow("editable, with the focus") << false << true;
    // Read-only is tested without the focus only.
    QTest::newRow("read-only") << true << false;
}

void tst_editaccessible::state() {
    QFETCH(bool, readOnly);
    QFETCH(bool, focused);
    TEdit* edit = window.form->Edit1;
    edit->setReadOnly(readOnly);
    if (focused) {
        // The window is activated first, because a widget in an inactive window does not get the
        // focus. QTRY_VERIFY then waits for the focus to come.
        window.form->activateWindow();
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
    } else {
        edit->clearFocus();
        QVERIFY(!edit->hasFocus());
    }
    const QAccessible::State state = field()->state();
    QVERIFY(state.focusable);
    QCOMPARE(bool(state.focused), focused);
    QVERIFY(state.editable); // as Qt's line edit says it, read-only or not
    QCOMPARE(bool(state.readOnly), readOnly);
    QVERIFY(!state.multiLine);
    QVERIFY(state.selectableText);
    QVERIFY(!state.passwordEdit);
    QVERIFY(!state.invisible);
    QVERIFY(!state.disabled);
}

// Each row: one text, one boundary, one side, and what the query answers at each offset from
// 0 to the text's length.
void tst_editaccessible::boundaries_data() {
    // Rows cover the empty text, one-word codes, two words, blanks, and a character made of two
    // UTF-16 units.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<Side>("side");
    QTest::addColumn<Spans>("expected");

    // Short names keep the expected tables lined up one entry per offset.
    const auto B = Side::Before, A = Side::At, F = Side::After;
    const auto Char = QAccessible::CharBoundary, Word = QAccessible::WordBoundary,
               Sentence = QAccessible::SentenceBoundary, Paragraph = QAccessible::ParagraphBoundary,
               Line = QAccessible::LineBoundary, None = QAccessible::NoBoundary;

    // In an empty text every query at offset 0 answers an empty span at 0.
    for (const auto boundary : allBoundaries) {
        const QByteArray name = "empty, " + nameOf(boundary);
        QTest::newRow((name + " at").constData()) << "" << boundary << A << Spans{{"", 0, 0}};
        QTest::newRow((name + " before").constData()) << "" << boundary << B << Spans{{"", 0, 0}};
        QTest::newRow((name + " after").constData()) << "" << boundary << F << Spans{{"", 0, 0}};
    }

    const Span whole{"0000FF", 0, 6};
    // At the end, offset 6, the character at is empty at [6, 6), while the character before it is
    // the last F.
    QTest::newRow("0000FF, char at: the last digit, then nothing at the end")
        << "0000FF" << Char << A << Spans{{"0", 0, 1}, {"0", 1, 2}, {"0", 2, 3}, {"0", 3, 4},
                                          {"F", 4, 5}, {"F", 5, 6}, {"", 6, 6}};
    QTest::newRow("0000FF, char before: the last digit from the end")
        << "0000FF" << Char << B << Spans{{"", 0, 0},  {"0", 0, 1}, {"0", 1, 2}, {"0", 2, 3},
                                          {"0", 3, 4}, {"F", 4, 5}, {"F", 5, 6}};
    QTest::newRow("0000FF, char after")
        << "0000FF" << Char << F << Spans{{"0", 1, 2}, {"0", 2, 3}, {"0", 3, 4}, {"F", 4, 5},
                                          {"F", 5, 6}, {"", 6, 6},  {"", 6, 6}};
    QTest::newRow("0000FF, word at: the code, also at the end")
        << "0000FF" << Word << A << Spans{whole, whole, whole, whole, whole, whole, whole};
    // Spans(7, value) is seven copies: the same answer at each of offsets 0 to 6.
    QTest::newRow("0000FF, word before") << "0000FF" << Word << B << Spans(7, {"", 0, 0});
    QTest::newRow("0000FF, word after") << "0000FF" << Word << F << Spans(7, {"", 6, 6});
    // A code has no sentence, paragraph or line break, so each of these finds the whole text, even
    // at the end.
    for (const auto boundary : {Sentence, Paragraph, Line, None}) {
        const QByteArray name = "0000FF, " + nameOf(boundary);
        QTest::newRow((name + " at: the whole text, also at the end").constData())
            << "0000FF" << boundary << A << Spans(7, whole);
        QTest::newRow((name + " before").constData())
            << "0000FF" << boundary << B << Spans(7, {"", 0, 0});
        QTest::newRow((name + " after").constData())
            << "0000FF" << boundary << F << Spans(7, {"", 6, 6});
    }
    QTest::newRow("FFFFFF, char at the end")
        << "FFFFFF" << Char << A << Spans{{"F", 0, 1}, {"F", 1, 2}, {"F", 2, 3}, {"F", 3, 4},
                                          {"F", 4, 5}, {"F", 5, 6}, {"", 6, 6}};

    const Span first{"12", 0, 2}, second{"4AZ", 3, 6};
    QTest::newRow("12 4AZ, char at")
        << "12 4AZ" << Char << A << Spans{{"1", 0, 1}, {"2", 1, 2}, {" ", 2, 3}, {"4", 3, 4},
                                          {"A", 4, 5}, {"Z", 5, 6}, {"", 6, 6}};
    // Offset 2 is the blank, and the word at it is 4AZ that follows. At the end, offset 6, it is
    // the last word.
    QTest::newRow("12 4AZ, word at: the blank belongs to the next word, the end to the last")
        << "12 4AZ" << Word << A << Spans{first, first, second, second, second, second, second};
    QTest::newRow("12 4AZ, word before")
        << "12 4AZ" << Word << B
        << Spans{{"", 0, 0}, {"", 0, 0}, first, first, first, first, first};
    QTest::newRow("12 4AZ, word after")
        << "12 4AZ" << Word << F
        << Spans{second, second, {"", 6, 6}, {"", 6, 6}, {"", 6, 6}, {"", 6, 6}, {"", 6, 6}};
    QTest::newRow("12 4AZ, line at") << "12 4AZ" << Line << A << Spans(7, {"12 4AZ", 0, 6});

    const Span ab{"AB", 1, 3};
    QTest::newRow(" AB  , word at: blanks around one word")
        << " AB  " << Word << A << Spans{ab, ab, ab, ab, ab, ab};
    QTest::newRow(" AB  , word before") << " AB  " << Word << B << Spans(6, {"", 0, 0});
    QTest::newRow(" AB  , word after") << " AB  " << Word << F << Spans(6, {"", 5, 5});
    // A text of blanks has no word. Each offset answers an empty span at itself.
    QTest::newRow("blanks only, word at")
        << "  " << Word << A << Spans{{"", 0, 0}, {"", 1, 1}, {"", 2, 2}};
    QTest::newRow("blanks only, word after") << "  " << Word << F << Spans(3, {"", 2, 2});

    // Two UTF-16 units for the face: a character is never half of it.
    const QString face = QStringLiteral("\U0001F600");
    // The face takes offsets 1 and 2, and at either of them the character is the whole face, [1,
    // 3).
    const Span faceSpan{face, 1, 3};
    QTest::newRow("A, face, blank, B: char at")
        << "A" + face + " B" << Char << A
        << Spans{{"A", 0, 1}, faceSpan, faceSpan, {" ", 3, 4}, {"B", 4, 5}, {"", 5, 5}};
    QTest::newRow("A, face, blank, B: char before")
        << "A" + face + " B" << Char << B
        << Spans{{"", 0, 0}, {"A", 0, 1}, {"A", 0, 1}, faceSpan, {" ", 3, 4}, {"B", 4, 5}};
    QTest::newRow("A, face, blank, B: char after")
        << "A" + face + " B" << Char << F
        << Spans{faceSpan, {" ", 3, 4}, {" ", 3, 4}, {"B", 4, 5}, {"", 5, 5}, {"", 5, 5}};
    // The face is no word, so from offset 1 on, the word at is the next one, B.
    QTest::newRow("A, face, blank, B: word at, the face is no word")
        << "A" + face + " B" << Word << A
        << Spans{{"A", 0, 1}, {"B", 4, 5}, {"B", 4, 5}, {"B", 4, 5}, {"B", 4, 5}, {"B", 4, 5}};
}

void tst_editaccessible::boundaries() {
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(Side, side);
    QFETCH(Spans, expected);
    setFieldText(text);
    // A row must list one answer for each offset from 0 to the length.
    QCOMPARE(expected.size(), text.size() + 1); // a row gives every offset
    expectWholeRuns();
    // If expectWholeRuns failed, the queries are skipped: they could hang at the end of the text.
    if (QTest::currentTestFailed())
        return;
    for (int offset = 0; offset <= text.size(); ++offset) {
        const Span found = query(fieldText(), side, offset, boundary);
        const Span& wanted = expected[offset];
        QVERIFY2(found.text == wanted.text && found.start == wanted.start &&
                     found.end == wanted.end,
                 qPrintable(QStringLiteral("at %1: %2, expected %3")
                                .arg(offset)
                                .arg(describe(found), describe(wanted))));
    }
}

// Offsets that name a place: -1 the end of the text and -2 the caret, as Qt's line edit takes
// them; and offsets outside the text, which have no answer.
void tst_editaccessible::specialOffsets_data() {
    // All rows use 12 4AZ, and caret is where the caret goes before the query.
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<Span>("expected");

    // −1 asks at the end, offset 6, so the character there is empty and the word is the last one,
    // 4AZ.
    QTest::newRow("-1: char at the end") << 1 << -1 << QAccessible::CharBoundary << Span{"", 6, 6};
    QTest::newRow("-1: word at the end")
        << 1 << -1 << QAccessible::WordBoundary << Span{"4AZ", 3, 6};
    // With the caret at 1, −2 asks about offset 1, which is inside 12.
    QTest::newRow("-2: word at the caret in the first word")
        << 1 << -2 << QAccessible::WordBoundary << Span{"12", 0, 2};
    QTest::newRow("-2: char at the caret")
        << 4 << -2 << QAccessible::CharBoundary << Span{"A", 4, 5};
    QTest::newRow("-2: line at the caret at the end")
        << 6 << -2 << QAccessible::LineBoundary << Span{"12 4AZ", 0, 6};
    // Offsets past the end, and below −2, answer "" with −1 at both ends.
    QTest::newRow("past the end: nothing")
        << 1 << 7 << QAccessible::WordBoundary << Span{"", -1, -1};
    QTest::newRow("far past the end: nothing")
        << 1 << 1000 << QAccessible::LineBoundary << Span{"", -1, -1};
    QTest::newRow("below -2: nothing") << 1 << -3 << QAccessible::CharBoundary << Span{"", -1, -1};
}

void tst_editaccessible::specialOffsets() {
    QFETCH(int, caret);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(Span, expected);
    setFieldText(QStringLiteral("12 4AZ"));
    window.form->Edit1->setCursorPosition(caret);
    expectWholeRuns();
    if (QTest::currentTestFailed())
        return;
    const Span found = query(fieldText(), Side::At, offset, boundary);
    QVERIFY2(found.text == expected.text && found.start == expected.start &&
                 found.end == expected.end,
             qPrintable(describe(found)));
}

void tst_editaccessible::everyQueryReturns_data() {
    QTest::addColumn<QString>("text");
    for (const char* text : {"", "0000FF", "12 4AZ", "FFFFFF", " AB  ", "A\U0001F600 B", "  "})
        QTest::newRow(qPrintable(QStringLiteral("\"%1\"").arg(QString::fromUtf8(text))))
            << QString::fromUtf8(text);
}

// Every boundary on every side at every offset from the caret's -2 to past the end: each
// returns, with a span inside the text that holds the text it returns, and with a span
// wherever the offset is in the text.
void tst_editaccessible::everyQueryReturns() {
    QFETCH(QString, text);
    setFieldText(text);
    expectWholeRuns();
    if (QTest::currentTestFailed())
        return;
    const int length = int(text.size());
    // From −2, the caret, through the end and one past it, on every boundary and every side.
    for (int offset = -2; offset <= length + 1; ++offset)
        for (const auto boundary : allBoundaries)
            for (const Side side : {Side::Before, Side::At, Side::After}) {
                const Span found = query(fieldText(), side, offset, boundary);
                const QString where = QStringLiteral("%1 at %2, %3, side %4")
                                          .arg(describe(found))
                                          .arg(offset)
                                          .arg(QLatin1String(nameOf(boundary)))
                                          .arg(int(side));
                // none is the answer for an offset outside the text: an empty string at −1, −1.
                const bool none = found.start == -1 && found.end == -1 && found.text.isEmpty();
                const bool inText = found.start >= 0 && found.start <= found.end &&
                                    found.end <= length &&
                                    found.text == text.mid(found.start, found.end - found.start);
                QVERIFY2(none || inText, qPrintable(where));
                // From −2 through the length, each answer must lie inside the text. Only offsets
                // outside that range may answer none.
                QVERIFY2(inText || offset < -2 || offset > length, qPrintable(where));
            }
}

void tst_editaccessible::attributeRunCoversTheText_data() {
    QTest::addColumn<QString>("text");
    for (const char* text : {"", "0000FF", "12 4AZ", "FFFFFF"})
        QTest::newRow(qPrintable(QStringLiteral("\"%1\"").arg(QString::fromUtf8(text))))
            << QString::fromUtf8(text);
}

// A screen reader reads the text run by run; it read 0000FF as 0000F when every run was empty.
// The attributes are name:value pairs, which the AT-SPI bridge splits at ';' and ':' and which
// it cannot take without a value.
void tst_editaccessible::attributeRunCoversTheText() {
    QFETCH(QString, text);
    setFieldText(text);
    expectWholeRuns();
    // The start and end this query writes are not checked: expectWholeRuns already checked the run
    // at every offset.
    int start = 0;
    int end = 0;
    const QString attributes = fieldText()->attributes(0, &start, &end);
    QStringList names;
    // Empty pieces are skipped, so a trailing ';' is allowed. Each pair must then split into
    // exactly two parts, so an empty value or a ':' in a value fails.
    for (const QString& pair : attributes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        QVERIFY2(parts.size() == 2, qPrintable(pair));
        names << parts[0];
    }
    for (const char* name : {"font-family", "font-size", "color", "background-color"})
        QVERIFY2(names.contains(QLatin1String(name)), name);

    // One past the end has no run, so both ends are −1.
    fieldText()->attributes(int(text.size()) + 1, &start, &end);
    QCOMPARE(start, -1);
    QCOMPARE(end, -1);
}

void tst_editaccessible::textCaretAndSelection() {
    TEdit* edit = window.form->Edit1;
    setFieldText(QStringLiteral("12 4AZ"));
    QAccessibleTextInterface* text = fieldText();
    QCOMPARE(text->characterCount(), 6);
    QCOMPARE(text->text(0, 6), QStringLiteral("12 4AZ"));
    // For text(), an end of −1 means the end of the text.
    QCOMPARE(text->text(3, -1), QStringLiteral("4AZ")); // -1: to the end
    // Ends outside the text are clamped: −5 reads as 0, and 99 as 6. A start after the end gives a
    // null string.
    QCOMPARE(text->text(-5, 2), QStringLiteral("12"));
    QCOMPARE(text->text(4, 99), QStringLiteral("AZ"));
    QCOMPARE(text->text(4, 2), QString());

    text->setCursorPosition(2);
    QCOMPARE(edit->cursorPosition(), 2);
    QCOMPARE(text->cursorPosition(), 2);
    // A caret past the end is moved to the end, 6.
    text->setCursorPosition(99);
    QCOMPARE(text->cursorPosition(), 6);

    int start = 0;
    int end = 0;
    QCOMPARE(text->selectionCount(), 0);
    // With no selection, asking for selection 0 answers −1, −1.
    text->selection(0, &start, &end);
    QCOMPARE(start, -1);
    QCOMPARE(end, -1);

    // Selecting from 1 to 4 takes the characters 2, blank and 4, and puts the caret at the end
    // given last, 4.
    text->setSelection(0, 1, 4);
    QCOMPARE(edit->selectedText(), QStringLiteral("2 4"));
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 4);
    QCOMPARE(text->cursorPosition(), 4);

    text->setSelection(0, 4, 1); // from the end back: the caret at 1
    QCOMPARE(edit->selectedText(), QStringLiteral("2 4"));
    QCOMPARE(text->cursorPosition(), 1);

    // An index other than 0 changes nothing, and reading it back answers −1.
    text->setSelection(1, 0, 2); // a line edit has one selection only
    QCOMPARE(edit->selectedText(), QStringLiteral("2 4"));
    text->selection(1, &start, &end);
    QCOMPARE(start, -1);

    // Ends outside the text are clamped to it, so the whole text is selected.
    text->addSelection(-3, 99); // another one replaces it, inside the text
    QCOMPARE(edit->selectedText(), QStringLiteral("12 4AZ"));

    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    QCOMPARE(edit->selectedText(), QString());
}

void tst_editaccessible::charactersAreWhereTheyAreDrawn_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("a code") << "0000FF" << false;
    // Wide capitals test that rectangles are wide enough for the widest glyphs.
    QTest::newRow("wide capitals") << "CCCCCC" << false;
    QTest::newRow("a blank") << "12 4AZ" << false;
    // Longer than the field: it scrolls to show the caret at the end.
    QTest::newRow("scrolled") << "0123456789ABCDEF0123" << true;
}

// Each character's rectangle holds the character as the field draws it, all that the field
// draws of the text is in those rectangles, and the character at the middle of a rectangle is
// that character.
void tst_editaccessible::charactersAreWhereTheyAreDrawn() {
    QFETCH(QString, text);
    QFETCH(bool, scrolled);
    TEdit* edit = window.form->Edit1;
    // Without the focus there is no caret, so no caret pixel counts as ink.
    edit->clearFocus(); // no caret in the picture
    setFieldText(text);
    // The field is repainted before the screen is read, so the picture shows the new text.
    edit->repaint();
    QAccessibleTextInterface* accessible = fieldText();
    const QImage image = window.screenImage();
    // The image is indexed in device pixels, so the test needs a ratio of 1 for them to match
    // logical coordinates.
    QCOMPARE(window.ratio(), 1.0);
    const QPoint formOnScreen = window.form->mapToGlobal(QPoint(0, 0));
    const QRect fieldInForm(edit->mapTo(window.form.get(), QPoint(0, 0)), edit->size());

    QList<QRect> drawn; // the characters' rectangles in the field, in the form's coordinates
    int whole = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QRect onScreen = accessible->characterRect(i);
        QVERIFY2(!onScreen.isEmpty(), qPrintable(QString::number(i)));
        // Rectangles come in screen coordinates. They are moved into the form's coordinates, which
        // the image and fieldInForm use.
        const QRect r = onScreen.translated(-formOnScreen);
        // A rectangle that is only partly visible still goes into drawn, because the part inside
        // the field may show ink.
        if (r.intersects(fieldInForm))
            drawn << r;
        // Only characters wholly inside the field are checked for a hit test and for ink.
        if (!fieldInForm.contains(r))
            continue;
        ++whole;
        QCOMPARE(accessible->offsetAtPoint(onScreen.center()), i);
        // A blank draws nothing, so it passes without ink.
        bool inked = text[i] == QLatin1Char(' ');
        for (int y = r.top(); y <= r.bottom() && !inked; ++y)
            for (int x = r.left(); x <= r.right() && !inked; ++x)
                inked = ink(image.pixel(x, y));
        QVERIFY2(inked, qPrintable(QStringLiteral("nothing drawn for character %1").arg(i)));
    }
    // A scrolled field shows some characters whole but not all of them. An unscrolled one shows
    // every one.
    if (scrolled)
        QVERIFY(whole > 0 && whole < text.size());
    else
        QCOMPARE(whole, text.size());
    // The end of the text has no character, so its rectangle is null. A point outside the field
    // has offset −1.
    QVERIFY(accessible->characterRect(int(text.size())).isNull());
    QCOMPARE(accessible->offsetAtPoint(edit->mapToGlobal(QPoint(-5, -5))), -1);

    // Inside the field's frame, within the line, text is drawn only in those rectangles, give
    // or take a pixel of a glyph's edge.
    const QRect inner = fieldInForm.adjusted(1, 1, -1, -1);
    // Only the rows of the first rectangle are scanned; the field has a single line, so those rows
    // are the ones the text is drawn in.
    for (int y = drawn.first().top(); y <= drawn.first().bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) {
            if (!ink(image.pixel(x, y)))
                continue;
            const bool inside = std::any_of(drawn.begin(), drawn.end(), [&](const QRect& r) {
                // Each rectangle is widened by one pixel left and right, for a glyph's
                // anti-aliased edge.
                return r.adjusted(-1, 0, 1, 0).contains(x, y);
            });
            QVERIFY2(inside, qPrintable(QStringLiteral("text drawn at %1, %2, outside every "
                                                       "character's rectangle")
                                            .arg(x)
                                            .arg(y)));
        }
}

void tst_editaccessible::scrollingShowsTheSubstring() {
    TEdit* edit = window.form->Edit1;
    setFieldText(QStringLiteral("0123456789ABCDEF0123"));
    edit->repaint();
    const QRect fieldOnScreen(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    // After SetText the field is scrolled to its end, so the first character starts outside the
    // field.
    QVERIFY(!fieldOnScreen.contains(fieldText()->characterRect(0)));
    // Scrolling to characters 0 and 1 must bring both back into the field.
    fieldText()->scrollToSubstring(0, 2);
    edit->repaint();
    QVERIFY(fieldOnScreen.contains(fieldText()->characterRect(0)));
    QVERIFY(fieldOnScreen.contains(fieldText()->characterRect(1)));
}

void tst_editaccessible::editsEnterAsAPaste_data() {
    QTest::addColumn<QString>("before");
    // delete, insert and replace call the editable text interface. Any other value sets the
    // accessible Value.
    QTest::addColumn<QString>("edit"); // delete, insert, replace or value
    QTest::addColumn<int>("start");
    // insert takes start only; end is read only by delete and replace.
    QTest::addColumn<int>("end"); // for delete and replace
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");

    QTest::newRow("delete the end") << "FFFFFF"
                                    << "delete" << 4 << 6 << ""
                                    << "FFFF";
    QTest::newRow("delete to -1, the end") << "FFFFFF"
                                           << "delete" << 2 << -1 << ""
                                           << "FF";
    QTest::newRow("delete outside the text: all of it") << "FFFFFF"
                                                        << "delete" << -5 << 99 << ""
                                                        << "";
    QTest::newRow("delete a reversed range: nothing") << "FFFFFF"
                                                      << "delete" << 4 << 2 << ""
                                                      << "FFFFFF";
    // Six characters is the most the field holds: two of the four inserted zeros fit, which gives
    // FF00FF.
    QTest::newRow("insert is cut to the length limit") << "FFFF"
                                                       << "insert" << 2 << 0 << "0000"
                                                       << "FF00FF";
    QTest::newRow("insert into a full field: nothing") << "FFFFFF"
                                                       << "insert" << 0 << 0 << "1"
                                                       << "FFFFFF";
    // Inserted letters enter in upper case, as a paste does.
    QTest::newRow("insert in upper case") << ""
                                          << "insert" << 0 << 0 << "abc"
                                          << "ABC";
    // After setFieldText the caret is at the end, 4, so −2 inserts there.
    QTest::newRow("insert at -2, the caret") << "FFFF"
                                             << "insert" << -2 << 0 << "00"
                                             << "FFFF00";
    QTest::newRow("replace a range") << "FFFFFF"
                                     << "replace" << 2 << 4 << "00"
                                     << "FF00FF";
    // Pasted text that is a CSS color becomes its six-digit code.
    QTest::newRow("replace with a CSS color: its code") << "FFFFFF"
                                                        << "replace" << 0 << 6 << "rgb(0, 128, 255)"
                                                        << "0080FF";
    QTest::newRow("set the value") << "FFFFFF"
                                   << "value" << 0 << 0 << "#00ff80"
                                   << "00FF80";
}

// A tool's edit goes where a paste goes: through the field's case, its length limit and the
// reading of pasted colors, to its change handler (the box shows a complete code) and its undo.
void tst_editaccessible::editsEnterAsAPaste() {
    QFETCH(QString, before);
    QFETCH(QString, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, after);
    TEdit* field = window.form->Edit1;
    setFieldText(before);
    // The set-up's own change is not counted, so only the tool's edit is.
    changes = 0;

    QAccessibleEditableTextInterface* editable = this->field()->editableTextInterface();
    if (edit == QLatin1String("delete"))
        editable->deleteText(start, end);
    else if (edit == QLatin1String("insert"))
        editable->insertText(start, text);
    else if (edit == QLatin1String("replace"))
        editable->replaceText(start, end, text);
    else
        this->field()->setText(QAccessible::Value, text);

    QCOMPARE(field->text(), after);
    // An edit that changes the text runs the change handler once; an edit that changes nothing
    // runs it zero times.
    QCOMPARE(changes, after == before ? 0 : 1);
    // Only a complete six-digit code colours the box. After "delete the end" leaves FFFF, the box
    // stays white.
    const TColor shown = after.size() == 6 ? HtmlToColor(after.toStdU32String()) : clWhite;
    QCOMPARE(CurrentColor, shown);
    QCOMPARE(window.boxColor(), rgb(shown));
    // One undo brings back the text from before, so the tool's edit is a single undo step.
    if (after != before) {
        QVERIFY(field->CanUndo());
        field->Undo();
        QCOMPARE(field->text(), before);
    }
}

void tst_editaccessible::readOnlyFieldTakesNoEdits() {
    TEdit* edit = window.form->Edit1;
    edit->setReadOnly(true);
    QAccessibleEditableTextInterface* editable = field()->editableTextInterface();
    // Every way a tool can edit is tried on a read-only field. Not one may change the text or run
    // the change handler.
    editable->deleteText(0, 6);
    editable->insertText(0, QStringLiteral("00"));
    editable->replaceText(0, 6, QStringLiteral("000000"));
    field()->setText(QAccessible::Value, QStringLiteral("000000"));
    QCOMPARE(edit->text(), QStringLiteral("FFFFFF"));
    QCOMPARE(changes, 0);
}

// QTEST_MAIN makes the application object that the window and accessibility need.
QTEST_MAIN(tst_editaccessible)
#include "tst_editaccessible.moc"
