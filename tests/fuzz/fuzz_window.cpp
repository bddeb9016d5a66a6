// The real window, offscreen, under arbitrary sequences of typed characters, control keys,
// pastes of arbitrary Unicode text, drops, input method text, selections and undo. After every
// step: the field holds at most six characters; while nothing but typing has reached it, it
// holds only 0-9 and A-F; whenever it holds six, CurrentColor is HtmlToColor of them and the
// box shows that color.
#include "Unit1.h"
#include "csscolor.h"
#include "misc.h"
#include "qtcolor.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

TForm1* form = nullptr;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    char32_t character() {
        const std::uint32_t value = byte() | byte() << 8 | std::uint32_t(byte()) << 16;
        return char32_t(value % 0x110000);
    }
    QString text() {
        const int length = byte() % 12;
        std::u32string text;
        for (int i = 0; i < length; ++i)
            text += (byte() & 1) ? character() : char32_t(byte() & 0x7F);
        return QString::fromStdU32String(text);
    }

    // Text written as CSS writes colors, right or nearly: so that pastes reach the CSS reader.
    QString cssText() {
        static const char* const kForms[] = {"#%1%2%3",
                                             "#%1%2%3%1",
                                             "rgb(%1, %2, %3)",
                                             "rgba(%1 %2 %3 / %1)",
                                             "hsl(%1, %2%, %3%)",
                                             "hsla(%1deg %2% %3% / 0.5)",
                                             " rgb(%1%, %2%, %3%) ",
                                             "rgb(%1,%2)",
                                             "oklch(%1% %2 %3)",
                                             "lch(%1 %2 %3deg / %1%)",
                                             "lab(%1 %2 %3)",
                                             "color(display-p3 %1 %2 %3)"};
        const int form = byte() % std::size(kForms);
        if (byte() % 4 == 0) {
            const auto& names = CssNamedColors();
            const auto& name = names[byte() % names.size()].first;
            return QString::fromLatin1(name.data(), qsizetype(name.size()));
        }
        const auto number = [this](int form) {
            return form < 2 ? QString::number(byte() % 16, 16) : QString::number(int(byte()) - 20);
        };
        return QString::fromLatin1(kForms[form]).arg(number(form), number(form), number(form));
    }

    // The text made long cheaply: a run of white space, comments, zeros or digits, up to 65,536
    // times over, before, after or inside it, where the reader's loops over a long paste live.
    QString longText(const QString& text) {
        static const char* const kRuns[] = {" ", "\t\n", "/**/", "0", "9", "#", "\u00A0", "e"};
        const QString run = QString::fromUtf8(kRuns[byte() % std::size(kRuns)]);
        const QString padding = run.repeated(qsizetype(1) << (byte() % 17));
        const qsizetype at = byte() % (text.size() + 1);
        switch (byte() % 3) {
        case 0:
            return padding + text;
        case 1:
            return text + padding;
        default:
            return text.left(at) + padding + text.mid(at);
        }
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_window: %s\n", what);
        std::abort();
    }
}

void key(int code, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
    QCoreApplication::sendEvent(form->Edit1, &press);
    QCoreApplication::sendEvent(form->Edit1, &release);
}

void triggerMenu(const char* name) {
    QMenu* menu = form->Edit1->createContextMenu();
    auto* action = menu->findChild<QAction*>(QLatin1String(name));
    if (action && action->isEnabled() && action->isVisible())
        action->trigger();
    delete menu;
}

const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
} kControlKeys[] = {
    {Qt::Key_Backspace, Qt::NoModifier, "\b"},
    {Qt::Key_Delete, Qt::NoModifier, "\x7f"},
    {Qt::Key_Left, Qt::NoModifier, ""},
    {Qt::Key_Right, Qt::NoModifier, ""},
    {Qt::Key_Home, Qt::NoModifier, ""},
    {Qt::Key_End, Qt::NoModifier, ""},
    {Qt::Key_Left, Qt::ShiftModifier, ""},
    {Qt::Key_Right, Qt::ShiftModifier, ""},
    {Qt::Key_Home, Qt::ShiftModifier, ""},
    {Qt::Key_End, Qt::ShiftModifier, ""},
    {Qt::Key_V, Qt::ControlModifier, "\x16"},
    {Qt::Key_A, Qt::ControlModifier, "\x01"},
    {Qt::Key_X, Qt::ControlModifier, "\x18"},
    {Qt::Key_Z, Qt::ControlModifier, "\x1a"},
    {Qt::Key_C, Qt::ControlModifier, "\x03"},
    {Qt::Key_Return, Qt::NoModifier, "\r"},
    {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
    {Qt::Key_Insert, Qt::ShiftModifier, ""},
    {Qt::Key_Delete, Qt::ShiftModifier, ""},
    {Qt::Key_Backspace, Qt::AltModifier, ""},
    {Qt::Key_Backspace, Qt::ControlModifier, "\x7f"},
    {Qt::Key_Delete, Qt::ControlModifier, ""},
    {Qt::Key_A, Qt::AltModifier, "a"},
    {Qt::Key_1, Qt::ControlModifier, "1"},
};

// The window as every input finds it, and leaves it, with its posted events handled. libFuzzer
// runs an input again when it ends with more blocks allocated than it began with, and scans the
// whole heap for leaks when the second run does too: posted events never handled (each
// announcement posts one) grew on every run and made every input pay for a scan.
void startOver() {
    QGuiApplication::clipboard()->clear();
    form->Edit1->SetText(U"FFFFFF");
    CurrentColor = clWhite;
    form->PaintBox1Paint(nullptr);
    QCoreApplication::processEvents();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    form = new TForm1;
    Form1 = form;
    form->createFromLayoutFile(form->layoutPath());
    form->show();
    QCoreApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TEdit* field = form->Edit1;
    startOver();
    bool onlyTyped = true;
    Input input(data, size);
    for (int step = 0; step < 64 && !input.done(); ++step) {
        switch (input.byte() % 8) {
        case 0: { // a typed character, of any kind
            const char32_t c = input.character();
            key(Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
            break;
        }
        case 1: {
            const auto& k = kControlKeys[input.byte() % std::size(kControlKeys)];
            key(k.key, k.modifiers, QString::fromLatin1(k.text));
            if (k.key == Qt::Key_Insert) // Shift+Insert pastes, untyped
                onlyTyped = false;
            break;
        }
        case 2: { // a paste of arbitrary text, or of a CSS color, short or long, from the menu
            const std::uint8_t kind = input.byte();
            const QString text = kind & 1 ? input.cssText() : input.text();
            QGuiApplication::clipboard()->setText(kind & 2 ? input.longText(text) : text);
            triggerMenu("edit-paste");
            onlyTyped = false;
            break;
        }
        case 3: {
            QMimeData mime;
            mime.setText(input.text());
            QDropEvent drop(QPointF(input.byte() % 50, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                            {});
            QCoreApplication::sendEvent(field, &drop);
            onlyTyped = false;
            break;
        }
        case 4: {
            QInputMethodEvent commit;
            commit.setCommitString(input.text());
            QCoreApplication::sendEvent(field, &commit);
            break;
        }
        case 5: {
            const int start = input.byte() % 9 - 1;
            field->setSelection(start, input.byte() % 9 - 4);
            break;
        }
        case 6:
            triggerMenu("edit-undo");
            break;
        case 7:
            triggerMenu("edit-cut");
            break;
        }

        const std::u32string text = field->Text();
        if (qEnvironmentVariableIsSet("FUZZ_TRACE")) {
            std::fprintf(stderr, "step %d:", step);
            for (QChar c : field->text())
                std::fprintf(stderr, " %04x", c.unicode());
            std::fprintf(stderr, "\n");
        }
        check(text.size() <= 6, "more than six characters");
        if (onlyTyped)
            for (char32_t c : text)
                check((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'),
                      "a typed character that is no digit");
        if (text.size() == 6) {
            check(CurrentColor == HtmlToColor(text), "CurrentColor is not the code's color");
            const QImage box = form->PaintBox1->Canvas.picture().toImage();
            const QRgb shown = box.pixel(box.width() / 2, box.height() / 2);
            check(QColor(shown) == toQColor(CurrentColor), "the box does not show CurrentColor");
        }
    }
    startOver();
    return 0;
}
