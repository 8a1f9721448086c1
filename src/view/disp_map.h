#pragma once
// The full redraw of the view.
#include <cstdint>

class MapCanvas;
class Platform;
struct State;

// Busy pointer, LoadMap, DrawMap, the GPS logs, DrawTown, DrawYama by Disp/Shukushaku,
// one refresh, default pointer.
void DispMap(State& s, Platform& platform, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
