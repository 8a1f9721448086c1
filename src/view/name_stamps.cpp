#include "view/name_stamps.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>

NameStamp MakeNameStamp(const QString& text, const QFont& font)
{
    QFont crisp(font);
    crisp.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(crisp);
    NameStamp stamp;
    stamp.width = metrics.horizontalAdvance(text) + 2;
    stamp.height = metrics.height() + 2;
    QImage scratch(stamp.width, stamp.height, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.setFont(crisp);
        painter.setPen(Qt::black);
        painter.drawText(1, 1 + metrics.ascent(), text);
    }
    const int w = stamp.width, h = stamp.height;
    stamp.mask.assign(size_t(w) * size_t(h), NameStamp::Clear);
    auto at = [&](int x, int y) -> uint8_t& { return stamp.mask[size_t(y) * size_t(w) + size_t(x)]; };
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qGray(line[x]) < 128)
                at(x, y) = NameStamp::Ink;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (at(x, y) != NameStamp::Ink)
                continue;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny)
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx)
                    if (at(nx, ny) == NameStamp::Clear)
                        at(nx, ny) = NameStamp::Halo;
        }
    return stamp;
}

std::shared_ptr<const NameStamp> CachedNameStamp(const QString& text, const QFont& font)
{
    // The view is drawn on the user-interface thread only.
    static QHash<QString, std::shared_ptr<const NameStamp>> stamps;
    static QFont stampsFont;
    if (font != stampsFont || stamps.size() > 8192) {
        stamps.clear();
        stampsFont = font;
    }
    auto it = stamps.find(text);
    if (it == stamps.end())
        it = stamps.insert(text, std::make_shared<const NameStamp>(MakeNameStamp(text, font)));
    return *it;
}

void PaintNameStamp(QImage& image, const NameStamp& stamp, int x, int y, QRgb ink, QRgb halo)
{
    const int top = std::max(y, 0), bottom = std::min(y + stamp.height, image.height());
    const int left = std::max(x, 0), right = std::min(x + stamp.width, image.width());
    if (left >= right)
        return;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int row = top; row < bottom; ++row) {
        auto* out = reinterpret_cast<QRgb*>(bits + row * stride);
        const uint8_t* in = stamp.mask.data() + size_t(row - y) * size_t(stamp.width) - x;
        // Without branches, so that the compiler can paint several pixels a step.
        for (int col = left; col < right; ++col) {
            const uint32_t v = in[col];
            const uint32_t inkBits = 0u - (v >> 1), haloBits = 0u - (v & 1u);
            out[col] = (out[col] & ~(inkBits | haloBits)) | (ink & inkBits) | (halo & haloBits);
        }
    }
}
