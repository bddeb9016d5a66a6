#pragma once

#include "colordialogsession.h"

#include <QDialog>

#include <array>

class Announcer;
class ColorPreview;
class LightnessBar;
class Magnifier;
class QPushButton;
class ScreenColorPicker;
class QLabel;
class QSpinBox;
class SpectrumField;
class SwatchGrid;

// The color dialog: basic colours, 16 custom colours, a hue and saturation field with a
// lightness bar, number fields for hue, saturation and lightness and for red, green and blue,
// and a preview. Every part shows the one selection and changes it; nothing is saved.
class ColorPickerDialog : public QDialog {
    Q_OBJECT

public:
    ColorPickerDialog(const ColorDialogSession& session, QWidget* parent);

    // The selection, always a plain RGB value.
    TColor color() const;
    void setColor(TColor color);
    std::array<std::optional<TColor>, 16> customColors() const;

    // Places the dialog on the monitor of the window it belongs to.
    void placeOnScreen();

    void addToCustomColors();
    QPushButton* pickScreenColorButton() const { return m_pickScreen; }
    Magnifier* magnifier() const { return m_magnifier; }

private:
    void showPickScreenColorWhereOffered();
    void selectRgb(const QColor& color);
    void selectHsl(int hue, int saturation, int lightness);
    void showSelection();
    QSpinBox* addNumberField(class QGridLayout* grid, int row, int column, const QString& label,
                             int maximum);

    QColor m_color;
    int m_hue = 0;
    int m_saturation = 0;
    int m_lightness = 0;
    bool m_showing = false;

    SwatchGrid* m_basic;
    SwatchGrid* m_custom;
    SpectrumField* m_spectrum;
    LightnessBar* m_lightnessBar;
    ColorPreview* m_preview;
    QSpinBox* m_hueField;
    QSpinBox* m_saturationField;
    QSpinBox* m_lightnessField;
    QSpinBox* m_redField;
    QSpinBox* m_greenField;
    QSpinBox* m_blueField;
    QPushButton* m_pickScreen;
    int m_nextCustom = -1; // where Add puts the next color; none chosen yet: the first empty
    ScreenColorPicker* m_screenPicker;
    Announcer* m_announcer;
    Magnifier* m_magnifier = nullptr;
    QColor m_beforePicking;
};
