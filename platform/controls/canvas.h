#pragma once

#include "tcolor.h"

#include <QColor>
#include <QPixmap>

#include <functional>

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TPen {
    TColor Color = clBlack;
};

// Drawing surface of a paint box: brush, pen and rectangles, kept as the box's picture so that it
// can be drawn on at any time, not only while the box is being painted.
class TCanvas {
public:
    TBrush Brush;
    TPen Pen;

    // Fills (x1, y1) to (x2, y2), right and bottom edges excluded, with the brush, and outlines
    // it one pixel wide, just inside those edges, with the pen.
    void Rectangle(int x1, int y1, int x2, int y2);

    const QPixmap& picture() const { return m_picture; }
    void resizePicture(QSize size, qreal devicePixelRatio);

    // Drawing between these belongs to a paint request; any other drawing calls the handler.
    void beginPaint() { m_insidePaint = true; }
    void endPaint() { m_insidePaint = false; }
    void setDrawnOutsidePaintHandler(std::function<void()> handler) {
        m_drawnOutsidePaint = std::move(handler);
    }

private:
    QPixmap m_picture;
    bool m_insidePaint = false;
    std::function<void()> m_drawnOutsidePaint;
};
