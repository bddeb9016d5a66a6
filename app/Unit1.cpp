#include "Unit1.h"

#include "announcement.h"
#include "colordescription.h"
#include "misc.h"

TForm1* Form1 = nullptr;
TColor CurrentColor = clWhite;

const FormBindings& TForm1::bindings() const {
    static const FormBindings table{
        QStringLiteral("TForm1"),
        {field("ColorDialog1", &TForm1::ColorDialog1), field("Panel1", &TForm1::Panel1),
         field("PaintBox1", &TForm1::PaintBox1), field("Edit1", &TForm1::Edit1),
         field("Bevel1", &TForm1::Bevel1), field("Label1", &TForm1::Label1),
         field("Label2", &TForm1::Label2), field("Bevel2", &TForm1::Bevel2),
         field("Label3", &TForm1::Label3), field("WEBLabel1", &TForm1::WEBLabel1),
         field("WEBLabel2", &TForm1::WEBLabel2), field("Label4", &TForm1::Label4)},
        {handler("PaintBox1Click", &TForm1::PaintBox1Click),
         handler("Edit1Change", &TForm1::Edit1Change),
         handler("Edit1KeyPress", &TForm1::Edit1KeyPress),
         handler("PaintBox1Paint", &TForm1::PaintBox1Paint),
         handler("FormCreate", &TForm1::FormCreate)}};
    return table;
}

void TForm1::PaintBox1Click(TObject*) {
    if (!ColorDialog1->Execute())
        return;
    CurrentColor = ColorDialog1->Color;
    const std::u32string code = ColorToHtml(ColorDialog1->Color);
    const bool unchanged = Edit1->Text() == code;
    // Runs Edit1Change when the code differs from the field's text.
    Edit1->SetText(code);
    PaintBox1Paint(nullptr);
    if (unchanged)
        announceColor();
}

// A screen reader user hears the color the code now stands for, wherever the focus is.
void TForm1::announceColor() {
    announce(this, describeColor(QColor(GetRValue(CurrentColor), GetGValue(CurrentColor),
                                        GetBValue(CurrentColor))));
}

void TForm1::Edit1Change(TObject*) {
    const std::u32string text = Edit1->Text();
    // The length counts up to the first NUL character.
    if (std::u32string_view(text.c_str()).size() != 6)
        return;
    CurrentColor = HtmlToColor(Edit1->Text());
    PaintBox1Paint(nullptr);
    announceColor();
}

void TForm1::Edit1KeyPress(TObject*, char32_t& Key) {
    const bool allowed = Key == U'\b' || (Key >= U'0' && Key <= U'9') ||
                         (Key >= U'A' && Key <= U'F') || (Key >= U'a' && Key <= U'f');
    if (!allowed)
        Key = 0;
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
}
