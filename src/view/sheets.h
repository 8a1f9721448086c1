#pragma once
// The sheet loader with its four reusable slots.
#include "core/report.h"

#include <cstdint>

class MapCanvas;
struct State;

// Finds the sheets the rectangle touches, loads those no slot holds into the
// lowest free slots of canvas.picM(), and records which slot holds each.
// Returns the messages to show: missing or unreadable sheets (except
// s.ReportedSheet, told once already; a sheet that cannot be loaded becomes
// s.ReportedSheet), too many sheets, and the end of the program when no slot
// is free.
Report LoadMap(State& s, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
