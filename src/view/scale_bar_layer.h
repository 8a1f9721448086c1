#pragma once
// The scale bar at the view's lower left.
#include "core/scale_bar.h"

#include <QRect>
#include <cstdint>

class MapCanvas;

// The bar's length for the view rectangle drawn into the canvas: a quarter
// of the view's width at most, true along the rectangle's middle latitude.
ScaleBarLength ScaleBarFor(const MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1);

// What the bar and its "N km" cover, halo included.
QRect ScaleBarBox(const MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1);

// Draws the bar: a black line two pixels thick with a tick at each end and
// its length above it, all on a one-pixel white halo, 10 pixels in from the
// view's west and south edges.
void DrawScaleBar(MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
