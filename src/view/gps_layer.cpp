#include "view/gps_layer.h"

#include "core/state.h"
#include "core/track_shape.h"
#include "view/disp_map.h"
#include "view/map_canvas.h"
#include "view/overlays.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

int64_t floorDiv(int64_t n, int64_t d)
{
    const int64_t q = n / d;
    return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

// Writes straight into the image's rows; everything outside is dropped.
class Pen {
public:
    Pen(QImage& image, QRgb colour)
        : bits_(image.bits()), stride_(image.bytesPerLine()), w_(image.width()), h_(image.height()), colour_(colour)
    {
    }

    void dot(int64_t x, int64_t y)
    {
        if (x >= 0 && y >= 0 && x < w_ && y < h_)
            reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = colour_;
    }

    // A 3 x 3 square: the joint between two lines, or a log of one point.
    void square(int64_t x, int64_t y)
    {
        for (int64_t j = y - 1; j <= y + 1; ++j)
            for (int64_t i = x - 1; i <= x + 1; ++i)
                dot(i, j);
    }

    // The pixels nearest the line (half up on a tie), three across the
    // minor axis at each step of the major one.
    void line(int64_t ax, int64_t ay, int64_t bx, int64_t by)
    {
        if (std::max(ax, bx) < -1 || std::min(ax, bx) > w_ || std::max(ay, by) < -1 || std::min(ay, by) > h_)
            return;
        const bool xMajor = std::abs(bx - ax) >= std::abs(by - ay);
        if (!xMajor) {
            std::swap(ax, ay);
            std::swap(bx, by);
        }
        if (bx < ax) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        const int64_t dx = bx - ax, dy = by - ay;
        if (dx == 0) {
            square(xMajor ? ax : ay, xMajor ? ay : ax);
            return;
        }
        const int64_t limit = xMajor ? w_ - 1 : h_ - 1;
        for (int64_t u = std::max<int64_t>(ax, 0); u <= std::min(bx, limit); ++u) {
            const int64_t v = ay + floorDiv(2 * (u - ax) * dy + dx, 2 * dx);
            for (int64_t k = v - 1; k <= v + 1; ++k)
                xMajor ? dot(u, k) : dot(k, u);
        }
    }

private:
    uchar* bits_;
    qsizetype stride_;
    int w_, h_;
    QRgb colour_;
};

}  // namespace

void DrawGpsLogs(QImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1, Magnification m,
                 std::span<const GpsLogDrawing> logs)
{
    const int W = image.width(), H = image.height();
    if (W <= 0 || H <= 0 || x1 <= x0 || y0 <= y1)
        return;
    const double unitsX = (double(x1) - x0) / W, unitsY = (double(y0) - y1) / H;
    const double d = MarkerOffset(m);
    // World box of the image with a margin for the line's width and the offset.
    const double margin = 2 + d;
    const WorldBox view{x0 - margin * unitsX, y1 - margin * unitsY, x1 + margin * unitsX, y0 + margin * unitsY};
    const auto px = [&](const QPointF& p) { return int64_t(std::nearbyint((p.x() - x0) / unitsX + d)); };
    const auto py = [&](const QPointF& p) { return int64_t(std::nearbyint(H - (p.y() - y1) / unitsY + d)); };
    for (const GpsLogDrawing& log : logs) {
        if (!log.shape || log.shape->pointCount() == 0 || !log.shape->bounds().meets(view))
            continue;
        Pen pen(image, log.colour);
        const TrackShape::Level& level = log.shape->at(unitsX, unitsY);
        for (const TrackShape::Run& run : level.runs) {
            if (!run.box.meets(view))
                continue;
            int64_t ax = px(level.points[run.first]), ay = py(level.points[run.first]);
            pen.square(ax, ay);
            for (int i = run.first + 1; i <= run.last; ++i) {
                const int64_t bx = px(level.points[i]), by = py(level.points[i]);
                if (bx == ax && by == ay)
                    continue;
                pen.line(ax, ay, bx, by);
                pen.square(bx, by);
                ax = bx, ay = by;
            }
        }
    }
}

void DrawGpsMark(QImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1, Magnification m, double x, double y)
{
    const int W = image.width(), H = image.height();
    if (W <= 0 || H <= 0 || x1 <= x0 || y0 <= y1)
        return;
    const double d = MarkerOffset(m);
    // The centre of the pixel a log's point at (x, y) lands on.
    const QPointF at(std::nearbyint((x - x0) / ((double(x1) - x0) / W) + d) + 0.5,
                     std::nearbyint(H - (y - y1) / ((double(y0) - y1) / H) + d) + 0.5);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, 4.5, 4.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(at, 1.5, 1.5);
}

void GpsMarkLayer(const ViewModel& m, State&, MapCanvas& canvas)
{
    const DrawingOptions& o = m.options();
    if (o.GpsMark)
        DrawGpsMark(canvas.image(), m.DispX0(), m.DispY0(), m.DispX1(), m.DispY1(), m.Ex_Level(), o.GpsMarkX,
                    o.GpsMarkY);
}

void GpsLogsLayer(const ViewModel& m, State& s, MapCanvas& canvas)
{
    std::vector<GpsLogDrawing> drawings;
    for (const GpsLog& log : s.GpsLogs)
        if (log.shown && log.shape)
            drawings.push_back({log.shape.get(), GpsLogColour(log.colour)});
    if (!drawings.empty())
        DrawGpsLogs(canvas.image(), m.DispX0(), m.DispY0(), m.DispX1(), m.DispY1(), m.Ex_Level(), drawings);
}
