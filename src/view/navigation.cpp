#include "view/navigation.h"

#include "core/state.h"
#include "core/units.h"
#include "view/map_canvas.h"

#include <algorithm>
#include <cmath>

void Pix2Pos(const State& s, int16_t px, int16_t py, int32_t& x, int32_t& y)
{
    // The products are whole numbers; 64 bits keep a corrupt rectangle from
    // overflowing them.
    const int64_t spanX = int64_t(s.View.DispX1()) - s.View.DispX0();
    const int64_t spanY = int64_t(s.View.DispY0()) - s.View.DispY1();
    x = RoundEven32(double(px * spanX) / s.View.PicMapWidth() + s.View.DispX0());
    y = RoundEven32(double((s.View.PicMapHeight() - py) * spanY) / s.View.PicMapHeight() + s.View.DispY1());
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
    wx = clampWakuAxis(x, s.View.ExWakuWidth(), s.View.PicMapWidth());
    wy = clampWakuAxis(y, s.View.ExWakuHeight(), s.View.PicMapHeight());
}

void EraseWaku(const State& s, MapCanvas& canvas, int16_t& wakuX, int16_t& wakuY)
{
    if (wakuX >= 0)
        MapCanvas::blockCopy(canvas.exWaku(), 0, 0, s.View.ExWakuWidth(), s.View.ExWakuHeight(), canvas.image(), wakuX,
                             wakuY);
    wakuX = -1;
    wakuY = -1;
}

void MoveWaku(const State& s, MapCanvas& canvas, int16_t& wakuX, int16_t& wakuY, int16_t wx, int16_t wy)
{
    EraseWaku(s, canvas, wakuX, wakuY);
    MapCanvas::blockCopy(canvas.image(), wx, wy, s.View.ExWakuWidth(), s.View.ExWakuHeight(), canvas.exWaku(), 0, 0);
    wakuX = wx;
    wakuY = wy;
    // Both outlines include their last row and column; they stay inside the
    // saved block, so putting it back erases them completely.
    canvas.boxOutline(wx + 1, wy + 1, wx + s.View.ExWakuWidth() - 1, wy + s.View.ExWakuHeight() - 1, kWakuColour);
    canvas.boxOutline(wx + 2, wy + 2, wx + s.View.ExWakuWidth() - 2, wy + s.View.ExWakuHeight() - 2, kWakuColour);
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
    r.x1 = RoundEven32(r.x0 + double(s.View.W()) * unitsPerPixel / Factor(s.View.Ex_Level()));
    return r;
}

void VScrollRect(const State& s, int value, int32_t& y0, int32_t& y1)
{
    y0 = s.WorldY0 - kScrollUnit * value;
    y1 = RoundEven32(y0 - double(s.View.H()) * double(s.UnitsPerPixelY) / Factor(s.View.Ex_Level()));
}

QPoint ScrollMaxima(const State& s)
{
    // The outer size of picMap (401 at the least view), not its drawing area.
    const double E = Factor(s.View.Ex_Level());
    const double outerW = s.View.OuterWidth(), outerH = s.View.OuterHeight();
    return {RoundEven32((double(s.WorldX1) - s.WorldX0 - outerW * s.UnitsPerPixelX / E) / kScrollUnit),
            RoundEven32((double(s.WorldY0) - s.WorldY1 - outerH * s.UnitsPerPixelY / E) / kScrollUnit)};
}

WorldRect SizedRect(const State& s, int32_t x0, int32_t y0)
{
    const double E = Factor(s.View.Ex_Level());
    return {x0, y0, RoundEven32(x0 + double(s.View.W()) * s.UnitsPerPixelX / E),
            RoundEven32(y0 - double(s.View.H()) * double(s.UnitsPerPixelY) / E)};
}

WorldRect RectAround(const State& s, double cx, double cy)
{
    const double E = Factor(s.View.Ex_Level());
    const double x0 = cx - s.View.W() * double(s.UnitsPerPixelX) / E / 2;
    const double y0 = cy + s.View.H() * double(s.UnitsPerPixelY) / E / 2;
    // The nearest value that the snap keeps: a whole sheet pixel.
    const double stepsPerPixel = s.UnitsPerPixelX / kScrollUnit;
    const int perPixel = std::max(1, RoundEven32(stepsPerPixel));
    const QPoint maxima = ScrollMaxima(s);
    const int hMax = std::max(maxima.x(), 0) / perPixel * perPixel;
    const int h = std::clamp(RoundEven32(RoundEven32((x0 - s.WorldX0) / s.UnitsPerPixelX) * stepsPerPixel), 0, hMax);
    const int v = std::clamp(RoundEven32((s.WorldY0 - y0) / kScrollUnit), 0, std::max(maxima.y(), 0));
    const HScrollResult hr = HScrollRect(s, h);
    WorldRect r{hr.x0, 0, hr.x1, 0};
    VScrollRect(s, v, r.y0, r.y1);
    return r;
}
