#pragma once
// Centring the map on a mountain at the current magnification. The move is
// made through the scroll bars' values, so it is bounded by their ranges and
// runs the same change handling (horizontal snap, redraw) as any scroll.
#include <QPoint>

class MapView;
struct State;

// The scroll bar values (x: hsbPic, y: vsbPic) that put MtData[mtIndex]'s
// marker as near the view's centre pixel as the scroll units and the
// horizontal snap allow, bounded by the bars' ranges.
QPoint CentreScrollValues(const State& s, const MapView& view, int mtIndex);

// The same for any world position (y-units, x-units).
QPoint CentreScrollValuesAt(const State& s, const MapView& view, double lat, double lon);

// Sets both scroll bars to CentreScrollValues; their change handlers move
// the view rectangle and redraw. Nothing happens for an index outside the
// loaded records.
void CentreOnMountain(State& s, MapView& view, int mtIndex);

// Where MtData[mtIndex]'s marker lies in the current view, in drawing-area
// pixels (it may lie outside the view).
QPoint MountainPixel(const State& s, const MapView& view, int mtIndex);
