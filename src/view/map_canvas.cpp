/*
 * Keeps the map view's pictures in memory and draws on them by writing 32-bit pixels straight into
 * their rows; only text goes through a QPainter. Boxes, runs and text work on image_, while the
 * two static copies move blocks between the images the caller names. Both copies cut the block to
 * the source with clipToSource and then to the destination, reading through asRgb32. Drawing only
 * changes memory; refresh then tells the listener in onRefresh that there is something to show.
 */
#include "view/map_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

MapCanvas::MapCanvas() : image_(399, 399, QImage::Format_RGB32), picExWaku_(101, 101, QImage::Format_RGB32)
{
    image_.fill(Background);
    picExWaku_.fill(Background);
    font_.setFamily(QStringLiteral("IPAGothic"));
    font_.setPixelSize(18);  // 10.8 pt at 120 dpi
    font_.setStyleHint(QFont::Monospace);
}

void MapCanvas::resize(int width, int height, int frameWidth, int frameHeight)
{
    // An image whose size is unchanged keeps its pixels, so a repeated call with the same sizes
    // loses nothing. picM_ is left alone here.
    if (image_.size() != QSize(width, height)) {
        image_ = QImage(width, height, QImage::Format_RGB32);
        image_.fill(Background);
    }
    if (picExWaku_.size() != QSize(frameWidth + 1, frameHeight + 1)) {
        picExWaku_ = QImage(frameWidth + 1, frameHeight + 1, QImage::Format_RGB32);
        picExWaku_.fill(Background);
    }
}

void MapCanvas::fillBox(int x1, int y1, int x2, int y2, QRgb colour)
{
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), image_.width() - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), image_.height() - 1);
    for (int y = top; y <= bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + left, line + right + 1, colour);
    }
}

void MapCanvas::boxOutline(int x1, int y1, int x2, int y2, QRgb colour)
{
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    hRun(top, left, right, colour);
    hRun(bottom, left, right, colour);
    // hRun has drawn the corners already, so the sides cover only the rows in between; a box one
    // or two rows high has none.
    for (int y = top + 1; y < bottom; ++y) {
        pixel(left, y, colour);
        pixel(right, y, colour);
    }
}

void MapCanvas::hRun(int y, int x1, int x2, QRgb colour)
{
    if (y < 0 || y >= image_.height())
        return;
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), image_.width() - 1);
    // A run wholly off one side ends here: from -9 to -4, left becomes 0 and right -4, and
    // std::fill must not get an end before its start.
    if (left > right)
        return;
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + left, line + right + 1, colour);
}

void MapCanvas::pixel(int x, int y, QRgb colour)
{
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = colour;
}

int MapCanvas::textWidth(const QString& text) const
{
    return QFontMetrics(font_).horizontalAdvance(text);
}

int MapCanvas::lineHeight() const
{
    // One line of text: the height of "あ" is the font's line height.
    return QFontMetrics(font_).height();
}

void MapCanvas::printText(int x, int y, const QString& text)
{
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(Foreground));
    // drawText takes y as the baseline, so the ascent is added to make the caller's y the top of
    // the line.
    painter.drawText(x, y + QFontMetrics(font_).ascent(), text);
}

namespace {

// The part of a w x h block at (sx, sy) of src that lies inside src: the
// block is cut on each side, and the destination corner moves with it by
// `factor` pixels per source pixel cut.
bool clipToSource(const QImage& src, int& sx, int& sy, int& w, int& h, int& dx, int& dy, int factor)
{
    // With sx = -3, w = 10, dx = 5 and factor 2, three source pixels are cut: w becomes 7, dx 11
    // and sx 0.
    if (sx < 0) {
        w += sx;
        dx -= sx * factor;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy * factor;
        sy = 0;
    }
    w = std::min(w, src.width() - sx);
    h = std::min(h, src.height() - sy);
    return w > 0 && h > 0;
}

QImage asRgb32(const QImage& src)
{
    // Both formats hold one QRgb per pixel, so they need no conversion and the returned image
    // shares the source's data.
    return src.format() == QImage::Format_RGB32 || src.format() == QImage::Format_ARGB32
        ? src
        : src.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// dst must already have 32-bit pixels: its rows are written as QRgb without a check or conversion.
void MapCanvas::blockCopy(const QImage& source, int sx, int sy, int w, int h, QImage& dst, int dx, int dy)
{
    if (source.isNull() || dst.isNull() || !clipToSource(source, sx, sy, w, h, dx, dy, 1))
        return;
    // If source and dst are the same image, this second reference makes dst.scanLine detach, so
    // the loop reads the pixels as they were before the copy.
    const QImage src = asRgb32(source);
    // Clip to the destination.
    const int left = std::max(dx, 0), top = std::max(dy, 0);
    const int right = std::min(dx + w, dst.width()), bottom = std::min(dy + h, dst.height());
    if (left >= right || top >= bottom)
        return;
    const size_t bytes = size_t(right - left) * sizeof(QRgb);
    for (int y = top; y < bottom; ++y) {
        // What is cut off at the destination is skipped in the source too: with dy = -4, y starts
        // at 0 and reads row sy + 4.
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy + y - dy)) + sx + (left - dx);
        auto* out = reinterpret_cast<QRgb*>(dst.scanLine(y)) + left;
        std::memmove(out, in, bytes);
    }
}

void MapCanvas::stretchCopy(const QImage& source, int sx, int sy, int w, int h, QImage& dst, int dx, int dy, int factor)
{
    // The plain copy takes over here, so the divisions below are by 2 or more.
    if (factor <= 1) {
        blockCopy(source, sx, sy, w, h, dst, dx, dy);
        return;
    }
    if (source.isNull() || dst.isNull() || !clipToSource(source, sx, sy, w, h, dx, dy, factor))
        return;
    const QImage src = asRgb32(source);
    // Destination span of the enlarged block, clipped; 64-bit so that no
    // product of a huge block and the factor can overflow.
    const long long left = std::max<long long>(dx, 0), top = std::max<long long>(dy, 0);
    const long long right = std::min<long long>(dx + (long long)w * factor, dst.width());
    const long long bottom = std::min<long long>(dy + (long long)h * factor, dst.height());
    if (left >= right || top >= bottom)
        return;
    int lastRow = -1;
    for (long long y = top; y < bottom; ++y) {
        // y is never above dy, so the division rounds down. With factor 4 and dy = -6, rows 0 and
        // 1 show source row sy + 1, and row 2 begins sy + 2.
        const int srcRow = sy + int((y - dy) / factor);
        auto* out = reinterpret_cast<QRgb*>(dst.scanLine(int(y)));
        // lastRow starts at -1, which no clipped source row equals, so the first row is built from
        // the source before any other is copied from the row above it.
        if (srcRow == lastRow) {
            // Every source row becomes `factor` identical rows.
            std::memcpy(out + left, dst.constScanLine(int(y - 1)) + left * sizeof(QRgb),
                        size_t(right - left) * sizeof(QRgb));
            continue;
        }
        lastRow = srcRow;
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(srcRow));
        // Each source pixel fills `factor` columns; the first may be cut by the clip.
        int col = sx + int((left - dx) / factor);
        long long x = left;
        // With factor 4, dx = -6 and left = 0, col is sx + 1 and its run ends at -6 + 2 * 4 = 2,
        // so only two of its four columns are drawn. Later runs are full until right cuts the
        // last.
        long long runEnd = std::min(right, dx + (long long)(col - sx + 1) * factor);
        while (x < right) {
            std::fill(out + x, out + runEnd, in[col]);
            x = runEnd;
            ++col;
            runEnd = std::min(right, x + factor);
        }
    }
}

void MapCanvas::refresh()
{
    ++refreshCount_;
    if (onRefresh)
        onRefresh();
}
