#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

// The X server's own view of the screen, in device pixels, whatever scale Qt draws at: where
// the pointer is, what the root window shows, and moving the pointer. Every call answers
// nothing (or does nothing) where the program does not run on X11.
namespace X11Screen {

bool available();
// The pointer's hot spot, in root-window (device) coordinates.
std::optional<QPoint> pointer();
// The root window's pixels in rect (device coordinates); the part outside the screen is black.
QImage grab(const QRect& rect);
void movePointer(const QPoint& position);

} // namespace X11Screen
