#include "form.h"

#include "colorvalue.h"
#include "controlproperties.h"
#include "formbuilder.h"
#include "layouterror.h"
#include "layoutreader.h"
#include "systemcolors.h"
#include "windowplacement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// A form is a window of its own, which assistive tools read as a frame named by its caption
// (a plain widget would read as a filler).
QAccessibleInterface* formAccessible(const QString&, QObject* object) {
    if (auto* form = dynamic_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

// The toolkit's bridge to assistive tools may come up after the window is already shown,
// active and focused: on Linux it first asks the session bus where the accessibility bus is,
// and until the answer comes it drops every event. Nothing sends the window's activation and
// the focus again, so a screen reader would never learn that the window is there. Once the
// bridge is up, this tells it what it missed.
class LateAccessibilityCatchUp : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (!active)
            return;
        // Becoming active is announced before the bridge has set itself up to send.
        QTimer::singleShot(0, qApp, [] {
            QWidget* window = QApplication::activeWindow();
            if (!window || !QAccessible::isActive())
                return;
            QAccessible::State activated;
            activated.active = true;
            QAccessibleStateChangeEvent windowEvent(window, activated);
            QAccessible::updateAccessibility(&windowEvent);
            if (QWidget* focus = QApplication::focusWidget()) {
                QAccessibleEvent focusEvent(focus, QAccessible::Focus);
                QAccessible::updateAccessibility(&focusEvent);
            }
        });
    }
};

} // namespace

TForm::TForm() : QWidget(nullptr) {
    static const bool installed = [] {
        QAccessible::installFactory(formAccessible);
        static LateAccessibilityCatchUp catchUp;
        QAccessible::installActivationObserver(&catchUp);
        return true;
    }();
    (void)installed;
}

void TForm::createFromLayoutFile(const QString& path) {
    QFile file(path);
    const QString fileName = path.startsWith(QLatin1String(":/")) ? path.mid(2) : path;
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutError(fileName, 0, QStringLiteral("cannot read the layout"));
    createFromLayout(QString::fromUtf8(file.readAll()), fileName);
}

void TForm::createFromLayout(const QString& text, const QString& fileName) {
    FormBuilder(*this, fileName).build(readLayout(text, fileName));
    if (OnCreate)
        OnCreate(this);
}

namespace {

// Tab order among the controls of one parent, as the layout numbered them.
void orderTabStops(QWidget& parent) {
    QList<QWidget*> stops;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        orderTabStops(*child);
        if (layoutTabOrder(*child) >= 0)
            stops.append(child);
    }
    std::stable_sort(stops.begin(), stops.end(), [](QWidget* a, QWidget* b) {
        return layoutTabOrder(*a) < layoutTabOrder(*b);
    });
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

} // namespace

void TForm::applyWindowSettings() {
    orderTabStops(*this);
    // The first focus goes to the first tab stop that a click would focus too: a control that
    // only Tab reaches (a box, a link) is one to move on to, not to start in.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::StrongFocus) == Qt::StrongFocus) {
            w->setFocus();
            break;
        }
    resize(m_clientWidth, m_clientHeight);
    if (m_fixedSize)
        setFixedSize(m_clientWidth, m_clientHeight);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | m_borderIcons);
    // The window opens where it was laid out, where the window system lets a program choose,
    // moved in just far enough to be whole on the screen where a larger scale pushes it out.
    placeFramed(*this, [this](QSize framed) {
        const QScreen* screen = QGuiApplication::screenAt(m_position);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        return fitInside(QRect(m_position, framed), screen->availableGeometry());
    });
}

// A window without a maximize button stays its own size, even where the window system offers
// maximizing anyway (a Wayland client-side title bar, a double click on it, a shortcut).
void TForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    const Qt::WindowStates unwanted = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & unwanted) &&
        !(m_borderIcons & Qt::WindowMaximizeButtonHint))
        setWindowState(windowState() & ~unwanted);
}

const ComponentClass& TForm::componentClass() {
    static const ComponentClass cls = [] {
        ComponentClass c{QStringLiteral("TForm"), nullptr};
        c.acceptsControls = true;
        addFontProperties(c);
        c.property<TForm>("Left",
                          [](TForm& f, const ValueReader& v) { f.m_position.setX(v.toInt()); });
        c.property<TForm>("Top",
                          [](TForm& f, const ValueReader& v) { f.m_position.setY(v.toInt()); });
        c.property<TForm>("ClientWidth",
                          [](TForm& f, const ValueReader& v) { f.m_clientWidth = v.toInt(); });
        c.property<TForm>("ClientHeight",
                          [](TForm& f, const ValueReader& v) { f.m_clientHeight = v.toInt(); });
        c.property<TForm>("Caption",
                          [](TForm& f, const ValueReader& v) { f.setWindowTitle(v.toString()); });
        c.property<TForm>("BorderStyle", [](TForm& f, const ValueReader& v) {
            f.m_fixedSize = v.toEnum<bool>({{"bsSingle", true}, {"bsSizeable", false}});
        });
        c.property<TForm>("BorderIcons", [](TForm& f, const ValueReader& v) {
            f.m_borderIcons = v.toFlags<Qt::WindowFlags>(
                {{"biSystemMenu", Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint},
                 {"biMinimize", Qt::WindowMinimizeButtonHint},
                 {"biMaximize", Qt::WindowMaximizeButtonHint}});
        });
        c.property<TForm>("Color", [](TForm& f, const ValueReader& v) {
            const TColor color = readColor(v);
            if (const auto role = systemColorRole(color)) {
                f.setBackgroundRole(*role);
            } else {
                QPalette palette = f.palette();
                palette.setColor(QPalette::Window, toQColor(color, palette));
                f.setPalette(palette);
                f.setBackgroundRole(QPalette::Window);
            }
            f.setAutoFillBackground(true);
        });
        // Sizes are in pixels of a 96-dpi screen, which is what the toolkit's logical pixels are.
        c.property<TForm>("PixelsPerInch", [](TForm&, const ValueReader& v) {
            if (v.toInt() != 96)
                v.fail(QStringLiteral("PixelsPerInch must be 96"));
        });
        c.property<TForm>("TextHeight", [](TForm&, const ValueReader& v) { v.toInt(); });
        c.event("OnCreate", &TForm::OnCreate);
        c.loaded = [](QObject& o) { static_cast<TForm&>(o).applyWindowSettings(); };
        return c;
    }();
    return cls;
}
