/*
 * Builds a bevel as a one-pixel sunken box frame that lets mouse input pass through. It also
 * describes the bevel to the form loader as the TBevel class, whose Shape and Style properties set
 * the frame's shape and shadow.
 */
#include "bevel.h"

#include "accessiblecontrols.h"
#include "controlproperties.h"

TBevel::TBevel(QWidget* parent) : QFrame(parent) {
    // Done before the control can be shown, so assistive tools get its own interface.
    installControlAccessibility();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
}

const ComponentClass& TBevel::componentClass() {
    // Built once, on the first call; the returned reference stays valid for the rest of the
    // program.
    static const ComponentClass cls = [] {
        ComponentClass c{QStringLiteral("TBevel"),
                         [](QWidget* parent) { return new TBevel(parent); }};
        addControlProperties(c);
        // A frame is an etched line; a box is a sunken or raised panel.
        c.property<TBevel>("Shape", [](TBevel& b, const ValueReader& v) {
            const auto shape =
                v.toEnum<QFrame::Shape>({{"bsFrame", QFrame::Box}, {"bsBox", QFrame::Panel}});
            b.setFrameShape(shape);
        });
        c.property<TBevel>("Style", [](TBevel& b, const ValueReader& v) {
            b.setFrameShadow(v.toEnum<QFrame::Shadow>(
                {{"bsLowered", QFrame::Sunken}, {"bsRaised", QFrame::Raised}}));
        });
        return c;
    }();
    return cls;
}
