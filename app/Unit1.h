#pragma once

#include "bevel.h"
#include "colordialog.h"
#include "edit.h"
#include "form.h"
#include "formbindings.h"
#include "label.h"
#include "paintbox.h"
#include "panel.h"
#include "tcolor.h"
#include "weblabel.h"

// The components Unit1.layout creates and the handlers its events name, each written once: the
// fields, the handlers' declarations and the form's binding table come from these lists.
#define TFORM1_FIELDS(FIELD)                                                                       \
    FIELD(TColorDialog, ColorDialog1)                                                              \
    FIELD(TPanel, Panel1)                                                                          \
    FIELD(TPaintBox, PaintBox1)                                                                    \
    FIELD(TEdit, Edit1)                                                                            \
    FIELD(TBevel, Bevel1)                                                                          \
    FIELD(TLabel, Label1)                                                                          \
    FIELD(TLabel, Label2)                                                                          \
    FIELD(TBevel, Bevel2)                                                                          \
    FIELD(TLabel, Label3)                                                                          \
    FIELD(TWEBLabel, WEBLabel1)                                                                    \
    FIELD(TWEBLabel, WEBLabel2)                                                                    \
    FIELD(TLabel, Label4)

#define TFORM1_HANDLERS(HANDLER)                                                                   \
    HANDLER(TNotifyEvent, PaintBox1Click)                                                          \
    HANDLER(TNotifyEvent, Edit1Change)                                                             \
    HANDLER(TKeyPressEvent, Edit1KeyPress)                                                         \
    HANDLER(TTextEnterEvent, Edit1TextEnter)                                                       \
    HANDLER(TContextPopupEvent, Edit1ContextPopup)                                                 \
    HANDLER(TDropColorEvent, Edit1DropColor)                                                       \
    HANDLER(TNotifyEvent, PaintBox1Paint)                                                          \
    HANDLER(TNotifyEvent, FormCreate)

// The main window: a color box that opens the color dialog, and a code field that shows the
// box's color as RRGGBB and takes a code typed into it. Its controls come from Unit1.layout.
class TForm1 : public TForm {
public:
    TFORM1_FIELDS(FORM_FIELD)
    TFORM1_HANDLERS(FORM_HANDLER)

    const FormBindings& bindings() const override;
    QString layoutPath() const override { return QStringLiteral(":/app/Unit1.layout"); }

private:
    // The box shows CurrentColor, and tells assistive tools so.
    void showCurrentColor();
    void announceColor();

    bool m_boxSaysColor = false; // while the box is to say the color the dialog gave it
};

extern TForm1* Form1;
// The color the box shows: always a plain RGB value.
extern TColor CurrentColor;
