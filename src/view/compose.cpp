// DrawMap: the map background of the view, composed from the sheet slots.
// The block of each visible sheet follows the horizontal and vertical case
// tables below; every quotient is rounded to the nearest integer, ties to
// even, as everywhere in the program. No palette step and no clipboard: the
// display has no palettes, and the user's clipboard is left alone.
#include "view/compose.h"

#include "core/state.h"
#include "core/units.h"
#include "view/map_canvas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb Cyan = 0xff00ffff;

struct Block {
    int16_t sx = 0, sy = 0, w = 0, h = 0, dx = 0, dy = 0;
};

// A sheet that reaches past the far edge of a view larger than the least is
// copied to that edge: a last sheet pixel cut by the edge is drawn, not left
// cyan. The least view keeps its rounding, pixel for pixel.
Block sheetBlock(const State& s, const MapSheet& m, double W, double H, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    const int E = Factor(s.View.Ex_Level());
    const double U = s.UnitsPerPixelX, V = s.UnitsPerPixelY;
    const bool toTheEdge = s.View.W() != ViewModel::kLeastWidth || s.View.H() != ViewModel::kLeastHeight;
    Block b;
    if (m.X0 > x0) {
        b.sx = 0;
        // The product is an integer before the division; 64 bits so that no
        // rectangle can overflow it.
        b.dx = RoundEven16(double((int64_t(m.X0) - x0) * E) / U);
        b.w = RoundEven16((m.X1 > x1 ? double(x1) - m.X0 : double(m.X1) - m.X0) / U);
        if (m.X1 > x1 && toTheEdge)
            b.w = std::max<int16_t>(b.w, int16_t(std::ceil((W - b.dx) / E)));
    } else {
        b.sx = RoundEven16((double(x0) - m.X0) / U);
        b.dx = 0;
        if (m.X1 > x1) {
            b.w = int16_t(std::ceil(W / E));
        } else {
            b.w = RoundEven16((double(m.X1) - x0) / U);
            if (b.sx + b.w > m.PixW)  // end the block at the sheet's last column
                b.sx = int16_t(m.PixW - b.w);
        }
    }
    if (m.Y0 < y0) {
        b.sy = 0;
        b.dy = RoundEven16((double(y0) - m.Y0) / V * E);
        b.h = RoundEven16((m.Y1 < y1 ? double(m.Y0) - y1 : double(m.Y0) - m.Y1) / V);
        if (m.Y1 < y1 && toTheEdge)
            b.h = std::max<int16_t>(b.h, int16_t(std::ceil((H - b.dy) / E)));
    } else {
        b.sy = RoundEven16((double(m.Y0) - y0) / V);
        b.dy = 0;
        b.h = m.Y1 < y1 ? int16_t(std::ceil(H / E)) : RoundEven16((double(y0) - m.Y1) / V);
    }
    return b;
}

}  // namespace

void DrawMap(const State& s, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    canvas.fillBox(0, 0, canvas.image().width(), canvas.image().height(), Cyan);
    const double W = float(canvas.image().width()), H = float(canvas.image().height());
    const int count = std::min<int>(s.PrevSheetCount, int(s.SheetSlot.size()));
    for (int i = 0; i < count; ++i) {
        const int slot = s.SheetSlot[i];
        if (slot < 0 || slot >= MapCanvas::SlotCount)
            continue;
        const int sheet = s.SlotSheet[slot];
        if (sheet < 0 || sheet > 8)  // a slot freed by a failed load holds no sheet
            continue;
        const Block b = sheetBlock(s, s.MapSheets[sheet], W, H, x0, y0, x1, y1);
        const QImage& source = canvas.picM()[slot];
        // Rows and columns past the image's edge are not read; they stay cyan.
        if (s.View.Ex_Level() != Magnification::X1)
            MapCanvas::stretchCopy(source, b.sx, b.sy, b.w, b.h, canvas.image(), b.dx, b.dy, Factor(s.View.Ex_Level()));
        else
            MapCanvas::blockCopy(source, b.sx, b.sy, b.w, b.h, canvas.image(), b.dx, b.dy);
    }
}
