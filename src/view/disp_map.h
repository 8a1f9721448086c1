#pragma once
// The full redraw of the view.
#include <cstdint>

class MapCanvas;
class Platform;
struct State;

// Busy pointer, LoadMap, DrawMap, DrawTown, DrawYama by Disp/Shukushaku,
// the names and the scale bar when they are on, one refresh, default
// pointer.
void DispMap(State& s, Platform& platform, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1);

// The layers over the triangles: the names of the plotted summits (when
// `names`; kept clear of the scale bar) and the scale bar when it is on.
void DrawAnnotations(const State& s, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool names);
