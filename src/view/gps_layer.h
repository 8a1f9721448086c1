#pragma once
// The GPS logs drawn into the view: each shown log as a 3-pixel line in its
// own colour, between the sheets and the towns.
#include "core/display_rules.h"
#include "core/gps_logs.h"

#include <QImage>
#include <QRgb>
#include <array>
#include <cstdint>
#include <span>

class MapCanvas;
class TrackShape;

struct GpsLogDrawing {
    const TrackShape* shape = nullptr;
    QRgb colour = kGpsLogPalette[0];
};

// Draws the logs into image, which shows the world rectangle x0 (west) …
// x1 (east), y0 (north) … y1 (south) over its whole width and height. Points
// land where a summit at the same place has its marker (with the same
// offset per magnification).
void DrawGpsLogs(QImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1, Magnification m,
                 std::span<const GpsLogDrawing> logs);

// A ring around the world point (x east, y north), where the logs draw it:
// the point of a log that the pointer names on its profile.
void DrawGpsMark(QImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1, Magnification m, double x, double y);

// The layer of the redraw, GpsLogsLayer (disp_map.h), draws every shown log
// of the state in list order; GpsMarkLayer the view model's GpsMark.
