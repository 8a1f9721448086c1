#pragma once
// Composition of the map background from the sheet slots.
#include <cstdint>

class MapCanvas;
struct State;

// Cyan background, then every visible sheet's part of the view, copied at 1
// and replicated E x E at 4 and 16.
void DrawMap(const State& s, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
