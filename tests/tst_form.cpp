// Building forms from layouts: the real layout binds every name, and every kind of name that
// does not resolve is an error naming the file and the line.
#include "Unit1.h"
#include "layouterror.h"
#include "windowplacement.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>

namespace {

// Reads the application's own layout from the Qt resource system as UTF-8 text. A missing resource
// ends the whole run through qFatal, so no test goes on to compare against an empty text.
QString realLayout() {
    QFile file(QStringLiteral(":/app/Unit1.layout"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the layout resource is missing");
    return QString::fromUtf8(file.readAll());
}

// The first capture of each line of the layout that matches the pattern, in file order.
QStringList layoutNames(const QString& layout, const QString& pattern) {
    QStringList names;
    // MultilineOption makes ^ and $ match at the start and end of every layout line, not only of
    // the whole text. For example, the pattern ^ +object (\w+): applied to the line "  object
    // Edit1: TEdit" captures Edit1.
    const QRegularExpression line(pattern, QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : line.globalMatch(layout))
        names << match.captured(1);
    return names;
}

// The line of the last place where fragment stands.
int lineOf(const QString& text, const QString& fragment) {
    // lastIndexOf picks the final occurrence, so a fragment that also appears earlier is reported
    // at its last place. The line is one plus the newlines before it: in "a\nb\nc" the fragment
    // "c" sits at index 4, has two newlines before it and gives 3. An absent fragment gives -1.
    const qsizetype at = text.lastIndexOf(fragment);
    return at < 0 ? -1 : int(text.left(at).count(QLatin1Char('\n'))) + 1;
}

// A form with one field and one handler, to see when the layout binds its events.
class TTestForm : public TForm {
public:
    // Null until the layout creates an object named Edit1 and the field binding stores it here.
    TEdit* Edit1 = nullptr;
    // Counts calls of Edit1Change, so the test can tell whether setting Text from the layout fired
    // the handler.
    int changes = 0;

    void Edit1Change(TObject*) { ++changes; }

    // The table is a function-local static, built on the first call and shared by every TTestForm.
    // The class name in it is what the test layout puts after "object Form:", and each entry ties
    // a layout name to a member.
    const FormBindings& bindings() const override {
        static const FormBindings table{QStringLiteral("TTestForm"),
                                        {field("Edit1", &TTestForm::Edit1)},
                                        {handler("Edit1Change", &TTestForm::Edit1Change)}};
        return table;
    }
    // Empty because the test hands its layout text straight to createFromLayout.
    QString layoutPath() const override { return {}; }
};

// A box and two fields, of which the second takes the colors dropped on the box.
class TTwoFieldForm : public TForm {
public:
    TPaintBox* PaintBox1 = nullptr;
    TEdit* Edit1 = nullptr;
    // The field the test layout names as the box's DropTarget, although Edit1 also has a drop
    // handler.
    TEdit* Edit2 = nullptr;
    // Each call of FieldDropColor appends its sender and color in arrival order, so the test can
    // see which field received a drop and how often.
    QList<std::pair<QObject*, TColor>> dropped;

    // Both fields bind this one handler, so only Sender tells them apart.
    void FieldDropColor(TObject* Sender, TColor Color) { dropped.append({Sender, Color}); }

    const FormBindings& bindings() const override {
        // Both fields' OnDropColor lines name FieldDropColor, so one handler entry serves the two
        // events.
        static const FormBindings table{
            QStringLiteral("TTwoFieldForm"),
            {field("PaintBox1", &TTwoFieldForm::PaintBox1), field("Edit1", &TTwoFieldForm::Edit1),
             field("Edit2", &TTwoFieldForm::Edit2)},
            {handler("FieldDropColor", &TTwoFieldForm::FieldDropColor)}};
        return table;
    }
    QString layoutPath() const override { return {}; }
};

} // namespace

class tst_form : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function. Any warning at all during a test fails it, so a layout or
    // binding problem that is only logged cannot pass unnoticed.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void realLayoutBindsEveryFieldAndHandler();
    void initialTextIsSetBeforeTheChangeHandlerIsBound();
    void boxHandsDroppedColorsToItsDropTarget();
    void brokenLayoutIsAnError_data();
    void brokenLayoutIsAnError();
    void windowMovesInJustFarEnoughToBeWhole_data();
    void windowMovesInJustFarEnoughToBeWhole();
};

void tst_form::realLayoutBindsEveryFieldAndHandler() {
    TForm1 form;
    // Loads the same layout file the application uses, through the path the form itself reports.
    form.createFromLayoutFile(form.layoutPath());

    const FormBindings& bindings = form.bindings();
    QStringList fields, handlers;
    for (const FieldBinding& f : bindings.fields) {
        fields << f.name;
        // The first check is that the member was filled. The second is that an object of that name
        // hangs somewhere under the form. The field name is the failure text.
        QVERIFY2(f.isAssigned(form), qPrintable(f.name));
        QVERIFY2(form.findChild<QObject*>(f.name), qPrintable(f.name));
    }
    for (const HandlerBinding& h : bindings.handlers)
        handlers << h.name;
    // The form has a field for every component of its layout and a handler for every event
    // there, and nothing more.
    const QString layout = realLayout();
    // At least one leading space is required, so only nested objects count and the top-level form
    // line is skipped. "  object Panel1: TPanel" gives Panel1, while an unindented "object Form1:
    // TForm1" gives nothing.
    QStringList components = layoutNames(layout, QStringLiteral(R"(^ +object (\w+):)"));
    // Matches an optionally indented On... property up to the end of its line and keeps the
    // handler name it assigns.
    QStringList events = layoutNames(layout, QStringLiteral(R"(^ *On\w+ = (\w+)$)"));
    // Sorting makes the comparisons independent of the order in which the bindings and the layout
    // list their names.
    fields.sort();
    components.sort();
    handlers.sort();
    events.sort();
    // Several events in the layout may name the same handler, while the bindings list each handler
    // once. Duplicates are dropped so the two lists can match.
    events.removeDuplicates();
    // Comparing whole lists catches both directions: a field with no component, and a component
    // with no field.
    QCOMPARE(fields, components);
    QCOMPARE(handlers, events);

    // Spot checks that the events were actually wired on the created objects, not only named in
    // the tables.
    QVERIFY(form.OnCreate);
    QVERIFY(form.PaintBox1->OnClick);
    QVERIFY(form.PaintBox1->OnPaint);
    // The DropTarget name in the layout must resolve to the Edit1 object itself.
    QCOMPARE(form.PaintBox1->DropTarget, form.Edit1);
    QVERIFY(form.Edit1->OnChange);
    QVERIFY(form.Edit1->OnKeyPress);
    QVERIFY(form.Edit1->OnTextEnter);
    QVERIFY(form.Edit1->OnContextPopup);
    QVERIFY(form.Edit1->OnDropColor);
    // Nesting in the layout becomes widget parenthood, so the box lies inside Panel1. The dialog's
    // parent is the form object.
    QCOMPARE(form.PaintBox1->parentWidget(), form.Panel1);
    QCOMPARE(form.ColorDialog1->parent(), &form);

    // Creation order is drawing order: later controls lie over earlier ones.
    QStringList order, layoutOrder;
    // QObject::children lists children in the order they were added, so this is creation order.
    // Non-widget children are skipped.
    for (QObject* child : form.children())
        if (child->isWidgetType())
            order << child->objectName();
    // Exactly two spaces of indent picks only objects directly under the form. Names that are not
    // direct widget children are dropped, so both lists cover the same kind of object.
    for (const QString& name : layoutNames(layout, QStringLiteral(R"(^  object (\w+):)")))
        if (form.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
            layoutOrder << name;
    QCOMPARE(order, layoutOrder);
    // Pinning the count at ten keeps the comparison from passing with two equally short or empty
    // lists.
    QCOMPARE(order.size(), 10);
}

// Which field takes a color dropped on the box is the layout's to say, however many a form has.
void tst_form::boxHandsDroppedColorsToItsDropTarget() {
    TTwoFieldForm form;
    // Edit2, the second of two fields bound to the same handler, is named as the drop target. The
    // second argument is the name an error from this layout would quote.
    form.createFromLayout(
        QStringLiteral("object Form: TTwoFieldForm\n"
                       "  object PaintBox1: TPaintBox\n"
                       "    Width = 40\n    Height = 40\n"
                       "    DropTarget = Edit2\n"
                       "  end\n"
                       "  object Edit1: TEdit\n    OnDropColor = FieldDropColor\n  end\n"
                       "  object Edit2: TEdit\n    OnDropColor = FieldDropColor\n  end\n"
                       "end\n"),
        QStringLiteral("two fields"));
    QMimeData mime;
    mime.setColorData(QColor(0x12, 0x34, 0x56));
    // sendEvent delivers synchronously, so acceptance can be checked right after the call. The
    // drag must be accepted on entering before a drop is meaningful.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form.PaintBox1, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form.PaintBox1, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(form.dropped.size(), 1);
    // The sender is Edit2, neither the box nor Edit1, which shows the box forwards the color to
    // the target the layout named.
    QCOMPARE(form.dropped.first().first, form.Edit2);
    // The QColor's components arrive as the TColor that RGB builds from the same three bytes.
    QCOMPARE(form.dropped.first().second, RGB(0x12, 0x34, 0x56));

    // A field without a handler for dropped colors takes none, and neither does a box that
    // hands them to it.
    form.Edit2->OnDropColor = nullptr;
    // A fresh event, because the first one already carries its acceptance.
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form.PaintBox1, &refused);
    QVERIFY(!refused.isAccepted());
}

void tst_form::initialTextIsSetBeforeTheChangeHandlerIsBound() {
    TTestForm form;
    // Text comes after OnChange in this layout. If the layout applied properties strictly in
    // order, setting Text would already count a change.
    form.createFromLayout(QStringLiteral("object Form: TTestForm\n"
                                         "  object Edit1: TEdit\n"
                                         "    OnChange = Edit1Change\n"
                                         "    Text = 'FFFFFF'\n"
                                         "  end\n"
                                         "end\n"),
                          QStringLiteral("test.layout"));
    // No change was counted while the layout set the initial text.
    QCOMPARE(form.changes, 0);
    form.Edit1->SetText(U"000000");
    // Once the form is built, a change of text reaches the bound handler exactly once.
    QCOMPARE(form.changes, 1);
}

// Each row edits the real layout. The first occurrence of find is replaced by replace, message
// must occur in the error text, and lineMarker locates the line the error should report.
void tst_form::brokenLayoutIsAnError_data() {
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lineMarker"); // the error's line holds it last; empty: line 1

    QTest::newRow("unknown class") << "object Bevel2: TBevel"
                                   << "object Bevel2: TBevl"
                                   << "unknown class 'TBevl'"
                                   << "object Bevel2:";
    // The trailing context picks the Shape line of the object just before Bevel1. Since only the
    // first occurrence is replaced, a bare "Shape = bsFrame" could hit another object.
    QTest::newRow("unknown property") << "    Shape = bsFrame\n  end\n  object Bevel1"
                                      << "    Shap = bsFrame\n  end\n  object Bevel1"
                                      << "TBevel has no property 'Shap'"
                                      << "Shap =";
    QTest::newRow("unknown value") << "BevelOuter = bvLowered"
                                   << "BevelOuter = bvLowerd"
                                   << "unknown value 'bvLowerd' for BevelOuter"
                                   << "bvLowerd";
    // The closing bracket keeps the marker from matching a cdSolidColor that remains elsewhere in
    // the file.
    QTest::newRow("unknown set member") << "[cdFullOpen, cdSolidColor]"
                                        << "[cdFullOpen, cdSolid]"
                                        << "unknown value 'cdSolid' in Options"
                                        << "cdSolid]";
    QTest::newRow("value of the wrong kind") << "Left = 405"
                                             << "Left = 'x'"
                                             << "Left needs a number"
                                             << "Left = 'x'";
    QTest::newRow("unknown color") << "Color = clBtnFace"
                                   << "Color = clBtnFaec"
                                   << "unknown value 'clBtnFaec' for Color"
                                   << "clBtnFaec";
    // A $-prefixed number in place of a color name is reported with its own message.
    QTest::newRow("unknown system color") << "Color = clBtnFace"
                                          << "Color = $80000063"
                                          << "Color names no known system color"
                                          << "$80000063";
    QTest::newRow("no such field") << "object Label4: TLabel"
                                   << "object Label5: TLabel"
                                   << "TForm1 has no field 'Label5'"
                                   << "object Label5";
    QTest::newRow("field of another class") << "object Bevel2: TBevel"
                                            << "object Bevel2: TLabel"
                                            << "field 'Bevel2' of TForm1 cannot hold a TLabel"
                                            << "object Bevel2:";
    // Closing Label4 at once and opening Label6, which takes over the rest of Label4's body. The
    // error expected is the one for Label6 having no field.
    QTest::newRow("field left empty") << "object Label4: TLabel\n"
                                      << "object Label4: TLabel\n  end\n  object Label6: TLabel\n"
                                      << "TForm1 has no field 'Label6'"
                                      << "object Label6";
    QTest::newRow("no such handler") << "OnClick = PaintBox1Click"
                                     << "OnClick = PaintBox1Clik"
                                     << "TForm1 has no handler 'PaintBox1Clik'"
                                     << "PaintBox1Clik";
    QTest::newRow("handler of the wrong kind") << "OnClick = PaintBox1Click"
                                               << "OnClick = Edit1KeyPress"
                                               << "handler 'Edit1KeyPress' does not fit OnClick"
                                               << "OnClick = Edit1KeyPress";
    // The handler exists and would fit elsewhere, but TEdit has no OnPaint, so the property error
    // comes before any handler check.
    QTest::newRow("event the class lacks") << "OnChange = Edit1Change"
                                           << "OnPaint = Edit1Change"
                                           << "TEdit has no property 'OnPaint'"
                                           << "OnPaint = Edit1Change";
    // lastIndexOf finds the renamed object, provided the original Label3 appears earlier in the
    // file.
    QTest::newRow("name used twice") << "object Label4: TLabel"
                                     << "object Label3: TLabel"
                                     << "the name 'Label3' is used twice"
                                     << "object Label3: TLabel";
    QTest::newRow("form of another class") << "object Form1: TForm1"
                                           << "object Form1: TForm2"
                                           << "the layout describes a TForm2, not a TForm1"
                                           << "";
    // The inserted object lands inside Label4, after its Caption line.
    QTest::newRow("control inside a label")
        << "    Caption = 'Homepage'\n"
        << "    Caption = 'Homepage'\n    object X: TBevel\n    end\n"
        << "'Label4' cannot hold 'X'"
        << "object X";
    QTest::newRow("missing end") << "\nend\n"
                                 << "\n"
                                 << "object 'Form1' has no 'end'"
                                 << "";
    QTest::newRow("unterminated string") << "Caption = 'Tessaro'"
                                         << "Caption = 'Tessaro"
                                         << "a string has no closing quote"
                                         << "Caption = 'Tessaro";
    QTest::newRow("not a value") << "Top = 298"
                                 << "Top = 29 8"
                                 << "'29 8' is not a value"
                                 << "29 8";
    QTest::newRow("not a property line") << "Top = 298"
                                         << "Top 298"
                                         << "expected 'Property = value', found 'Top 298'"
                                         << "Top 298";
    // The marker's last occurrence is the added end, since it now closes the file.
    QTest::newRow("text after the end") << "\nend\n"
                                        << "\nend\nend\n"
                                        << "text after the last 'end'"
                                        << "end";
    QTest::newRow("unsupported link setting") << "UsePopup = False"
                                              << "UsePopup = True"
                                              << "UsePopup = True is not supported"
                                              << "UsePopup = True";
    QTest::newRow("label for no component") << "FocusControl = Edit1"
                                            << "FocusControl = Edit2"
                                            << "FocusControl names no component: 'Edit2'"
                                            << "FocusControl = Edit2";
    QTest::newRow("label for a component that is no control")
        << "FocusControl = Edit1"
        << "FocusControl = ColorDialog1"
        << "FocusControl cannot name 'ColorDialog1'"
        << "FocusControl = ColorDialog1";
    QTest::newRow("drop target that is no field") << "DropTarget = Edit1"
                                                  << "DropTarget = Label1"
                                                  << "DropTarget cannot name 'Label1'"
                                                  << "DropTarget = Label1";
    QTest::newRow("color dialog folded") << "Options = [cdFullOpen, cdSolidColor]"
                                         << "Options = [cdSolidColor]"
                                         << "Options without cdFullOpen is not supported"
                                         << "Options = [cdSolidColor]";
    // A link whose scheme is neither mailto nor web is rejected; the marker is the scheme part of
    // the new target.
    QTest::newRow("link to something else") << "'https://www.example.org/'"
                                            << "'file:///etc/passwd'"
                                            << "is not a mailto: or web address"
                                            << "file:///";
}

void tst_form::brokenLayoutIsAnError() {
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(QString, message);
    QFETCH(QString, lineMarker);

    QString layout = realLayout();
    // The edit must hit, or the row would run on an unchanged layout and fail for a misleading
    // reason.
    QVERIFY2(layout.contains(find), qPrintable(find));
    // Only the first occurrence is replaced, which is why several rows carry context around the
    // text they change.
    layout.replace(layout.indexOf(find), find.size(), replace);
    // The line is computed on the edited text, because inserted or removed newlines shift what
    // follows.
    const int line = lineMarker.isEmpty() ? 1 : lineOf(layout, lineMarker);
    QVERIFY(line > 0);

    TForm1 form;
    try {
        // The name passed here is the one the error quotes; the text itself comes from the edited
        // string.
        form.createFromLayout(layout, QStringLiteral("app/Unit1.layout"));
        QFAIL("the broken layout was accepted");
    } catch (const LayoutError& error) {
        // Containment rather than equality, so the error text may carry more detail. The full
        // what() serves as the failure message.
        QVERIFY2(error.message().contains(message), error.what());
        QCOMPARE(error.line(), line);
        // what() must begin with "file:line: ", for example "app/Unit1.layout:1: " for a form of
        // another class.
        QVERIFY(QString::fromUtf8(error.what())
                    .startsWith(QStringLiteral("app/Unit1.layout:%1: ").arg(line)));
    }
}

// Each row gives a window rectangle, the area it must fit in, and the top-left point fitInside
// should return.
void tst_form::windowMovesInJustFarEnoughToBeWhole_data() {
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");

    const QRect screen(0, 0, 1280, 1024);
    // 405 + 330 = 735 and 298 + 205 = 503 both lie inside 1280 x 1024, so the point is unchanged.
    QTest::newRow("fits: stays") << QRect(405, 298, 330, 205) << screen << QPoint(405, 298);
    // 950 + 330 = 1280 and 819 + 205 = 1024 end exactly on the area's edges, and that still counts
    // as inside.
    QTest::newRow("touches the corner: stays")
        << QRect(950, 819, 330, 205) << screen << QPoint(950, 819);
    // 951 + 330 = 1281 is one past the right edge, so the window moves left by one, to 950.
    QTest::newRow("one pixel out right") << QRect(951, 100, 330, 205) << screen << QPoint(950, 100);
    // 640 - 330 = 310 for x. For y, 298 + 205 = 503 fits within 512, so y stays.
    QTest::newRow("scale 2 on 1280 x 1024: out right")
        << QRect(405, 298, 330, 205) << QRect(0, 0, 640, 512) << QPoint(310, 298);
    // x becomes 640 - 330 = 310, as before. For y, 400 + 205 = 605 exceeds 512, so y becomes 512 -
    // 205 = 307.
    QTest::newRow("out right and below")
        << QRect(405, 400, 330, 205) << QRect(0, 0, 640, 512) << QPoint(310, 307);
    QTest::newRow("out left and above") << QRect(-20, -5, 330, 205) << screen << QPoint(0, 0);
    // The area starts at x 1280 and y 30. 1300 + 330 fits within 1280 + 1920, so x stays, while y
    // 10 lies above 30 and moves to 30.
    QTest::newRow("area with an offset (a panel, a second monitor)")
        << QRect(1300, 10, 330, 205) << QRect(1280, 30, 1920, 1170) << QPoint(1300, 30);
    // 700 > 640 and 600 > 512, so no position fits; the area's left and top edges take precedence
    // over its right and bottom.
    QTest::newRow("larger than the area: its top-left edge wins")
        << QRect(50, 50, 700, 600) << QRect(0, 0, 640, 512) << QPoint(0, 0);
}

void tst_form::windowMovesInJustFarEnoughToBeWhole() {
    QFETCH(QRect, window);
    QFETCH(QRect, area);
    QFETCH(QPoint, expected);
    QCOMPARE(fitInside(window, area), expected);
}

QTEST_MAIN(tst_form)
#include "tst_form.moc"
