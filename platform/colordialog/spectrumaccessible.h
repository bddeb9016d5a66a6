#pragma once

#include <QAccessibleWidget>

class LightnessBar;
class SpectrumField;

// What the two planes share for assistive tools: a slider whose text, read-only and with no
// caret, is its name and value in words, laid evenly over the plane. A screen reader's review
// of the screen reads an object's text where it has one, and a slider without one as its role
// and a bare number, without its name.
class PlaneAccessible : public QAccessibleWidget,
                        public QAccessibleValueInterface,
                        public QAccessibleTextInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return int(inWords().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    using QAccessibleWidget::text;

protected:
    // The plane's name and value, in words.
    virtual QString inWords() const = 0;
};

// The hue and saturation field to assistive tools: its value is the coordinate that moved last,
// the hue (0-359) or the saturation (0-255), and its description says the other one; setting
// the value moves that coordinate as the keys do.
class SpectrumFieldAccessible : public PlaneAccessible {
public:
    explicit SpectrumFieldAccessible(SpectrumField* field);

    using PlaneAccessible::text;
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
