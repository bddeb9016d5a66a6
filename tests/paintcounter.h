#pragma once

#include <QEvent>
#include <QObject>

// Counts the paint events a widget receives, as an event filter installed on it.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
