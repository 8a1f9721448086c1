#include "view/navigation.h"

#include "core/state.h"
#include "core/units.h"
#include "view/map_canvas.h"

#include <cmath>

void Pix2Pos(const State& s, int16_t px, int16_t py, int32_t& x, int32_t& y)
{
    // The products are whole numbers; 64 bits keep a corrupt rectangle from
    // overflowing them.
    const int64_t spanX = int64_t(s.DispX1) - s.DispX0;
    const int64_t spanY = int64_t(s.DispY0) - s.DispY1;
    x = RoundEven32(double(px * spanX) / s.PicMapWidth + s.DispX0);
    y = RoundEven32(double((s.PicMapHeight - py) * spanY) / s.PicMapHeight + s.DispY1);
}

namespace {

int16_t clampWakuAxis(float pos, int16_t wakuSize, int16_t picSize)
{
    int16_t w = RoundEven16(double(pos) - wakuSize / 2.0);
    if (w < 0)
        w = 0;
    if (w + wakuSize >= picSize)
        w = int16_t(picSize - 1 - wakuSize);
    return w;
}

}  // namespace

void ClampWaku(const State& s, float x, float y, int16_t& wx, int16_t& wy)
{
    wx = clampWakuAxis(x, s.ExWakuWidth, s.PicMapWidth);
    wy = clampWakuAxis(y, s.ExWakuHeight, s.PicMapHeight);
}

void EraseWaku(const State& s, MapCanvas& canvas, int16_t& wakuX, int16_t& wakuY)
{
    if (wakuX >= 0)
        MapCanvas::blockCopy(canvas.exWaku(), 0, 0, s.ExWakuWidth, s.ExWakuHeight, canvas.image(), wakuX, wakuY);
    wakuX = -1;
    wakuY = -1;
}

void MoveWaku(const State& s, MapCanvas& canvas, int16_t& wakuX, int16_t& wakuY, int16_t wx, int16_t wy)
{
    EraseWaku(s, canvas, wakuX, wakuY);
    MapCanvas::blockCopy(canvas.image(), wx, wy, s.ExWakuWidth, s.ExWakuHeight, canvas.exWaku(), 0, 0);
    wakuX = wx;
    wakuY = wy;
    // Both outlines include their last row and column; they stay inside the
    // saved block, so putting it back erases them completely.
    canvas.boxOutline(wx + 1, wy + 1, wx + s.ExWakuWidth - 1, wy + s.ExWakuHeight - 1, kWakuColour);
    canvas.boxOutline(wx + 2, wy + 2, wx + s.ExWakuWidth - 2, wy + s.ExWakuHeight - 2, kWakuColour);
}

void ZoomOutRect(const State& s, int32_t& X0, int32_t& Y0, int32_t& X1, int32_t& Y1)
{
    const int32_t w = X1 - X0;
    const int32_t h = Y0 - Y1;

    int32_t nx0 = RoundEven32(X0 - (3.0 * w) / 2);
    if (nx0 < s.WorldX0)
        nx0 = s.WorldX0;
    int32_t nx1 = nx0 + 4 * w;
    if (nx1 >= s.WorldX1) {
        nx1 = s.WorldX1;
        nx0 = s.WorldX1 - 4 * w;
    }

    int32_t ny1 = RoundEven32(Y1 - (3.0 * h) / 2);
    if (ny1 < s.WorldY1)
        ny1 = s.WorldY1;
    int32_t ny0 = ny1 + 4 * h;
    if (ny0 >= s.WorldY0) {
        ny0 = s.WorldY0;
        ny1 = s.WorldY0 - 4 * h;
    }

    X0 = nx0;
    X1 = nx1;
    Y0 = ny0;
    Y1 = ny1;
}

HScrollResult HScrollRect(const State& s, int value)
{
    HScrollResult r;
    r.x0 = s.WorldX0 + kScrollUnit * value;
    r.snappedValue = value;
    const double unitsPerPixel = s.UnitsPerPixelX;
    if (std::fmod(double(r.x0), unitsPerPixel) != 0.0) {
        // Snap the west edge down to a whole pixel of the map sheets.
        r.x0 = int32_t(std::floor(r.x0 / unitsPerPixel) * unitsPerPixel);
        r.snappedValue = RoundEven32(double(r.x0 - s.WorldX0) / kScrollUnit);
        r.snapped = true;
    }
    r.x1 = RoundEven32(r.x0 + double(MapCanvas::InnerWidth) * unitsPerPixel / Factor(s.Ex_Level));
    return r;
}

void VScrollRect(const State& s, int value, int32_t& y0, int32_t& y1)
{
    y0 = s.WorldY0 - kScrollUnit * value;
    y1 = RoundEven32(y0 - double(MapCanvas::InnerHeight) * double(s.UnitsPerPixelY) / Factor(s.Ex_Level));
}
