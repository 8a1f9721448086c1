#pragma once
// How far the wheel and a drag move the map, as scroll bar steps. Pure
// arithmetic, so the map input controller only applies what these return.
#include <QPoint>
#include <cstdint>

// One wheel notch in angle units.
constexpr int kWheelNotch = 120;

// The arrow clicks a wheel turn of delta angle units makes, at linesPerNotch
// clicks a notch (the desktop's wheel setting; less than one counts as one).
// accumulated keeps the part of a click not yet made; a turn the other way
// starts afresh. Positive clicks are away from the user.
int WheelArrowClicks(int& accumulated, int delta, int linesPerNotch);

// The scroll values for a drag that has moved the pointer by (dx, dy) view
// pixels since it began at values (h0, v0), at magnification factor. The
// horizontal value is the allowed one (the west edge on a whole sheet pixel
// of unitsX world units, counted from worldX0) nearest to where the pointer
// asks for, so the map under the pointer stays under it.
QPoint DragValues(int h0, int v0, double dx, double dy, int factor, double unitsX, double unitsY, int32_t worldX0);
