/*
 * Gives the hue and saturation field and the lightness bar a value interface for assistive tools.
 * Each reads its widget through its getters and sets it through its moveTo, so a value set by a
 * tool is clamped, told and emitted as a mouse move is. The field has two coordinates but one
 * value: lastMoved() picks which one, and the value, the maximum, the setter and the description
 * all switch on it together.
 */
#include "spectrumaccessible.h"

#include "spectrumfield.h"

void* PlaneAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The value interface is this object itself; every other interface type is left to
    // WordsAccessible.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return WordsAccessible::interface_cast(type);
}

SpectrumFieldAccessible::SpectrumFieldAccessible(SpectrumField* field)
    : PlaneAccessible(field, QAccessible::Slider) {}

QString SpectrumFieldAccessible::text(QAccessible::Text t) const {
    const auto* field = static_cast<const SpectrumField*>(widget());
    // A reader says the value after the name, then the description: that says the other one.
    if (t == QAccessible::Description)
        return field->lastMoved() == SpectrumField::Axis::Hue
                   ? SpectrumField::tr("Saturation %1").arg(field->saturation())
                   : SpectrumField::tr("Hue %1").arg(field->hue());
    return QAccessibleWidget::text(t);
}

QString SpectrumFieldAccessible::inWords() const {
    const auto* field = static_cast<const SpectrumField*>(widget());
    // Both coordinates are in the words whichever moved last, so a review of the screen hears the
    // whole selection, e.g. "Spectrum: hue 120, saturation 200" where the name is "Spectrum".
    return SpectrumField::tr("%1: hue %2, saturation %3")
        .arg(text(QAccessible::Name))
        .arg(field->hue())
        .arg(field->saturation());
}

QVariant SpectrumFieldAccessible::currentValue() const {
    return static_cast<const SpectrumField*>(widget())->lastMovedValue();
}

void SpectrumFieldAccessible::setCurrentValue(const QVariant& value) {
    auto* field = static_cast<SpectrumField*>(widget());
    // A tool's value goes to the coordinate moved last, keeping the other. moveTo then keeps that
    // axis as the last moved, since only that coordinate changes: after a hue move, setting 400
    // gives hue 359 and the same saturation.
    if (field->lastMoved() == SpectrumField::Axis::Hue)
        field->moveTo(value.toInt(), field->saturation());
    else
        field->moveTo(field->hue(), value.toInt());
}

QVariant SpectrumFieldAccessible::maximumValue() const {
    // Follows the same axis as currentValue, so the range a tool reads fits the value it reads.
    return static_cast<const SpectrumField*>(widget())->lastMoved() == SpectrumField::Axis::Hue
               ? 359
               : 255;
}

LightnessBarAccessible::LightnessBarAccessible(LightnessBar* bar)
    : PlaneAccessible(bar, QAccessible::Slider) {}

QString LightnessBarAccessible::inWords() const {
    return LightnessBar::tr("%1: %2")
        .arg(text(QAccessible::Name))
        .arg(static_cast<const LightnessBar*>(widget())->lightness());
}

QVariant LightnessBarAccessible::currentValue() const {
    return static_cast<const LightnessBar*>(widget())->lightness();
}

void LightnessBarAccessible::setCurrentValue(const QVariant& value) {
    static_cast<LightnessBar*>(widget())->moveTo(value.toInt());
}
