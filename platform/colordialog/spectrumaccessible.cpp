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

QString LightnessBarAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Description)
        return LightnessBar::tr("Lightness %1")
            .arg(static_cast<const LightnessBar*>(widget())->lightness());
    return QAccessibleWidget::text(t);
}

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
