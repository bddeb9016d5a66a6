#include "spectrumaccessible.h"

#include "spectrumfield.h"

SpectrumFieldAccessible::SpectrumFieldAccessible(SpectrumField* field)
    : QAccessibleWidget(field, QAccessible::Slider) {}

QString SpectrumFieldAccessible::text(QAccessible::Text t) const {
    const auto* field = static_cast<const SpectrumField*>(widget());
    if (t == QAccessible::Description)
        return SpectrumField::tr("Hue %1, saturation %2")
            .arg(field->hue())
            .arg(field->saturation());
    return QAccessibleWidget::text(t);
}

void* SpectrumFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                               : QAccessibleWidget::interface_cast(type);
}

QVariant SpectrumFieldAccessible::currentValue() const {
    return static_cast<const SpectrumField*>(widget())->hue();
}

void SpectrumFieldAccessible::setCurrentValue(const QVariant& value) {
    auto* field = static_cast<SpectrumField*>(widget());
    field->moveTo(value.toInt(), field->saturation());
}

LightnessBarAccessible::LightnessBarAccessible(LightnessBar* bar)
    : QAccessibleWidget(bar, QAccessible::Slider) {}

void* LightnessBarAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                               : QAccessibleWidget::interface_cast(type);
}

QVariant LightnessBarAccessible::currentValue() const {
    return static_cast<const LightnessBar*>(widget())->lightness();
}

void LightnessBarAccessible::setCurrentValue(const QVariant& value) {
    static_cast<LightnessBar*>(widget())->moveTo(value.toInt());
}
