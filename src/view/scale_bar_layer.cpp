#include "view/scale_bar_layer.h"

#include "core/scale_bar.h"
#include "view/map_canvas.h"
#include "view/name_stamps.h"

#include <algorithm>

namespace {

constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;
constexpr int Margin = 10;

// The bar's lowest row and the stamp of its text.
struct Layout {
    ScaleBarLength length;
    int left = 0, bottom = 0;
    std::shared_ptr<const NameStamp> text;
    int textTop = 0;
};

Layout layoutOf(const MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    Layout l;
    l.length = ScaleBarFor(canvas, x0, y0, x1, y1);
    l.left = Margin;
    l.bottom = canvas.image().height() - 1 - Margin;
    l.text = CachedNameStamp(QStringLiteral("%1 km").arg(l.length.km), canvas.font());
    l.textTop = l.bottom - 1 - l.text->height;
    return l;
}

}  // namespace

ScaleBarLength ScaleBarFor(const MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    const int w = canvas.image().width();
    if (w <= 0)
        return {};
    return ChooseScaleBar((double(x1) - x0) / w, (double(y0) + y1) / 2, w / 4);
}

QRect ScaleBarBox(const MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    const Layout l = layoutOf(canvas, x0, y0, x1, y1);
    const int right = std::max(l.left + l.length.pixels + 1, l.left + 3 + l.text->width - 1);
    return QRect(QPoint(l.left - 1, std::min(l.textTop, l.bottom - 7)), QPoint(right, l.bottom + 1));
}

void DrawScaleBar(MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    const Layout l = layoutOf(canvas, x0, y0, x1, y1);
    if (l.length.km <= 0)
        return;
    const int b = l.bottom, left = l.left, right = l.left + l.length.pixels;
    // The halo first: the line's and each tick's outline.
    canvas.fillBox(left - 1, b - 2, right + 1, b + 1, White);
    canvas.fillBox(left - 1, b - 7, left + 1, b - 2, White);
    canvas.fillBox(right - 1, b - 7, right + 1, b - 2, White);
    PaintNameStamp(canvas.image(), *l.text, left + 3, l.textTop, Black);
    canvas.fillBox(left, b - 1, right, b, Black);
    canvas.fillBox(left, b - 6, left, b, Black);
    canvas.fillBox(right, b - 6, right, b, Black);
}
