#pragma once
// The sheet loader with its four reusable slots.
#include <cstdint>

class MapCanvas;
class Platform;
struct State;

// Finds the sheets the rectangle touches, loads those no slot holds into the
// lowest free slots of canvas.picM(), and records which slot holds each. A
// sheet that cannot be loaded is reported unless it is s.ReportedSheet, and
// becomes s.ReportedSheet.
void LoadMap(State& s, Platform& platform, MapCanvas& canvas,
             int32_t x0, int32_t y0, int32_t x1, int32_t y1);
