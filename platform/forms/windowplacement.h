#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// The smallest move that puts rect inside area: its own top-left where it already fits, and
// the area's left or top edge where it is larger than the area.
QPoint fitInside(const QRect& rect, const QRect& area);

// Places a top-level window by its framed size, the frame being what the window system adds
// around it. Before the window is shown its frame is not known, so it is placed with the frame
// last seen on one of the program's windows (none at first), and placed again when it is first
// exposed if its real frame differs.
void placeFramed(QWidget& window, std::function<QPoint(QSize framed)> place);
