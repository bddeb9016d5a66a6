#include "spectrumaccessible.h"

#include "spectrumfield.h"

void* PlaneAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void PlaneAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString PlaneAccessible::text(int startOffset, int endOffset) const {
    return inWords().mid(startOffset, endOffset - startOffset);
}

// The characters share the plane's width evenly: what a review of the screen needs is where
// the text is, the plane, not where each letter would be.
QRect PlaneAccessible::characterRect(int offset) const {
    const int count = characterCount();
    if (offset < 0 || offset >= count)
        return {};
    const QRect plane = rect();
    const int left = plane.left() + offset * plane.width() / count;
    const int right = plane.left() + (offset + 1) * plane.width() / count;
    return {left, plane.top(), qMax(1, right - left), plane.height()};
}

int PlaneAccessible::offsetAtPoint(const QPoint& point) const {
    const QRect plane = rect();
    if (!plane.contains(point) || plane.width() <= 0)
        return -1;
    return qMin(characterCount() - 1,
                (point.x() - plane.left()) * characterCount() / plane.width());
}

QString PlaneAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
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
