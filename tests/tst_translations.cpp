// The program in the user's language: Qt's own texts and the program's in the field's menu, the
// color dialog and the command line, each menu and dialog with one mnemonic a key; and a walk
// through everything a person sees or an assistive tool reads, with a translator that marks
// every text it is asked for, which finds no text that bypassed the translations and none that
// a catalog lacks.
#include "colordescription.h"
#include "colorpickerdialog.h"
#include "commandline.h"
#include "displayserver.h"
#include "lastingclipboard.h"
#include "layoutreader.h"
#include "notations.h"
#include "pastedcode.h"
#include "pickcommand.h"
#include "programrun.h"
#include "screencolorpicker.h"
#include "screenpickwindow.h"
#include "spectrumfield.h"
#include "translations.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace {

// The folder of built catalogs: Translations gets it in languages(), and QTranslator::load gets it
// as the directory to search in everyTextAskedForIsInEachCatalog.
const QString kCatalogs = QStringLiteral(TESSARO_BUILD_TRANSLATIONS);

// The --format names, in the order of the table.
QStringList notationNames() {
    // Built at run time from the notation table, so the Spanish error row in commandLine_data
    // expects exactly the list the program prints, whatever notations the table holds.
    QStringList names;
    for (const Notation& notation : ColorNotations())
        names << QLatin1String(notation.name);
    return names;
}

// The languages the program has a catalog for, as the build found them.
QStringList programLanguages() {
    // For "de,fr,es" this gives three names. SkipEmptyParts keeps a trailing or doubled comma from
    // adding an empty language. An empty value gives no languages at all, which leaves only the
    // English row in languages_data and no rows in everyTranslationKeepsItsPlaceholders_data.
    return QStringLiteral(TESSARO_LANGUAGES).split(u',', Qt::SkipEmptyParts);
}

// Every text it is asked for, marked: ⟦text⟧. A text shown without the marks never went
// through the translations.
class MarkingTranslator : public QTranslator {
public:
    // Nothing is ever loaded into this translator, so by the base class's reckoning it would be
    // empty; it claims otherwise.
    bool isEmpty() const override { return false; }
    // An empty source gets an empty answer, which Qt takes as no translation, so empty texts stay
    // empty rather than becoming a pair of bare marks. Any other source is recorded with its
    // context and returned marked, "Color" as "⟦Color⟧". The disambiguation and the count are
    // ignored.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (!source || !*source)
            return {};
        asked.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        return QChar(u'\u27E6') + QString::fromUtf8(source) + QChar(u'\u27E7');
    }
    // Mutable because translate() is const. As a set it keeps each context and source pair once,
    // however often it is asked for, and everyTextAskedForIsInEachCatalog checks each pair against
    // the catalogs.
    mutable std::set<std::pair<QString, QString>> asked;
};

// The words of a text that are outside its marks. What is not a word: a color code or a number
// ("FF 00 00", "#0080ff", "61.52%"), an option ("--pick") and the program's name.
QStringList unmarkedWords(const QString& text) {
    // Depth counts nested marks. An argument filled into a marked text brings its own marks, as in
    // "⟦Picked ⟦green⟧⟧". A closing mark with no opener is clamped at zero, so later text still
    // counts as outside.
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'\u27E6')
            ++depth;
        else if (c == u'\u27E7')
            depth = qMax(0, depth - 1);
        else if (depth == 0)
            outside += c;
    }
    // Candidate words are runs of letters, digits and #, %, ., _, - characters. The expressions
    // are static, so they are compiled once.
    static const QRegularExpression token(QStringLiteral("[\\p{L}\\p{N}#%._-]+"));
    // Tokens that are not words: uppercase hex with an optional #, lowercase hex after a #,
    // anything starting with a dash, anything with a digit, and the program's name. "FF" matches
    // the first alternative, "#0080ff" the second, "61.52%" the digit one and "--pick" the dash
    // one.
    static const QRegularExpression notWord(
        QStringLiteral("^(#?[0-9A-F]+|#[0-9a-f]+|-.*|.*\\d.*|tessaro)$"));
    QStringList words;
    // A token needs a letter to count, so punctuation runs such as "." are dropped. Outside
    // "⟦Hue⟧: 120" the only token is "120", so there are no words. Unmarked "Copy #0080ff" yields
    // "Copy", because "#0080ff" matches notWord.
    for (const QRegularExpressionMatch& m : token.globalMatch(outside))
        if (m.captured().contains(QRegularExpression(QStringLiteral("\\p{L}"))) &&
            !notWord.match(m.captured()).hasMatch())
            words << m.captured();
    return words;
}

// Whether a text reads as one CSS color (a Copy As item): that is no words either.
bool readsAsColor(const QString& text) {
    // The text is exempt whole when codeInPastedText finds a code in it. A CSS function name such
    // as rgb has no digit and would otherwise count as an unmarked word.
    return codeInPastedText(text.toStdU32String()).has_value();
}

// Environment variables as they were, back when this goes.
class EnvironmentScope {
public:
    // Each name records separately whether it was set, because qgetenv gives an empty value both
    // for unset and for set-to-empty. Only the pointers are kept, so the names must outlive the
    // scope; string literals do.
    explicit EnvironmentScope(std::initializer_list<const char*> names) {
        for (const char* name : names)
            m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    // Variables that were unset before are removed, not set to an empty value, so the process
    // environment ends up as it was.
    ~EnvironmentScope() {
        for (const Saved& saved : m_saved) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

private:
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> m_saved;
};

// A display server that takes connections (the kernel's queue of new clients does) and never
// says a word: on a Unix socket at a path, or on a free TCP port of 127.0.0.1.
class SilentServer {
public:
    // The zeroed address leaves the terminator in place, since at most sizeof sun_path - 1 bytes
    // are copied. listening is true only if both bind and listen succeed. Nothing ever accepts, so
    // the kernel queues up to 16 clients whose connects succeed and who then get no bytes.
    explicit SilentServer(const QString& path) : m_fd(socket(AF_UNIX, SOCK_STREAM, 0)) {
        const QByteArray file = path.toLocal8Bit();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, file.constData(),
                    std::min(size_t(file.size()), sizeof address.sun_path - 1));
        listening = bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                    listen(m_fd, 16) == 0;
    }
    // The zeroed port asks the kernel for any free one, and getsockname reads back the one it
    // chose. listening is true only if bind, listen and getsockname all succeed.
    SilentServer() : m_fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        listening = bind(m_fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                    listen(m_fd, 16) == 0 &&
                    getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        port = ntohs(address.sin_port);
    }
    // Copying is deleted so that two objects never close the same descriptor.
    ~SilentServer() { ::close(m_fd); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool listening = false;
    int port = 0;

private:
    int m_fd;
};

// where is a readable path to the text, such as "dialog: QLabel text". text is what was shown or
// told there.
struct Seen {
    QString where;
    QString text;
};

// Empty texts are dropped. Besides having nothing to translate, a place that yields only empty
// texts then leaves no entry, so everyTextIsMarked's reached checks fail for it.
void addSeen(QList<Seen>& seen, const QString& where, const QString& text) {
    if (!text.isEmpty())
        seen << Seen{where, text};
}

// Only visible, non-separator items are taken, each with its status tip. Submenus are walked with
// a path that grows by the item's text, such as "context menu > Copy &As"; the reached check for
// "context menu > " relies on this.
void collectMenu(QMenu& menu, const QString& where, QList<Seen>& seen) {
    addSeen(seen, where + QStringLiteral(" title"), menu.title());
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        addSeen(seen, where + QStringLiteral(" item"), action->text());
        addSeen(seen, where + QStringLiteral(" item status tip"), action->statusTip());
        if (action->menu())
            collectMenu(*action->menu(), where + QStringLiteral(" > ") + action->text(), seen);
    }
}

// The depth limit of 20 stops the walk on a cycle or a very deep tree. A node with no QObject
// behind it is named "item" in the path. The name, description, help and full text content are all
// taken.
void collectAccessible(QAccessibleInterface* node, const QString& where, QList<Seen>& seen,
                       int depth = 0) {
    if (!node || !node->isValid() || depth > 20)
        return;
    const QString here =
        where + QStringLiteral(" / ") +
        QString::fromLatin1(node->object() ? node->object()->metaObject()->className() : "item");
    addSeen(seen, here + QStringLiteral(" name"), node->text(QAccessible::Name));
    addSeen(seen, here + QStringLiteral(" description"), node->text(QAccessible::Description));
    addSeen(seen, here + QStringLiteral(" help"), node->text(QAccessible::Help));
    if (QAccessibleTextInterface* text = node->textInterface())
        addSeen(seen, here + QStringLiteral(" text"), text->text(0, text->characterCount()));
    for (int i = 0; i < node->childCount(); ++i)
        collectAccessible(node->child(i), here, seen, depth + 1);
}

// Every text of a window and its children, as shown and as told to assistive tools.
void collectWindow(QWidget& window, const QString& where, QList<Seen>& seen) {
    // findChildren returns every descendant, hidden ones too, so widgets that are not showing are
    // still checked. The window is put first so its own title is read. Titles are taken only from
    // widgets that are windows.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        const QString here = where + QStringLiteral(": ") +
                             QString::fromLatin1(w->metaObject()->className()) +
                             (w->objectName().isEmpty() ? QString() : u' ' + w->objectName());
        if (w->isWindow())
            addSeen(seen, here + QStringLiteral(" title"), w->windowTitle());
        addSeen(seen, here + QStringLiteral(" tooltip"), w->toolTip());
        addSeen(seen, here + QStringLiteral(" status tip"), w->statusTip());
        addSeen(seen, here + QStringLiteral(" what's this"), w->whatsThis());
        addSeen(seen, here + QStringLiteral(" accessible name"), w->accessibleName());
        addSeen(seen, here + QStringLiteral(" accessible description"), w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w))
            addSeen(seen, here + QStringLiteral(" text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            addSeen(seen, here + QStringLiteral(" text"), button->text());
        if (auto* field = qobject_cast<QLineEdit*>(w))
            addSeen(seen, here + QStringLiteral(" placeholder"), field->placeholderText());
    }
    collectAccessible(QAccessible::queryAccessibleInterface(&window), where, seen);
}

// The message a window's notification says now (announce()).
QString notification(QWidget& window) {
    // Both lookups are for direct children only. If either is missing, the result is empty and
    // addSeen drops it.
    auto* holder =
        window.findChild<QWidget*>(QStringLiteral("announcements"), Qt::FindDirectChildrenOnly);
    auto* shown = holder ? holder->findChild<QWidget*>(QStringLiteral("announcement"),
                                                       Qt::FindDirectChildrenOnly)
                         : nullptr;
    return shown ? shown->accessibleName() : QString();
}

// The window's own captions and link addresses, which are the layout's data, not the program's
// texts: read from the layout itself.
QSet<QString> layoutCaptions() {
    // Without the layout resource the whole test run stops. Caption and URL values are gathered
    // from every object in the tree; "Html Color:", which languages() expects in each language, is
    // exempted this way.
    QFile file(QStringLiteral(":/app/Unit1.layout"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the window's layout is not in the program");
    QSet<QString> captions;
    const std::function<void(const LayoutObject&)> read = [&](const LayoutObject& object) {
        for (const LayoutProperty& property : object.properties)
            if (property.name == QLatin1String("Caption") || property.name == QLatin1String("URL"))
                captions << property.value.text;
        for (const LayoutObject& child : object.children)
            read(child);
    };
    read(readLayout(QString::fromUtf8(file.readAll()), file.fileName()));
    return captions;
}

// The mnemonic letter of a text, lowercased, or nothing.
QChar mnemonic(const QString& text) {
    // "&&" is a literal ampersand, so ++i skips its second character. In "A && &B" the first pair
    // is skipped and the result is 'b'. A trailing & has nothing after it and is ignored by the
    // loop bound. Only the first mnemonic counts.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// The texts that share a mnemonic letter, or an empty list.
QStringList mnemonicClashes(const QStringList& texts) {
    // Texts without a mnemonic take no part. "&Copy" and "&Cancel" share 'c' and give "&Copy /
    // &Cancel". The order of the clashes follows the hash, so it only serves the failure message.
    QHash<QChar, QStringList> byLetter;
    for (const QString& text : texts)
        if (const QChar letter = mnemonic(text); !letter.isNull())
            byLetter[letter] << text;
    QStringList clashes;
    for (const QStringList& sharing : std::as_const(byLetter))
        if (sharing.size() > 1)
            clashes << sharing.join(QStringLiteral(" / "));
    return clashes;
}

// The texts as shown, ampersands included, in menu order, compared whole against
// LanguageTexts::menu.
QStringList visibleItems(const QMenu& menu) {
    QStringList items;
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->isVisible())
            items << action->text();
    return items;
}

// The first item that opens a submenu, or null if none does; languages() checks for null before
// using it.
QMenu* submenu(const QMenu& menu) {
    for (QAction* action : menu.actions())
        if (action->menu())
            return action->menu();
    return nullptr;
}

// Labels come in findChildren order, which LanguageTexts takes as the order the dialog makes them.
// Empty labels are left out.
QStringList dialogLabels(const ColorPickerDialog& dialog) {
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            labels << label->text();
    return labels;
}

// Unlike labels, every button is taken, hidden ones and those with empty text included.
QStringList dialogButtons(const ColorPickerDialog& dialog) {
    QStringList buttons;
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        buttons << button->text();
    return buttons;
}

} // namespace

class tst_translations : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and data row; each test that needs the window creates it
    // afresh with window.create().
    void cleanup() { window.destroy(); }

    void languages_data();
    void languages();
    void commandLine_data();
    void commandLine();
    void searchOrder_data();
    void searchOrder();
    void everyTextIsMarked();
    void everyTextAskedForIsInEachCatalog();
    void everyTranslationKeepsItsPlaceholders_data();
    void everyTranslationKeepsItsPlaceholders();

private:
    // Goes through the window, its menus, the dialog, their notifications and the command
    // line's answers, adding to `seen` what was shown or told.
    void walkEverything(QList<Seen>& seen);

    // The window under test, reached through window.form once create() has run.
    MainWindowFixture window;
};

// What each language shows and says, English (the source) and each of the program's.
struct LanguageTexts {
    // A locale name such as "de", matched against programLanguages() and used to pick the row's
    // name.
    QString language;
    QStringList menu;   // the field's context menu, as shown
    QString incomplete; // Copy As's item when the code is not complete
    QString title;      // the dialog's
    QStringList labels; // the dialog's, in the order it makes them
    // The dialog's buttons in creation order, compared whole, including OK and Cancel.
    QStringList buttons;
    QString box;      // the color box's name for assistive tools
    QString field;    // the code field's
    QString darkBlue; // what is said of 0000C0
};
// Needed so that LanguageTexts can be a QTest column and be fetched with QFETCH.
Q_DECLARE_METATYPE(LanguageTexts)

const QList<LanguageTexts> kLanguageTexts{
    {"en",
     {"&Undo", "Cu&t", "&Copy", "Copy &As", "&Paste", "Delete", "Select All"},
     "(no complete code)",
     "Color",
     {"&Basic colors:", "Cus&tom colors:", "Color|Solid",
      "Hu&e:", "&Sat:", "&Lum:", "&Red:", "&Green:", "Bl&ue:"},
     {"&Add to Custom Colors", "&Pick Screen Color", "OK", "Cancel"},
     "Color box",
     "Html color code",
     "00 00 C0, dark blue"},
    {"de",
     {"&Rückgängig", "&Ausschneiden", "&Kopieren", "Kopieren a&ls", "Einf&ügen", "Löschen",
      "Alles auswählen"},
     "(kein vollständiger Code)",
     "Farbe",
     {"Grundfar&ben:", "Benutzer&definierte Farben:", "Farbe|Basis",
      "Farb&ton:", "&Sättigung:", "He&lligkeit:", "&Rot:", "&Grün:", "Bla&u:"},
     {"Zu benutzerdefinierten Farben &hinzufügen", "&Farbe vom Bildschirm wählen", "OK",
      "Abbrechen"},
     "Farbfeld",
     "HTML-Farbcode",
     "00 00 C0, Dunkelblau"},
    {"fr",
     {"&Annuler", "Co&uper", "Cop&ier", "Copier au &format", "Co&ller", "Supprimer",
      "Tout sélectionner"},
     "(aucun code complet)",
     "Couleur",
     {"Couleurs de &base\u00A0:", "&Couleurs personnalisées\u00A0:", "Couleur|Unie",
      "&Teinte\u00A0:", "&Saturation\u00A0:", "&Luminosité\u00A0:", "&Rouge\u00A0:", "&Vert\u00A0:",
      "Ble&u\u00A0:"},
     {"A&jouter aux couleurs personnalisées", "&Prendre une couleur à l'écran", "OK", "Annuler"},
     "Zone de couleur",
     "Code couleur HTML",
     "00 00 C0, bleu foncé"},
    {"es",
     {"&Deshacer", "Cor&tar", "&Copiar", "Copiar co&mo", "&Pegar", "Borrar", "Seleccionar todo"},
     "(ningún código completo)",
     "Color",
     {"Colores &básicos:", "Colores p&ersonalizados:", "Color|Sólido",
      "&Tono:", "&Saturación:", "&Luminosidad:", "&Rojo:", "&Verde:", "Az&ul:"},
     {"Aña&dir a los colores personalizados", "Tomar un color de la &pantalla", "Aceptar",
      "Cancelar"},
     "Cuadro de color",
     "Código de color HTML",
     "00 00 C0, azul oscuro"},
};

// A row for English and one for each language the program has a catalog for; a language
// without its texts above gets a row with none, which fails.
void tst_translations::languages_data() {
    // Rows are named by QLocale::languageToString, so "de" becomes "German". A language missing
    // from kLanguageTexts keeps the all-empty row, whose empty menu languages() turns into a
    // failure.
    QTest::addColumn<LanguageTexts>("expected");
    for (const QString& language : QStringList{QStringLiteral("en")} + programLanguages()) {
        LanguageTexts expected{language, {}, {}, {}, {}, {}, {}, {}, {}};
        for (const LanguageTexts& texts : kLanguageTexts)
            if (texts.language == language)
                expected = texts;
        QTest::newRow(qPrintable(QLocale::languageToString(QLocale(language).language())))
            << expected;
    }
}

void tst_translations::languages() {
    QFETCH(LanguageTexts, expected);
    // The binding names every field, so a field added to LanguageTexts has to be added here too.
    const auto& [language, menu, incomplete, title, labels, buttons, box, field, darkBlue] =
        expected;
    if (menu.isEmpty())
        QFAIL(qPrintable(QStringLiteral("no texts of the language '%1' to expect: add them to "
                                        "kLanguageTexts")
                             .arg(language)));

    // This object is kept until the row ends; the comparisons below expect its language's texts
    // while it exists.
    const Translations translations(QStringLiteral(TESSARO_CATALOG), kCatalogs, QLocale(language));
    // English is the source language, so it needs no catalog files.
    if (language != QLatin1String("en")) {
        QVERIFY2(!translations.qtFile().isEmpty(), "no Qt translations for the language");
        QVERIFY2(!translations.catalogFile().isEmpty(), "no catalog for the language");
    }
    window.create();

    // The window's own captions are the layout's, in every language.
    QCOMPARE(window.form->windowTitle(), QStringLiteral("Tessaro"));
    QCOMPARE(window.form->Label1->text(), QStringLiteral("Html Color:"));
    QCOMPARE(window.form->PaintBox1->accessibleName(), box);
    QCOMPARE(window.form->Edit1->accessibleName(), field);

    // The unique_ptr owns the created menu, which is deleted at the end of the function.
    const std::unique_ptr<QMenu> contextMenu(window.form->Edit1->createContextMenu());
    QCOMPARE(visibleItems(*contextMenu), menu);
    QVERIFY2(mnemonicClashes(visibleItems(*contextMenu)).isEmpty(),
             qPrintable(mnemonicClashes(visibleItems(*contextMenu)).join(u'\n')));
    // A two-digit code is not complete, so Copy As's submenu holds just the one incomplete-code
    // item.
    window.form->Edit1->SetText(U"00");
    const std::unique_ptr<QMenu> incompleteMenu(window.form->Edit1->createContextMenu());
    QVERIFY(submenu(*incompleteMenu));
    QCOMPARE(visibleItems(*submenu(*incompleteMenu)), QStringList{incomplete});

    // It starts at 0000C0, the same color whose description is checked at the end.
    ColorPickerDialog dialog({RGB(0x00, 0x00, 0xC0), {}}, window.form.get());
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialogLabels(dialog), labels);
    QCOMPARE(dialogButtons(dialog), buttons);
    // Hidden or not (Pick Screen Color shows only where the desktop offers picking). OK and
    // Cancel have mnemonics on GNOME and the other GTK desktops, whose theme labels them.
    const QStringList keys = dialogLabels(dialog) + dialogButtons(dialog) +
                             QStringList{QCoreApplication::translate("QGnomeTheme", "&OK"),
                                         QCoreApplication::translate("QGnomeTheme", "&Cancel")};
    QVERIFY2(mnemonicClashes(keys).isEmpty(), qPrintable(mnemonicClashes(keys).join(u'\n')));
    // This is the language's description of the dialog's starting color.
    QCOMPARE(describeColor(QColor(0x00, 0x00, 0xC0)), darkBlue);
}

// Each row's settings go on top of an environment stripped of locale and platform variables.
// status is the expected exit code. says holds lines that must each appear whole, in any order,
// with other lines allowed.
void tst_translations::commandLine_data() {
    QTest::addColumn<QStringList>("environment"); // beside a locale-free one
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("says"); // lines of what it prints, on either stream

    const QStringList de{"LANGUAGE=de", "LANG=C.UTF-8"};
    QTest::newRow("help, LANGUAGE=de")
        << de << QStringList{"--help"} << 0
        << QStringList{"Aufruf: tessaro [Optionen]",
                       "Wandelt zwischen einer Farbe und ihrem HTML-Farbcode um; mit --pick gibt "
                       "es die Farbe eines vom Bildschirm genommenen Pixels aus.",
                       "Optionen:", "  -h, --help               Zeigt diese Hilfe an.",
                       "  -v, --version            Zeigt Versionsinformation an."};
    QTest::newRow("help, LANGUAGE=fr")
        << QStringList{"LANGUAGE=fr", "LANG=C.UTF-8"} << QStringList{"--help"} << 0
        << QStringList{"Utilisation : tessaro [options]",
                       "  -h, --help           Afficher cette aide."};
    QTest::newRow("help, LANGUAGE=es")
        << QStringList{"LANGUAGE=es", "LANG=C.UTF-8"} << QStringList{"--help"} << 0
        << QStringList{"Uso: tessaro [opciones]", "  -h, --help           Muestra esta ayuda."};
    QTest::newRow("help, LANG=de_DE.UTF-8")
        << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--help"} << 0
        << QStringList{"Aufruf: tessaro [Optionen]"};
    QTest::newRow("help, LC_MESSAGES=es_ES.UTF-8")
        << QStringList{"LANG=C.UTF-8", "LC_MESSAGES=es_ES.UTF-8"} << QStringList{"--help"} << 0
        << QStringList{"Uso: tessaro [opciones]"};
    QTest::newRow("help, LC_ALL=fr_FR.UTF-8 over LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"} << QStringList{"--help"} << 0
        << QStringList{"Utilisation : tessaro [options]"};
    // Qt has Italian, the program not: both speak the first language the program has.
    QTest::newRow("help, LANGUAGE=it:de, the first the program has")
        << QStringList{"LANGUAGE=it:de", "LANG=C.UTF-8"} << QStringList{"--help"} << 0
        << QStringList{"Aufruf: tessaro [Optionen]",
                       "  -h, --help               Zeigt diese Hilfe an.",
                       "  -v, --version            Zeigt Versionsinformation an."};
    // The program lacks the language, Qt has it: Qt's texts in it, the program's in English.
    QTest::newRow("help, LANGUAGE=it, which the program lacks")
        << QStringList{"LANGUAGE=it", "LANG=it_IT.UTF-8"} << QStringList{"--help"} << 0
        << QStringList{"Utilizzo: tessaro [opzioni]", "  -h, --help           Displays this help.",
                       "  -v, --version        Mostra le informazioni sulla versione."};
    QTest::newRow("Qt's error in Brazilian Portuguese, the program's in English")
        << QStringList{"LANGUAGE=pt_BR", "LANG=C.UTF-8"} << QStringList{"--bogus"} << 2
        << QStringList{"tessaro: Opção desconhecida 'bogus'. (see tessaro --help)"};
    QTest::newRow("help, LANGUAGE=en:it, English before Qt's Italian")
        << QStringList{"LANGUAGE=en:it", "LANG=it_IT.UTF-8"} << QStringList{"--help"} << 0
        << QStringList{"Usage: tessaro [options]"};
    QTest::newRow("help, LANGUAGE=en:de, English first")
        << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << QStringList{"--help"} << 0
        << QStringList{"Usage: tessaro [options]"};
    // A long LANGUAGE, mostly repeats: the first language the program has still wins.
    QStringList repeated(5000, QStringLiteral("it"));
    repeated << QStringLiteral("fr") << QStringList(4999, QStringLiteral("de"));
    QTest::newRow("help, LANGUAGE of 10,000 entries, fr the first the program has")
        << QStringList{QStringLiteral("LANGUAGE=") + repeated.join(u':'), "LANG=C.UTF-8"}
        << QStringList{"--help"} << 0 << QStringList{"Utilisation : tessaro [options]"};
    QTest::newRow("help, LANG=C.UTF-8, the source")
        << QStringList{"LANG=C.UTF-8"} << QStringList{"--help"} << 0
        << QStringList{"Usage: tessaro [options]"};
    // As with gettext: LANGUAGE counts for nothing in the POSIX locale, but does in C.UTF-8.
    QTest::newRow("help, LC_ALL=C over LANGUAGE=de")
        << QStringList{"LANGUAGE=de", "LC_ALL=C", "LANG=de_DE.UTF-8"} << QStringList{"--help"} << 0
        << QStringList{"Usage: tessaro [options]"};
    QTest::newRow("Qt's error and the program's, LANG=POSIX over LANGUAGE=fr")
        << QStringList{"LANGUAGE=fr", "LANG=POSIX"} << QStringList{"--bogus"} << 2
        << QStringList{"tessaro: Unknown option 'bogus'. (see tessaro --help)"};
    // With no locale variable set, the locale is POSIX, where LANGUAGE counts for nothing, so
    // English is expected.
    QTest::newRow("help, LANGUAGE=es with no locale set")
        << QStringList{"LANGUAGE=es"} << QStringList{"--help"} << 0
        << QStringList{"Usage: tessaro [options]"};
    QTest::newRow("Qt's error and the program's, LANGUAGE=de")
        << de << QStringList{"--bogus"} << 2
        << QStringList{"tessaro: Unbekannte Option 'bogus'. (siehe tessaro --help)"};
    QTest::newRow("the program's error, LANGUAGE=es")
        << QStringList{"LANGUAGE=es", "LANG=C.UTF-8"} << QStringList{"--pick", "--format", "x"} << 2
        << QStringList{QStringLiteral("tessaro: formato desconocido «x» (uno de %1)")
                           .arg(notationNames().join(QLatin1String(", ")))};
    // No arguments and a Wayland socket path that cannot exist; the program must fail with status
    // 1 and say so in German.
    QTest::newRow("no display, LANGUAGE=de")
        << QStringList{"LANGUAGE=de", "LANG=C.UTF-8", "QT_QPA_PLATFORM=wayland",
                       "WAYLAND_DISPLAY=/nonexistent/wayland-9"}
        << QStringList{} << 1
        << QStringList{"tessaro: keine Verbindung zur Wayland-Anzeige '/nonexistent/wayland-9'"};
    // The offscreen platform offers no way to pick from the screen, so --pick fails with status 1.
    QTest::newRow("picking with no way to pick, LANGUAGE=fr")
        << QStringList{"LANGUAGE=fr", "LANG=C.UTF-8", "QT_QPA_PLATFORM=offscreen"}
        << QStringList{"--pick"} << 1
        << QStringList{"tessaro: ce bureau n'offre aucun moyen de prendre une couleur à l'écran"};
}

void tst_translations::commandLine() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, says);

    // The inherited locale and platform variables are removed, so only the row's settings decide
    // the language and platform.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    const ProgramRun ran = runProgram(arguments, env);
    QVERIFY2(ran.ended, "the program did not end within 30 s");
    // Both streams are searched as one, since a row does not say which stream a line is printed
    // on.
    const QStringList printed = (ran.out + ran.err).split(u'\n');
    for (const QString& line : says)
        QVERIFY2(
            printed.contains(line),
            qPrintable(QStringLiteral("no line \"%1\" in:\n%2").arg(line, printed.join(u'\n'))));
    QCOMPARE(ran.status, status);
}

void tst_translations::searchOrder_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("order"); // the locales' names

    // Repeats are dropped, and a bare "de" comes out as QLocale's "de_DE".
    QTest::newRow("each language once")
        << QStringList{"de", "de", "fr", "de", "fr"} << QStringList{"de_DE", "fr_FR"};
    QTest::newRow("one language in three spellings")
        << QStringList{"de", "de-DE", "de_DE"} << QStringList{"de_DE"};
    // Territories count as different locales, so de_AT and de_DE both stay, in first-seen order.
    QTest::newRow("territories apart")
        << QStringList{"de-AT", "de", "de-AT"} << QStringList{"de_AT", "de_DE"};
    // English is the source, so the search stops there and "fr" after it is never reached.
    QTest::newRow("English ends the search")
        << QStringList{"de", "en-US", "fr"} << QStringList{"de_DE"};
    QStringList repeated(9998, QStringLiteral("it"));
    repeated << QStringLiteral("de") << QStringLiteral("it");
    QTest::newRow("10,000 entries, two languages") << repeated << QStringList{"it_IT", "de_DE"};
}

void tst_translations::searchOrder() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, order);
    QStringList names;
    // Each locale is compared by QLocale::name(), in the order searchOrder gives them.
    for (const QLocale& language : Translations::searchOrder(uiLanguages))
        names << language.name();
    QCOMPARE(names, order);
}

void tst_translations::walkEverything(QList<Seen>& seen) {
    window.create();
    TForm1& form = *window.form;

    // The window, and what it says of a typed code.
    form.Edit1->SetText(U"0000");
    QTest::keyClicks(form.Edit1, QStringLiteral("C0"));
    addSeen(seen, QStringLiteral("window notification"), notification(form));
    collectWindow(form, QStringLiteral("window"), seen);

    // The field's menu with Copy As, on a complete code and on an incomplete one.
    {
        const std::unique_ptr<QMenu> menu(form.Edit1->createContextMenu());
        collectMenu(*menu, QStringLiteral("context menu"), seen);
        collectAccessible(QAccessible::queryAccessibleInterface(menu.get()),
                          QStringLiteral("context menu"), seen);
        form.Edit1->SetText(U"00");
        const std::unique_ptr<QMenu> incomplete(form.Edit1->createContextMenu());
        collectMenu(*incomplete, QStringLiteral("context menu, incomplete code"), seen);
    }

    // The dialog, and each thing it says.
    ColorPickerDialog dialog({RGB(0x00, 0x00, 0xC0), {}}, &form);
    // The dialog is shown and exposed so that focus and the key clicks below reach its widgets.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, waitLimit(5000)));
    // Records whatever the dialog's notification says at that moment under the given label. If the
    // step announced nothing, addSeen leaves no entry, and the reached checks in everyTextIsMarked
    // catch that for the steps they name.
    const auto said = [&](const QString& what) {
        addSeen(seen, QStringLiteral("dialog notification, ") + what, notification(dialog));
    };
    collectWindow(dialog, QStringLiteral("dialog"), seen);
    dialog.findChildren<QPushButton*>().constFirst()->click(); // Add to Custom Colors
    said(QStringLiteral("added"));
    auto* spectrum = dialog.findChild<SpectrumField*>();
    spectrum->setFocus();
    QTest::keyClick(spectrum, Qt::Key_Right);
    said(QStringLiteral("hue"));
    QTest::keyClick(spectrum, Qt::Key_Home);
    said(QStringLiteral("hue at its minimum"));
    QTest::keyClick(spectrum, Qt::Key_PageUp);
    said(QStringLiteral("saturation"));
    auto* bar = dialog.findChild<LightnessBar*>();
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Up);
    said(QStringLiteral("lightness"));
    auto* picker = dialog.findChild<ScreenColorPicker*>();
    // The picker's signals are emitted directly to stand for a pick in progress, a pick that ends
    // on green, and one that is given up (nullopt), without needing a screen.
    emit picker->magnified(QImage(11, 11, QImage::Format_RGB32));
    emit picker->stepped(QColor(0xFF, 0x00, 0x00), QPoint(3, 4));
    said(QStringLiteral("stepped while picking"));
    emit picker->finished(QColor(0x00, 0x80, 0x00));
    said(QStringLiteral("picked"));
    emit picker->finished(std::nullopt);
    said(QStringLiteral("picking given up"));
    // The spin box's announcement may come later than setValue returns, so QTRY_VERIFY waits until
    // the text differs from the "given up" message before it is recorded.
    const QString before = notification(dialog);
    dialog.findChildren<QSpinBox*>().constFirst()->setValue(100);
    QTRY_VERIFY(notification(dialog) != before);
    said(QStringLiteral("a number typed"));
    // The dialog is collected again because its texts change after picking.
    collectWindow(dialog, QStringLiteral("dialog after picking"), seen);
    dialog.reject();

    // The command line's answers: help, version and every failure.
    const QList<QStringList> commands{{"--help"},
                                      {"--version"},
                                      {"--bogus"},
                                      {"--pick", "--format"},
                                      {"--copy"},
                                      {"--pick", "extra"},
                                      {"--pick", "--format", "xyz"}};
    for (const QStringList& command : commands)
        addSeen(seen, QStringLiteral("tessaro ") + command.join(u' '),
                parseCommandLine(QStringList{QStringLiteral("tessaro")} + command).text);
    // Picking's failures on this test's platform: no way to pick from the screen, and no
    // clipboard that outlives the program.
    ScreenPickWindow pickWindow;
    pickWindow.start();
    addSeen(seen, QStringLiteral("tessaro --pick, failure"), pickWindow.failure());
    // What the pick window is and says, and how a pick ends, to a screen reader.
    addSeen(seen, QStringLiteral("tessaro --pick, its window"), pickWindow.accessibleName());
    // It stays on top, which the offscreen platform cannot do.
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    pickWindow.show();
    emit pickWindow.findChild<ScreenColorPicker*>()->stepped(QColor(0xFF, 0x00, 0x00), {3, 4});
    // Checked before recording, because addSeen would silently drop an empty message.
    QVERIFY(!notification(pickWindow).isEmpty());
    addSeen(seen, QStringLiteral("tessaro --pick, stepped"), notification(pickWindow));
    pickWindow.hide();
    const QColor green(0x00, 0x80, 0x00);
    // The three ways a pick can end: a color printed, a color copied, or nothing picked.
    addSeen(seen, QStringLiteral("tessaro --pick, picked"), pickOutcome(green, false, {}));
    addSeen(seen, QStringLiteral("tessaro --pick --copy, copied"), pickOutcome(green, true, {}));
    addSeen(seen, QStringLiteral("tessaro --pick, given up"), pickOutcome({}, false, {}));
    addSeen(seen, QStringLiteral("tessaro --pick --copy, failure"), LastingClipboard::keep({}));
    // No display: none named, none answering, and a Wayland display without a runtime folder.
    const QTemporaryDir runtime;
    const EnvironmentScope displays({"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"});
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    // Each call records the message DisplayServer gives for a command line with this -platform
    // value under the current environment.
    const auto noDisplay = [&](const char* platforms) {
        addSeen(seen, QStringLiteral("no display, -platform %1").arg(QLatin1String(platforms)),
                DisplayServer::unreachable({QStringLiteral("tessaro"), QStringLiteral("-platform"),
                                            QString::fromLatin1(platforms)}));
    };
    noDisplay("xcb");
    noDisplay("wayland");
    noDisplay("wayland;xcb");
    // The displays are now named, but nothing listens for them: neither a socket called
    // "wayland-9" in the empty runtime folder nor an X display 99999.
    qputenv("DISPLAY", ":99999");
    qputenv("WAYLAND_DISPLAY", "wayland-9");
    noDisplay("wayland;xcb");
    // With the runtime folder unset, the Wayland display cannot be found at all.
    qunsetenv("XDG_RUNTIME_DIR");
    noDisplay("wayland");
    // Displays that take the connection and never answer, each given a tenth of a second.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const SilentServer silentCompositor(runtime.filePath(QStringLiteral("wayland-silent")));
    const SilentServer silentX;
    QVERIFY(silentCompositor.listening && silentX.listening);
    qputenv("WAYLAND_DISPLAY", "wayland-silent");
    qputenv("DISPLAY", "127.0.0.1:" + QByteArray::number(silentX.port - 6000));
    using namespace std::chrono_literals;
    addSeen(seen, QStringLiteral("silent displays, -platform wayland;xcb"),
            DisplayServer::Probe({QStringLiteral("tessaro"), QStringLiteral("-platform"),
                                  QStringLiteral("wayland;xcb")},
                                 100ms)
                .unreachable());
}

void tst_translations::everyTextIsMarked() {
    MarkingTranslator marking;
    // The translator installed last is asked first, so it sees each text before any other
    // translator could answer for it.
    QCoreApplication::installTranslator(&marking);
    QList<Seen> seen;
    walkEverything(seen);
    // A QVERIFY failure inside walkEverything returns only from that function, so the test has to
    // stop here itself.
    if (QTest::currentTestFailed())
        return;
    const QSet<QString> captions = layoutCaptions();
    QStringList unmarked;
    for (const Seen& s : seen) {
        // Layout captions and color codes are not the program's texts, so they are skipped.
        if (captions.contains(s.text) || readsAsColor(s.text))
            continue;
        if (const QStringList words = unmarkedWords(s.text); !words.isEmpty())
            unmarked << QStringLiteral("%1: \"%2\" (%3)").arg(s.where, s.text, words.join(u' '));
    }
    QVERIFY2(unmarked.isEmpty(),
             qPrintable(QStringLiteral("texts that did not go through the translations:\n") +
                        unmarked.join(u'\n')));
    // The walk did reach what it checks.
    const auto reached = [&](const QString& where) {
        return std::any_of(seen.cbegin(), seen.cend(),
                           [&](const Seen& s) { return s.where.startsWith(where); });
    };
    for (const char* where : {"window notification", "dialog notification, picked",
                              "dialog notification, a number typed", "tessaro --pick, failure",
                              "tessaro --pick --copy, failure", "no display", "context menu > "})
        QVERIFY2(reached(QString::fromLatin1(where)), where);
}

void tst_translations::everyTextAskedForIsInEachCatalog() {
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    QList<Seen> seen;
    walkEverything(seen);
    // Removed once the walk is done, so that the asked set holds only what the walk asked for.
    QCoreApplication::removeTranslator(&marking);
    if (QTest::currentTestFailed())
        return;
    // An empty set would mean the translator was never consulted, and the loop below would then
    // prove nothing.
    QVERIFY(!marking.asked.empty());

    QStringList missing;
    for (const QString& language : programLanguages()) {
        // qt loads Qt's qtbase catalog from Qt's translations folder; own loads the program's
        // catalog from the build folder. QVERIFY stops the test if either is missing for a
        // language.
        QTranslator qt, own;
        QVERIFY(qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QVERIFY(own.load(QLocale(language), QStringLiteral(TESSARO_CATALOG), QStringLiteral("_"),
                         kCatalogs));
        // A text is missing only if neither catalog translates it. Texts such as the GNOME theme's
        // OK and Cancel live in qtbase, not the program's catalog. An empty translation counts as
        // missing.
        for (const auto& [context, source] : marking.asked) {
            const QByteArray c = context.toUtf8(), s = source.toUtf8();
            if (own.translate(c, s).isEmpty() && qt.translate(c, s).isEmpty())
                missing << QStringLiteral("%1: %2 \"%3\"").arg(language, context, source);
        }
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("asked for, and in no catalog:\n") + missing.join(u'\n')));
}

// The placeholders a text fills in (%1 to %99, %n, each also as %L), each once, in order.
QStringList placeholders(const QString& text) {
    // %L is optional, and the number runs from 1 to 99 or is n. "%L1 of %2, %1" gives "%1", "%2",
    // "%L1": repeats are dropped and the list is sorted, so a translation may reorder or repeat
    // placeholders but not lose or add one.
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        if (!found.contains(m.captured()))
            found << m.captured();
    found.sort();
    return found;
}

void tst_translations::everyTranslationKeepsItsPlaceholders_data() {
    QTest::addColumn<QString>("catalog");
    // Each row reads the language's source .ts file, not the built catalog, because only the
    // source file keeps each message's source text.
    for (const QString& language : programLanguages())
        QTest::addRow("%s", qPrintable(language))
            << QStringLiteral(TESSARO_SOURCE_TRANSLATIONS "/" TESSARO_CATALOG "_%1.ts")
                   .arg(language);
}

// Each translation, and each numerus form of one, fills in every placeholder its source text
// has and no other: one lost would drop a coordinate or a name from what is said.
void tst_translations::everyTranslationKeepsItsPlaceholders() {
    QFETCH(QString, catalog);
    QFile file(catalog);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(catalog));
    QXmlStreamReader xml(&file);
    // The context and the source carry over from element to element: a message's source is read
    // before its translation, and the context's name before its messages.
    QString context, source;
    bool numerus = false;
    QStringList lost;
    int translations = 0;
    // Counts every form it checks, and records the context, the source and the form when their
    // placeholders differ.
    const auto check = [&](const QString& form) {
        ++translations;
        if (placeholders(form) != placeholders(source))
            lost << QStringLiteral("%1: \"%2\" as \"%3\"").arg(context, source, form);
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        // In a .ts file the context's name element comes before its messages.
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Decides below whether the translation is one text or a list of numerus forms.
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            // What a catalog no longer uses, or has not translated yet, is not shown.
            const bool shown = type.isEmpty();
            // A plain translation is one text. Reading it also moves the reader past its end
            // element.
            if (!numerus) {
                const QString text = xml.readElementText();
                if (shown)
                    check(text);
                continue;
            }
            // A numerus translation holds one child per plural form. readNextStartElement returns
            // false at the translation's end tag, which ends the loop.
            while (xml.readNextStartElement()) {
                const QString form = xml.readElementText();
                if (shown)
                    check(form);
            }
        }
    }
    // A malformed file would otherwise simply end the loop early and pass with fewer checks.
    QVERIFY2(!xml.hasError(), qPrintable(catalog + QStringLiteral(": ") + xml.errorString()));
    // A file with no shown translations fails rather than passing with nothing checked.
    QVERIFY2(translations > 0, qPrintable(catalog + QStringLiteral(": no translations")));
    QVERIFY2(lost.isEmpty(), qPrintable(catalog + QStringLiteral(":\n") + lost.join(u'\n')));
}

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
