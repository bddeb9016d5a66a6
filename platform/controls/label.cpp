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
