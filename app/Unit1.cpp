#include "Unit1.h"

#include "announcement.h"
#include "codefield.h"
#include "colordescription.h"
#include "csscolor.h"
#include "misc.h"
#include "qtcolor.h"

TForm1* Form1 = nullptr;
TColor CurrentColor = clWhite;

FORM_BINDINGS(TForm1, TFORM1_FIELDS, TFORM1_HANDLERS)

namespace {

// The layout's names for assistive tools, for the translation tools, which read no layout: the
// form says them in the user's language. Its captions stay as the layout gives them.
[[maybe_unused]] const char* const kLayoutAccessibleNames[] = {
    QT_TRANSLATE_NOOP("TForm1", "Color box"),
    QT_TRANSLATE_NOOP("TForm1", "Html color code"),
};

} // namespace

void TForm1::PaintBox1Click(TObject*) {
    if (!ColorDialog1->Execute())
        return;
    CurrentColor = ColorDialog1->Color;
    const std::u32string code = ColorToHtml(ColorDialog1->Color);
    const bool unchanged = Edit1->Text() == code;
    // Where the focus comes back to the box, a screen reader says the box with its new color as
    // the window becomes active again; a notification as well would say the color twice.
    m_boxSaysColor = window()->focusWidget() == PaintBox1;
    // Runs Edit1Change when the code differs from the field's text.
    Edit1->SetText(code);
    showCurrentColor();
    if (unchanged)
        announceColor();
    m_boxSaysColor = false;
}

// A screen reader user hears the color the code now stands for, wherever the focus is.
void TForm1::announceColor() {
    if (!m_boxSaysColor)
        announce(this, describeColor(toQColor(CurrentColor)));
}

void TForm1::showCurrentColor() {
    PaintBox1->SetShownColor(CurrentColor, ColorToCssHex(CurrentColor));
    PaintBox1Paint(nullptr);
}

void TForm1::Edit1Change(TObject*) {
    if (!codefield::isCompleteCode(Edit1->Text()))
        return;
    CurrentColor = HtmlToColor(Edit1->Text());
    showCurrentColor();
    announceColor();
}

void TForm1::Edit1KeyPress(TObject*, char32_t& Key) {
    const bool allowed = Key == U'\b' || (Key >= U'0' && Key <= U'9') ||
                         (Key >= U'A' && Key <= U'F') || (Key >= U'a' && Key <= U'f');
    if (!allowed)
        Key = 0;
}

void TForm1::Edit1TextEnter(TObject*, QString& Text) {
    codefield::readEnteringText(Text);
}

void TForm1::Edit1ContextPopup(TObject*, QMenu& Menu) {
    codefield::addCopyAsMenu(Menu, *Edit1);
}

void TForm1::Edit1DropColor(TObject*, TColor Color) {
    codefield::enterDroppedColor(*Edit1, Color);
}

void TForm1::PaintBox1Paint(TObject*) {
    TCanvas& canvas = PaintBox1->Canvas;
    canvas.Brush.Color = CurrentColor;
    canvas.Pen.Color = CurrentColor;
    canvas.Brush.Style = bsSolid;
    canvas.Rectangle(0, 0, PaintBox1->ClientWidth(), PaintBox1->ClientHeight());
}

void TForm1::FormCreate(TObject*) {
    CurrentColor = clWhite;
    PaintBox1->SetShownColor(CurrentColor, ColorToCssHex(CurrentColor));
}
