#include "colorpickerdialog.h"

#include "accessibledialog.h"
#include "announcer.h"
#include "basiccolors.h"
#include "colordescription.h"
#include "colorpreview.h"
#include "dialogplacement.h"
#include "magnifier.h"
#include "portalcolorpicker.h"
#include "qtcolor.h"
#include "screencolorpicker.h"
#include "spectrumfield.h"
#include "swatchgrid.h"
#include "windowplacement.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Over the basic colours, at the dialog's top-left corner.
constexpr QPoint kMagnifierPosition(8, 8);

} // namespace

ColorPickerDialog::ColorPickerDialog(const ColorDialogSession& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint) {
    installColorDialogAccessibility();
    setWindowTitle(tr("Color"));
    setWindowModality(Qt::ApplicationModal);

    m_basic = new SwatchGrid(6, 8, this);
    const QList<QColor> basic = basicColors();
    m_basic->setSwatches(QList<std::optional<QColor>>(basic.begin(), basic.end()));
    m_basic->setAccessibleName(tr("Basic colors"));
    m_custom = new SwatchGrid(2, 8, this);
    m_custom->setAccessibleName(tr("Custom colors"));
    QList<std::optional<QColor>> custom;
    for (const auto& c : session.customColors)
        custom << (c ? std::optional<QColor>(toQColor(*c)) : std::nullopt);
    m_custom->setSwatches(custom);

    auto* basicLabel = new QLabel(tr("&Basic colors:"), this);
    basicLabel->setBuddy(m_basic);
    auto* customLabel = new QLabel(tr("Cus&tom colors:"), this);
    customLabel->setBuddy(m_custom);
    auto* left = new QVBoxLayout;
    left->addWidget(basicLabel);
    left->addWidget(m_basic);
    left->addSpacing(8);
    left->addWidget(customLabel);
    left->addWidget(m_custom);
    left->addStretch();

    m_spectrum = new SpectrumField(this);
    m_spectrum->setAccessibleName(tr("Hue and saturation"));
    m_lightnessBar = new LightnessBar(this);
    m_lightnessBar->setAccessibleName(tr("Lightness"));
    auto* planes = new QHBoxLayout;
    planes->addWidget(m_spectrum);
    planes->addWidget(m_lightnessBar);

    m_preview = new ColorPreview(this);
    m_preview->setAccessibleName(tr("Selected color"));
    auto* previewLabel = new QLabel(tr("Color|Solid"), this);
    previewLabel->setAlignment(Qt::AlignHCenter);
    auto* preview = new QVBoxLayout;
    preview->addWidget(m_preview);
    preview->addWidget(previewLabel);

    auto* grid = new QGridLayout;
    m_hueField = addNumberField(grid, 0, 0, tr("Hu&e:"), 359);
    m_saturationField = addNumberField(grid, 1, 0, tr("&Sat:"), 255);
    m_lightnessField = addNumberField(grid, 2, 0, tr("&Lum:"), 255);
    m_redField = addNumberField(grid, 0, 2, tr("&Red:"), 255);
    m_greenField = addNumberField(grid, 1, 2, tr("&Green:"), 255);
    m_blueField = addNumberField(grid, 2, 2, tr("Bl&ue:"), 255);
    auto* numbers = new QHBoxLayout;
    numbers->addLayout(preview);
    numbers->addLayout(grid);

    auto* add = new QPushButton(tr("&Add to Custom Colors"), this);
    add->setAutoDefault(false);
    m_pickScreen = new QPushButton(tr("&Pick Screen Color"), this);
    m_pickScreen->setAutoDefault(false);
    showPickScreenColorWhereOffered();
    m_screenPicker = new ScreenColorPicker(this);
    m_announcer = new Announcer(this);
    auto* right = new QVBoxLayout;
    right->addLayout(planes);
    right->addLayout(numbers);
    right->addWidget(add);
    right->addWidget(m_pickScreen);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(12);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();

    connect(m_basic, &SwatchGrid::picked, this, &ColorPickerDialog::selectRgb);
    connect(m_custom, &SwatchGrid::picked, this, &ColorPickerDialog::selectRgb);
    connect(m_custom, &SwatchGrid::chosen, this, [this](int slot) { m_nextCustom = slot; });
    connect(m_spectrum, &SpectrumField::moved, this,
            [this](int hue, int saturation) { selectHsl(hue, saturation, m_lightness); });
    connect(m_lightnessBar, &LightnessBar::moved, this,
            [this](int lightness) { selectHsl(m_hue, m_saturation, lightness); });
    // Once a plane's key is up, the color it made is said with its coordinate.
    m_spectrum->setSaidAtRest([this] { return describeColor(m_color); });
    m_lightnessBar->setSaidAtRest([this] { return describeColor(m_color); });
    // A reader speaks a number field's number alone; the color it makes is said once the
    // number rests, not at each digit typed.
    for (QSpinBox* field : {m_hueField, m_saturationField, m_lightnessField})
        connect(field, &QSpinBox::valueChanged, this, [this] {
            if (m_showing)
                return;
            selectHsl(m_hueField->value(), m_saturationField->value(), m_lightnessField->value());
            m_announcer->saySoon(describeColor(m_color));
        });
    for (QSpinBox* field : {m_redField, m_greenField, m_blueField})
        connect(field, &QSpinBox::valueChanged, this, [this] {
            if (m_showing)
                return;
            selectRgb(QColor(m_redField->value(), m_greenField->value(), m_blueField->value()));
            m_announcer->saySoon(describeColor(m_color));
        });
    connect(add, &QPushButton::clicked, this, &ColorPickerDialog::addToCustomColors);
    // Picking shows the color under the pointer as the selection; giving up restores the one
    // from before. Picking never accepts the dialog.
    connect(m_pickScreen, &QPushButton::clicked, this, [this] {
        // Its mnemonic leaves the focus where it was; on a field or a plane that shows the
        // selection, a screen reader would speak every colour the pointer passes.
        m_pickScreen->setFocus(Qt::OtherFocusReason);
        m_beforePicking = m_color;
        m_screenPicker->start();
    });
    connect(m_screenPicker, &ScreenColorPicker::hovered, this, [this](const QColor& color) {
        if (!color.isValid())
            return;
        selectRgb(color);
        m_announcer->saySoon(describeColor(color));
    });
    // A key that moved the pointer is heard at once, even onto the same color: where it went.
    connect(
        m_screenPicker, &ScreenColorPicker::stepped, this, [this](const QColor& color, QPoint at) {
            if (!color.isValid())
                return;
            selectRgb(color);
            m_announcer->say(tr("%1, at %2, %3").arg(describeColor(color)).arg(at.x()).arg(at.y()));
        });
    // The magnifier lies over the basic colours, which take no input while picking; it exists
    // only once picking from an X11 screen has begun.
    connect(m_screenPicker, &ScreenColorPicker::magnified, this, [this](const QImage& around) {
        if (!m_magnifier) {
            m_magnifier = new Magnifier(this);
            m_magnifier->move(kMagnifierPosition);
        }
        m_magnifier->setPixels(around);
        m_magnifier->show();
        m_magnifier->raise();
    });
    connect(m_screenPicker, &ScreenColorPicker::finished, this,
            [this](std::optional<QColor> color) {
                if (m_magnifier)
                    m_magnifier->hide();
                const bool taken = color && color->isValid();
                selectRgb(taken ? *color : m_beforePicking);
                const QString failure = m_screenPicker->failure();
                m_announcer->say(taken               ? tr("Picked %1").arg(describeColor(*color))
                                 : failure.isEmpty() ? tr("Picking cancelled")
                                                     : failure);
            });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setColor(session.color);
    m_basic->setFocus();
}

void ColorPickerDialog::showPickScreenColorWhereOffered() {
    switch (ScreenColorPicker::method()) {
    case ScreenColorPicker::Method::None:
        m_pickScreen->hide();
        break;
    case ScreenColorPicker::Method::X11Grab:
        break;
    case ScreenColorPicker::Method::Portal:
        // The dialog opens at once; the button works once the portal says it picks colors.
        m_pickScreen->setEnabled(false);
        PortalColorPicker::askOffered(m_pickScreen, [button = m_pickScreen](bool offered) {
            if (offered)
                button->setEnabled(true);
            else
                button->hide();
        });
        break;
    }
}

QSpinBox* ColorPickerDialog::addNumberField(QGridLayout* grid, int row, int column,
                                            const QString& label, int maximum) {
    auto* field = new QSpinBox(this);
    field->setRange(0, maximum);
    field->setAccelerated(true);
    auto* caption = new QLabel(label, this);
    caption->setBuddy(field);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(caption, row, column);
    grid->addWidget(field, row, column + 1);
    return field;
}

TColor ColorPickerDialog::color() const {
    return toTColor(m_color);
}

void ColorPickerDialog::setColor(TColor color) {
    selectRgb(toQColor(color & 0xFFFFFF));
}

std::array<std::optional<TColor>, 16> ColorPickerDialog::customColors() const {
    std::array<std::optional<TColor>, 16> colors;
    for (int i = 0; i < 16; ++i)
        if (const auto& c = m_custom->swatches().value(i))
            colors[i] = toTColor(*c);
    return colors;
}

void ColorPickerDialog::selectRgb(const QColor& color) {
    m_color = color.toRgb();
    // A grey has no hue and black or white no saturation: keep the ones shown before.
    if (m_color.hslHue() >= 0)
        m_hue = m_color.hslHue();
    if (m_color.lightness() != 0 && m_color.lightness() != 255)
        m_saturation = m_color.hslSaturation();
    m_lightness = m_color.lightness();
    showSelection();
}

void ColorPickerDialog::selectHsl(int hue, int saturation, int lightness) {
    m_hue = hue;
    m_saturation = saturation;
    m_lightness = lightness;
    m_color = QColor::fromHsl(hue, saturation, lightness).toRgb();
    showSelection();
}

void ColorPickerDialog::showSelection() {
    m_showing = true;
    m_hueField->setValue(m_hue);
    m_saturationField->setValue(m_saturation);
    m_lightnessField->setValue(m_lightness);
    m_redField->setValue(m_color.red());
    m_greenField->setValue(m_color.green());
    m_blueField->setValue(m_color.blue());
    m_showing = false;
    m_spectrum->setHueSaturation(m_hue, m_saturation);
    m_lightnessBar->setColor(m_hue, m_saturation, m_lightness);
    m_preview->setColor(m_color);
    const auto basic = m_basic->swatches().indexOf(std::optional<QColor>(m_color));
    if (m_basic->current() < 0 || m_basic->swatches().value(m_basic->current()) != m_color)
        m_basic->setCurrent(int(basic));
    // A reader says the dialog's description with its name as the dialog opens or becomes
    // active again, before the focused swatch: a person hears what it holds before changing it.
    // Where a basic swatch is the selection, the focus in the basic colors is on it and says it.
    setAccessibleDescription(
        m_basic->current() < 0 ? tr("Selected color %1").arg(describeColor(m_color)) : QString());
}

void ColorPickerDialog::addToCustomColors() {
    // Into the slot last chosen, or else the first empty one, and then on to the next slot.
    // The one just filled becomes the current one, which is what assistive tools follow.
    QList<std::optional<QColor>> swatches = m_custom->swatches();
    int slot = m_nextCustom;
    if (slot < 0) {
        slot = int(swatches.indexOf(std::nullopt));
        if (slot < 0)
            slot = 0;
    }
    swatches[slot] = m_color;
    m_custom->setSwatches(swatches);
    m_custom->setCurrent(slot);
    m_nextCustom = (slot + 1) % int(swatches.size());
    m_announcer->say(tr("Added %1 to custom color %2").arg(describeColor(m_color)).arg(slot + 1));
}

void ColorPickerDialog::placeOnScreen() {
    adjustSize();
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : this->screen();
    placeFramed(*this, [screen](QSize framed) {
        return dialogPosition(screen->availableGeometry(), framed);
    });
}
