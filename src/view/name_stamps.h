#pragma once
// A summit's name rendered once as a stamp of text pixels ringed by a
// one-pixel halo, so that a redraw only copies it and the name reads on
// every tint of the map.
#include <QFont>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QImage;

struct NameStamp {
    // The text's box with one pixel of halo on every side.
    int width = 0, height = 0;
    // Row by row: Clear leaves the map, Halo paints white, Ink the colour.
    std::vector<uint8_t> mask;
    enum : uint8_t { Clear = 0, Halo = 1, Ink = 2 };
};

// Renders `text` in `font` without antialiasing (the letters are whole
// pixels of one colour) and rings it.
NameStamp MakeNameStamp(const QString& text, const QFont& font);

// The stamp of a name in the font, made on first use and kept for the
// following redraws (names and font rarely change between redraws). Shared,
// so a stamp in hand outlives the cache's clean-ups.
std::shared_ptr<const NameStamp> CachedNameStamp(const QString& text, const QFont& font);

// Paints the stamp with its top-left corner at (x, y); clipped to the image.
void PaintNameStamp(QImage& image, const NameStamp& stamp, int x, int y, QRgb ink, QRgb halo = 0xffffffff);
