#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class PlaneKeySpeech;

// The hue (0-359, across) and saturation (0-255, up) plane at middle lightness, with a cross
// marking the selection. The mouse and the keys move the selection: Left and Right the hue,
// Up and Down the saturation (Shift: in steps of ten), Home and End the hue to its ends, Page Up
// and Page Down the saturation by a page. Assistive tools see one value, the coordinate the
// user moved last (the hue at first). A key's move is said in words, the coordinate and its
// value, and so is a key that meets an end; once the key is up, with what it made (see
// PlaneKeySpeech and keyMoveWords() in the source for why).
class SpectrumField : public QWidget {
    Q_OBJECT

public:
    enum class Axis { Hue, Saturation };

    explicit SpectrumField(QWidget* parent);
    ~SpectrumField() override;

    void setHueSaturation(int hue, int saturation);
    int hue() const { return m_hue; }
    int saturation() const { return m_saturation; }
    // The coordinate the user moved last (the hue when both moved), and its value.
    Axis lastMoved() const { return m_lastMoved; }
    int lastMovedValue() const { return m_lastMoved == Axis::Hue ? m_hue : m_saturation; }
    // Moves the selection as the user does, reporting the move.
    void moveTo(int hue, int saturation);
    // What is said after a key's move once the key is up: what the move made.
    void setSaidAtRest(std::function<QString()> saidAtRest);
    QSize sizeHint() const override { return {180, 160}; }

signals:
    void moved(int hue, int saturation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void pickAt(QPointF position);
    void keyMove(const QKeyEvent& press, Axis axis, int value);

    int m_hue = 0;
    int m_saturation = 0;
    Axis m_lastMoved = Axis::Hue;
    QImage m_plane;
    std::unique_ptr<PlaneKeySpeech> m_speech;
};

// The lightness (0-255, up) of the selected hue and saturation, with an arrow at the selection.
// Up and Down move it (Shift: in steps of ten), Page Up and Page Down by a page, Home and End
// to its lowest and highest; a key's move is said in words, as in the hue and saturation field,
// and once the key is up with what it made.
class LightnessBar : public QWidget {
    Q_OBJECT

public:
    explicit LightnessBar(QWidget* parent);
    ~LightnessBar() override;

    void setColor(int hue, int saturation, int lightness);
    int lightness() const { return m_lightness; }
    // Moves the selection as the user does, reporting the move.
    void moveTo(int lightness);
    // What is said after a key's move once the key is up: what the move made.
    void setSaidAtRest(std::function<QString()> saidAtRest);
    QSize sizeHint() const override { return {28, 160}; }

signals:
    void moved(int lightness);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int lightnessAt(qreal y) const;
    void keyMove(const QKeyEvent& press, int lightness);

    int m_hue = 0;
    int m_saturation = 0;
    int m_lightness = 0;
    std::unique_ptr<PlaneKeySpeech> m_speech;
};
