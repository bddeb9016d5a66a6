#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

// An enlarged view of the device pixels around the pointer while picking from the screen: each
// pixel a square of kZoom logical pixels, the one a click would take outlined in the middle, and
// its code beside it.
class Magnifier : public QWidget {
    // Its texts in a context of its own, not QWidget's, which the translations do not hold.
    Q_DECLARE_TR_FUNCTIONS(Magnifier)

public:
    static constexpr int kSpan = 11; // pixels across and down; the taken one is the middle
    static constexpr int kZoom = 8;

    explicit Magnifier(QWidget* parent);

    void setPixels(const QImage& around);
    QColor centre() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_pixels;
};
