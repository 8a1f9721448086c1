// The town and mountain overlays and the world-to-pixel mapping they share.
#include "view/overlays.h"

#include "core/state.h"
#include "core/units.h"
#include "view/map_canvas.h"

namespace {

constexpr QRgb Red = 0xffff0000;
constexpr QRgb Blue = 0xff0000ff;

bool inView(int32_t lat, int32_t lon, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    return y1 <= lat && lat <= y0 && x0 <= lon && lon <= x1;
}

bool townShownAt(int16_t level, Magnification m)
{
    switch (m) {
    case Magnification::X1: return level == 1;
    case Magnification::X4: return level <= 2;
    default: return true;
    }
}

}  // namespace

int MarkerOffset(Magnification m)
{
    switch (m) {
    case Magnification::X4: return 2;
    case Magnification::X16: return 8;
    default: return 0;
    }
}

void WorldToPixel(const State& s, const MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t lat,
                  int32_t lon, int16_t& px, int16_t& py)
{
    const double W = float(canvas.image().width()), H = float(canvas.image().height());
    const double d = MarkerOffset(s.View.Ex_Level());
    px = RoundEven16((double(lon) - x0) / (double(x1) - x0) * W + d);
    py = RoundEven16(H - (double(lat) - y1) / (double(y0) - y1) * H + d);
}

void DrawTownMarker(MapCanvas& canvas, int px, int py)
{
    for (int row = py - 3; row <= py - 1; ++row)
        canvas.hRun(row, px - 3, px + 3, Red);
    canvas.hRun(py, px - 3, px + 2, Red);
    for (int row = py + 1; row <= py + 3; ++row)
        canvas.hRun(row, px - 3, px - 3, Red);
}

void DrawMountainMarker(MapCanvas& canvas, int px, int py, QRgb colour)
{
    canvas.pixel(px, py - 4, colour);
    canvas.hRun(py - 3, px - 1, px + 1, colour);
    canvas.hRun(py - 2, px - 2, px + 2, colour);
    canvas.hRun(py - 1, px - 2, px + 2, colour);
    canvas.hRun(py, px - 3, px + 3, colour);
    canvas.hRun(py + 1, px - 3, px + 3, colour);
    canvas.hRun(py + 2, px - 4, px + 4, colour);
    canvas.hRun(py + 3, px - 4, px + 4, colour);
}

void DrawTown(const State& s, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    const int th = canvas.lineHeight();
    for (int i = 0; i < s.TownCount && i < int(s.TownData.size()); ++i) {
        const TownRecord& town = s.TownData[i];
        if (!inView(town.Lat, town.Lon, x0, y0, x1, y1) || !townShownAt(town.Level, s.View.Ex_Level()))
            continue;
        int16_t px = 0, py = 0;
        WorldToPixel(s, canvas, x0, y0, x1, y1, town.Lat, town.Lon, px, py);
        DrawTownMarker(canvas, px, py);
        // Centred on column px; half a pixel of an odd width rounds to even.
        const int tw = canvas.textWidth(town.Name);
        canvas.printText(RoundEven32(px - tw / 2.0), py - th - 5, town.Name);
    }
}

void DrawYama(State& s, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    s.PlotCount = 0;
    for (int i = 0; i < s.ExtCount && i < int(s.ExtIndex.size()); ++i) {
        const int16_t index = s.ExtIndex[i];
        if (index < 0 || index >= int(s.MtData.size()))
            continue;
        const MtRecord& m = s.MtData[index];
        if (!inView(m.Lat, m.Lon, x0, y0, x1, y1))
            continue;
        int16_t px = 0, py = 0;
        WorldToPixel(s, canvas, x0, y0, x1, y1, m.Lat, m.Lon, px, py);
        const bool climbed = s.Climbs.isClimbed(m);
        if (!climbed)
            DrawMountainMarker(canvas, px, py, Blue);
        s.PlotList[s.PlotCount] = PlotPoint{index, px, py};
        ++s.PlotCount;
    }
    // Climbed summits go on top, so that a cluster of neighbours cannot hide
    // them; the plotted list keeps the extraction's order for picking.
    for (int i = 0; i < s.PlotCount; ++i) {
        const PlotPoint& p = s.PlotList[i];
        if (s.Climbs.isClimbed(s.MtData[p.Index]))
            DrawMountainMarker(canvas, p.X, p.Y, kClimbedMarkerColour);
    }
}
