#include "colordialog.h"

#include "colorpickerdialog.h"

#include <QApplication>
#include <QPointer>

TColorDialog::TColorDialog(QObject* owner) : QObject(owner) {}

bool TColorDialog::Execute() {
    ColorDialogSession session{Color, CustomColors};
    std::optional<TColor> accepted;
    if (m_scriptedAnswer) {
        accepted = m_scriptedAnswer(session);
    } else {
        // Modal for the whole program; the window that was active before is active again after.
        QPointer<QWidget> active = QApplication::activeWindow();
        QWidget* owner = active ? active.data() : qobject_cast<QWidget*>(parent());
        ColorPickerDialog dialog(session, owner);
        dialog.placeOnScreen();
        if (dialog.exec() == QDialog::Accepted)
            accepted = dialog.color();
        session.customColors = dialog.customColors();
        if (active)
            active->activateWindow();
    }
    CustomColors = session.customColors;
    if (!accepted)
        return false;
    Color = *accepted & 0xFFFFFF;
    return true;
}

const ComponentClass& TColorDialog::componentClass() {
    static const ComponentClass cls = [] {
        ComponentClass c{QStringLiteral("TColorDialog"),
                         [](QWidget* parent) { return new TColorDialog(parent); }};
        // The dialog always opens with its custom colour part shown, and its colours are
        // always solid: a layout that asks for it to open folded cannot be honoured.
        c.property<TColorDialog>("Options", [](TColorDialog& d, const ValueReader& v) {
            d.Options =
                v.toFlags<int>({{"cdFullOpen", cdFullOpen}, {"cdSolidColor", cdSolidColor}});
            if (!(d.Options & cdFullOpen))
                v.fail(QStringLiteral("Options without cdFullOpen is not supported"));
        });
        // Every dialog of this layer has sunken 3-D edges, so only the default is accepted.
        c.property<TColorDialog>("Ctl3D", [](TColorDialog&, const ValueReader& v) {
            if (!v.toBool())
                v.fail(QStringLiteral("Ctl3D = False is not supported"));
        });
        return c;
    }();
    return cls;
}
