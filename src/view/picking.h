#pragma once
// Mountain picking: the plotted mountain nearest the mouse, and its name in
// the yellow label next to the cursor.
#include <QPoint>
#include <QString>
#include <cstdint>

class MapView;
struct State;

// Index into PlotList of the nearest marker strictly less than 10 pixels
// away on each axis, -1 when none is in reach. At equal (single precision)
// squared distances the marker plotted first wins.
int16_t FindNearMt(const State& s, float x, float y);

// Top-left of a name label of the given width for a mouse position: 30
// pixels above the cursor (10 below it near the top edge), centred 5 pixels
// right of it, kept right of pixel 0 and left of rightLimit.
QPoint MtNameLabelPos(float x, float y, int width, int rightLimit);

// Shows the name of PlotList entry p next to (x, y), or hides the label
// when p is negative.
void ShowMtName(const State& s, MapView& view, int16_t p, float x, float y);

// Shows a name in the label as if the mouse were at (x, y).
void ShowNameLabel(const State& s, MapView& view, const QString& name, float x, float y);
