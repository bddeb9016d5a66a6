/*
 * Builds the plain caption control and registers how a layout's settings reach it. Caption sets
 * the text, AutoSize and WordWrap set their flags, and FocusControl makes the target the label's
 * buddy. Once loading ends, the label fits its text when AutoSize holds.
 */
#include "label.h"

#include "controlproperties.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TLabel::fitToCaption() {
    if (!AutoSize)
        return;
    // The size is the text's advance width by one line's height, so a wrapped or multi-line
    // caption is still measured as one line.
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

void TLabel::addLabelProperties(ComponentClass& c) {
    addControlProperties(c);
    c.property<TLabel>("Caption", [](TLabel& l, const ValueReader& v) { l.setText(v.toString()); });
    c.property<TLabel>("AutoSize",
                       [](TLabel& l, const ValueReader& v) { l.AutoSize = v.toBool(); });
    c.property<TLabel>("WordWrap",
                       [](TLabel& l, const ValueReader& v) { l.setWordWrap(v.toBool()); });
    // The control the label names: screen readers read the label as that control's name.
    c.references.insert(QStringLiteral("FocusControl"), [](QObject& label, QObject& target) {
        auto* control = qobject_cast<QWidget*>(&target);
        if (control)
            static_cast<TLabel&>(label).setBuddy(control);
        // A target that is not a widget leaves the buddy unset and reports the reference as not
        // taken.
        return control != nullptr;
    });
    c.loaded = [](QObject& o) { static_cast<TLabel&>(o).fitToCaption(); };
}

const ComponentClass& TLabel::componentClass() {
    static const ComponentClass cls = [] {
        ComponentClass c{QStringLiteral("TLabel"),
                         [](QWidget* parent) { return new TLabel(parent); }};
        addLabelProperties(c);
        return c;
    }();
    return cls;
}
