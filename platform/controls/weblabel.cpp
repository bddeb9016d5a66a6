#include "weblabel.h"

#include "accessiblecontrols.h"
#include "colorvalue.h"
#include "controlproperties.h"
#include "focusring.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TWEBLabel::TWEBLabel(QWidget* parent) : TLabel(parent) {
    installControlAccessibility();
    ActivationKeys::instance();
}

// QLabel gives every focusable label a text document to select in, built as it is polished and
// as it first takes the focus. A link's caption is neither selected nor edited, and it draws
// the same without one, so these two handlers go past QLabel's on purpose: that keeps a
// document and its layout code off start-up.
bool TWEBLabel::event(QEvent* event) {
    if (event->type() == QEvent::Polish)
        return QFrame::event(event); // NOLINT(bugprone-parent-virtual-call)
    return TLabel::event(event);
}

void TWEBLabel::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void TWEBLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void TWEBLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = event->button() == Qt::LeftButton && m_pressed &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    event->accept();
    if (click)
        open();
}

void TWEBLabel::keyPressEvent(QKeyEvent* event) {
    if (isActivationKey(*event)) {
        if (ActivationKeys::instance().acts(*event))
            open();
        return;
    }
    TLabel::keyPressEvent(event);
}

void TWEBLabel::paintEvent(QPaintEvent* event) {
    TLabel::paintEvent(event);
    // A ring in the link's own colour: the text fills the label, so a ring of two lines would
    // cover its edges.
    if (hasFocus()) {
        QPainter painter(this);
        drawEdgeLine(painter, palette().color(foregroundRole()), rect());
    }
}

void TWEBLabel::open() {
    // The opener gets the address as one argument, never a command line built from it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QDesktopServices::openUrl(URL);
    QGuiApplication::restoreOverrideCursor();
}

namespace {

// Settings this label only has in one state; any other value is refused rather than ignored.
void requireSetting(ComponentClass& c, const char* name, bool required) {
    c.property<TWEBLabel>(name, [name, required](TWEBLabel&, const ValueReader& v) {
        if (v.toBool() != required)
            v.fail(QStringLiteral("%1 = %2 is not supported")
                       .arg(QLatin1String(name),
                            required ? QLatin1String("False") : QLatin1String("True")));
    });
}

} // namespace

const ComponentClass& TWEBLabel::componentClass() {
    static const ComponentClass cls = [] {
        ComponentClass c{QStringLiteral("TWEBLabel"),
                         [](QWidget* parent) { return new TWEBLabel(parent); }};
        addLabelProperties(c);
        addTabStopProperty(c);
        c.property<TWEBLabel>("URL", [](TWEBLabel& l, const ValueReader& v) {
            const QUrl url(v.toString(), QUrl::StrictMode);
            const QString scheme = url.scheme();
            if (!url.isValid() ||
                (scheme != QLatin1String("mailto") && scheme != QLatin1String("https") &&
                 scheme != QLatin1String("http")))
                v.fail(QStringLiteral("'%1' is not a mailto: or web address").arg(v.toString()));
            l.URL = url;
        });
        // The link keeps its font colour whatever the state, so LinkColor has nothing to change.
        c.property<TWEBLabel>("LinkColor", [](TWEBLabel&, const ValueReader& v) { readColor(v); });
        requireSetting(c, "RunDefaultBrowser", true);
        requireSetting(c, "UsePopup", false);
        requireSetting(c, "UseColorChange", false);
        requireSetting(c, "UseCursorChange", false);
        return c;
    }();
    return cls;
}
