#pragma once
// The summits' names beside their triangles and the scale bar: the two
// layers drawn over the towns and triangles.
#include <QRect>
#include <cstdint>
#include <span>

class MapCanvas;
struct State;

// Names the plotted summits of PlotList (the last DrawYama's) where
// PlaceLabels finds room clear of the towns, the triangles and `keepClear`;
// each in its triangle's colour on a white halo. Returns how many it drew.
int DrawNames(const State& s, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
              std::span<const QRect> keepClear = {});
