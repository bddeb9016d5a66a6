#pragma once

#include <QImage>
#include <QWidget>

// The hue (0-359, across) and saturation (0-255, up) plane at middle lightness, with a cross
// marking the selection. Mouse and arrow keys move the selection (Shift: in steps of ten).
class SpectrumField : public QWidget {
    Q_OBJECT

public:
    explicit SpectrumField(QWidget* parent);

    void setHueSaturation(int hue, int saturation);
    int hue() const { return m_hue; }
    int saturation() const { return m_saturation; }
    // Moves the selection as the user does, reporting the move.
    void moveTo(int hue, int saturation);
    QSize sizeHint() const override { return {180, 160}; }

signals:
    void moved(int hue, int saturation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pickAt(QPointF position);

    int m_hue = 0;
    int m_saturation = 0;
    QImage m_plane;
};

// The lightness (0-255, up) of the selected hue and saturation, with an arrow at the selection.
class LightnessBar : public QWidget {
    Q_OBJECT

public:
    explicit LightnessBar(QWidget* parent);

    void setColor(int hue, int saturation, int lightness);
    int lightness() const { return m_lightness; }
    // Moves the selection as the user does, reporting the move.
    void moveTo(int lightness);
    QSize sizeHint() const override { return {28, 160}; }

signals:
    void moved(int lightness);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int lightnessAt(qreal y) const;

    int m_hue = 0;
    int m_saturation = 0;
    int m_lightness = 0;
};
