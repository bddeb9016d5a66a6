#include "controlproperties.h"

#include "colorvalue.h"
#include "fontmapping.h"
#include "form.h"
#include "systemcolors.h"

#include <QCoreApplication>

namespace {

const char* const kTabOrderProperty = "tessaroTabOrder";

void setFontHeight(QWidget& control, int height) {
    QFont font = control.font();
    // A negative height is the character height without internal leading, which is the em size;
    // a positive one is the whole cell, so scale the em size down to fit it.
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        font.setPixelSize(height);
        const QFontMetrics metrics(font);
        font.setPixelSize(qMax(1, qRound(height * double(height) / metrics.height())));
    }
    control.setFont(font);
}

} // namespace

void addControlProperties(ComponentClass& cls) {
    cls.property<QWidget>("Left",
                          [](QWidget& w, const ValueReader& v) { w.move(v.toInt(), w.y()); });
    cls.property<QWidget>("Top",
                          [](QWidget& w, const ValueReader& v) { w.move(w.x(), v.toInt()); });
    cls.property<QWidget>(
        "Width", [](QWidget& w, const ValueReader& v) { w.resize(v.toInt(), w.height()); });
    cls.property<QWidget>("Height",
                          [](QWidget& w, const ValueReader& v) { w.resize(w.width(), v.toInt()); });
    cls.property<QWidget>("Cursor", [](QWidget& w, const ValueReader& v) {
        const auto shape = v.toEnum<int>({{"crDefault", -1},
                                          {"crArrow", Qt::ArrowCursor},
                                          {"crHandPoint", Qt::PointingHandCursor},
                                          {"crHourGlass", Qt::WaitCursor},
                                          {"crIBeam", Qt::IBeamCursor}});
        if (shape < 0)
            w.unsetCursor();
        else
            w.setCursor(Qt::CursorShape(shape));
    });
    cls.property<QWidget>("AccessibleName", [](QWidget& w, const ValueReader& v) {
        // Heard by people, unlike the captions, which are the layout's: in the user's language,
        // translated in the context of the form's class, as a form's texts are.
        const auto* form = dynamic_cast<const TForm*>(w.window());
        const QByteArray context = form ? form->bindings().className.toUtf8() : QByteArray();
        w.setAccessibleName(
            QCoreApplication::translate(context.constData(), v.toString().toUtf8().constData()));
    });
    cls.property<QWidget>("TabOrder", [](QWidget& w, const ValueReader& v) {
        const int order = v.toInt();
        if (order < 0)
            v.fail(QStringLiteral("TabOrder cannot be negative"));
        w.setProperty(kTabOrderProperty, order);
    });
    addFontProperties(cls);
}

void addTabStopProperty(ComponentClass& cls) {
    cls.property<QWidget>("TabStop", [](QWidget& w, const ValueReader& v) {
        w.setFocusPolicy(v.toBool() ? Qt::TabFocus : Qt::NoFocus);
    });
}

void addFontProperties(ComponentClass& cls) {
    cls.property<QWidget>("Font.Name", [](QWidget& w, const ValueReader& v) {
        QFont font = w.font();
        font.setFamilies({installedFamily(v.toString())});
        w.setFont(font);
    });
    cls.property<QWidget>("Font.Height",
                          [](QWidget& w, const ValueReader& v) { setFontHeight(w, v.toInt()); });
    cls.property<QWidget>("Font.Charset", [](QWidget&, const ValueReader& v) {
        // Text is Unicode throughout, so the character set only has to be one we know.
        v.toEnum<int>({{"DEFAULT_CHARSET", 1}, {"ANSI_CHARSET", 0}});
    });
    cls.property<QWidget>("Font.Color", [](QWidget& w, const ValueReader& v) {
        QPalette palette = w.palette();
        const QColor color = toQColor(readColor(v), palette);
        // Qt draws text in the role that contrasts with the background role (ButtonText on a
        // button face, Text on a field's base), so every text role gets the font's colour.
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, color);
        w.setPalette(palette);
    });
    cls.property<QWidget>("Font.Style", [](QWidget& w, const ValueReader& v) {
        enum Style { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
        const int style = v.toFlags<int>({{"fsBold", Bold},
                                          {"fsItalic", Italic},
                                          {"fsUnderline", Underline},
                                          {"fsStrikeOut", StrikeOut}});
        QFont font = w.font();
        font.setBold(style & Bold);
        font.setItalic(style & Italic);
        font.setUnderline(style & Underline);
        font.setStrikeOut(style & StrikeOut);
        w.setFont(font);
    });
    cls.property<QWidget>("ParentFont", [](QWidget& w, const ValueReader& v) {
        // Setting any font property already detaches the font from the parent's.
        if (v.toBool())
            w.setFont(QFont());
    });
}

int layoutTabOrder(const QWidget& control) {
    const QVariant order = control.property(kTabOrderProperty);
    return order.isValid() ? order.toInt() : -1;
}
