#pragma once

#include "bevel.h"
#include "colordialog.h"
#include "edit.h"
#include "form.h"
#include "label.h"
#include "paintbox.h"
#include "panel.h"
#include "tcolor.h"
#include "weblabel.h"

// The main window: a color box that opens the color dialog, and a code field that shows the
// box's color as RRGGBB and takes a code typed into it. Its controls come from Unit1.layout.
class TForm1 : public TForm {
public:
    TColorDialog* ColorDialog1 = nullptr;
    TPanel* Panel1 = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    TEdit* Edit1 = nullptr;
    TBevel* Bevel1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TBevel* Bevel2 = nullptr;
    TLabel* Label3 = nullptr;
    TWEBLabel* WEBLabel1 = nullptr;
    TWEBLabel* WEBLabel2 = nullptr;
    TLabel* Label4 = nullptr;

    void PaintBox1Click(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char32_t& Key);
    void PaintBox1Paint(TObject* Sender);
    void FormCreate(TObject* Sender);

    const FormBindings& bindings() const override;
    QString layoutPath() const override { return QStringLiteral(":/app/Unit1.layout"); }

private:
    void announceColor();
};

extern TForm1* Form1;
// The color the box shows: always a plain RGB value.
extern TColor CurrentColor;
