#include "spectrumaccessible.h"

#include "spectrumfield.h"

SpectrumFieldAccessible::SpectrumFieldAccessible(SpectrumField* field)
    : QAccessibleWidget(field, QAccessible::Slider) {}

QString SpectrumFieldAccessible::text(QAccessible::Text t) const {
    const auto* field = static_cast<const SpectrumField*>(widget());
    // A reader says the value after the name, then the description: that says the other one.
    if (t == QAccessible::Description)
        return field->lastMoved() == SpectrumField::Axis::Hue
                   ? SpectrumField::tr("Saturation %1").arg(field->saturation())
                   : SpectrumField::tr("Hue %1").arg(field->hue());
    return QAccessibleWidget::text(t);
}

void* SpectrumFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                               : QAccessibleWidget::interface_cast(type);
}

QVariant SpectrumFieldAccessible::currentValue() const {
    return static_cast<const SpectrumField*>(widget())->lastMovedValue();
}

void SpectrumFieldAccessible::setCurrentValue(const QVariant& value) {
    auto* field = static_cast<SpectrumField*>(widget());
    if (field->lastMoved() == SpectrumField::Axis::Hue)
        field->moveTo(value.toInt(), field->saturation());
    else
        field->moveTo(field->hue(), value.toInt());
}

QVariant SpectrumFieldAccessible::maximumValue() const {
    return static_cast<const SpectrumField*>(widget())->lastMoved() == SpectrumField::Axis::Hue
               ? 359
               : 255;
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
