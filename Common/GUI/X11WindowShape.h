#pragma once
#include <QRegion>
#include <QWindow>

// The X shape of a native window: what of it the X server draws. GUI thread (Qt's connection). A request is sent
// with the connection's next flush, so one made in a paint reaches the server together with that paint's pixels
// (a flush between them would let the server show the new shape over the old pixels).
namespace x11_window_shape {

// Only `region` (in the window's logical pixels) of the window is drawn; an empty region draws nothing.
bool set_bounding_region(QWindow* window, const QRegion& region);
// The whole window is drawn again.
bool clear_bounding_region(QWindow* window);
// No part of the window takes the pointer; false where the server has no input shapes (SHAPE before 1.1).
bool set_empty_input_region(QWindow* window);

}   // namespace x11_window_shape
