#pragma once

#include <QLabel>

// A color as a filled panel. To assistive tools it is a label with the name its owner gives it
// ("Selected color"), described by the color in words, and its text says both, which is what a
// review of the screen reads ("Selected color 2A 7F D4, blue").
class ColorPreview : public QLabel {
    Q_OBJECT

public:
    explicit ColorPreview(QWidget* parent);

    void setColor(const QColor& color);
};
