#pragma once
// Town and mountain overlays.
#include "core/display_rules.h"

#include <QRect>
#include <QRgb>
#include <cstdint>
#include <vector>

class MapCanvas;
struct State;

// Offset added to every computed marker position: 0, 2, 8 at 1, 4, 16.
int MarkerOffset(Magnification m);

// World position to view pixel (px, py) for the given view rectangle.
void WorldToPixel(const State& s, const MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t lat,
                  int32_t lon, int16_t& px, int16_t& py);

void DrawTownMarker(MapCanvas& canvas, int px, int py);
// A summit of the climb log: magenta, which neither the sheets (greens,
// browns, the sea's blue) nor the town flags use.
constexpr QRgb kClimbedMarkerColour = 0xffff00ff;

constexpr QRgb kMountainMarkerColour = 0xff0000ff;

void DrawMountainMarker(MapCanvas& canvas, int px, int py, QRgb colour = kMountainMarkerColour);

void DrawTown(const State& s, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// What DrawTown covers in the view: each shown town's flag and its name's box.
std::vector<QRect> TownBoxes(const State& s, const MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// Draws the extracted mountains in view and rebuilds PlotList/PlotCount; a
// summit of the climb log gets the climbed colour.
void DrawYama(State& s, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
