#include "view/pointer_steps.h"

#include "core/units.h"

#include <algorithm>
#include <cmath>

int WheelArrowClicks(int& accumulated, int delta, int linesPerNotch)
{
    const int lines = std::max(1, linesPerNotch);
    if ((accumulated > 0 && delta < 0) || (accumulated < 0 && delta > 0))
        accumulated = 0;
    // Counted in notch units times lines, so each click is exactly one
    // line's share of a notch.
    accumulated += delta * lines;
    const int clicks = accumulated / kWheelNotch;
    accumulated -= clicks * kWheelNotch;
    return clicks;
}

QPoint DragValues(int h0, int v0, double dx, double dy, int factor, double unitsX, double unitsY, int32_t worldX0)
{
    // The map follows the pointer: dragging east shows what lies west.
    const double wishH = h0 - dx * unitsX / factor / kScrollUnit;
    const double wishV = v0 - dy * unitsY / factor / kScrollUnit;
    const double westEdge = worldX0 + wishH * kScrollUnit;
    const double snappedEdge = std::nearbyint(westEdge / unitsX) * unitsX;
    return {RoundEven32((snappedEdge - worldX0) / kScrollUnit), RoundEven32(wishV)};
}
