#pragma once

#include "wordsaccessible.h"

class LightnessBar;
class SpectrumField;

// What the two planes share for assistive tools: a slider whose text is its name and value in
// words (see WordsAccessible); a review of the screen reads a slider without one as its role
// and a bare number, without its name.
class PlaneAccessible : public WordsAccessible, public QAccessibleValueInterface {
public:
    using WordsAccessible::WordsAccessible;

    void* interface_cast(QAccessible::InterfaceType type) override;
};

// The hue and saturation field to assistive tools: its value is the coordinate that moved last,
// the hue (0-359) or the saturation (0-255), and its description says the other one; setting
// the value moves that coordinate as the keys do.
class SpectrumFieldAccessible : public PlaneAccessible {
public:
    explicit SpectrumFieldAccessible(SpectrumField* field);

    using WordsAccessible::text;
    QString text(QAccessible::Text t) const override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

protected:
    QString inWords() const override;
};

// The lightness bar to assistive tools: its value is the lightness (0-255), which its name and
// value say, so it has no description (a reader would say the value twice).
class LightnessBarAccessible : public PlaneAccessible {
public:
    explicit LightnessBarAccessible(LightnessBar* bar);

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override { return 255; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

protected:
    QString inWords() const override;
};
