#pragma once

#include <QAccessibleWidget>

class LightnessBar;
class SpectrumField;

// The hue and saturation field to assistive tools: its value is the coordinate that moved last,
// the hue (0-359) or the saturation (0-255), and its description says the other one; setting
// the value moves that coordinate as the keys do.
class SpectrumFieldAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpectrumFieldAccessible(SpectrumField* field);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// The lightness bar to assistive tools: its value is the lightness (0-255), which its name and
// value say, so it has no description (a reader would say the value twice).
class LightnessBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit LightnessBarAccessible(LightnessBar* bar);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override { return 255; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};
