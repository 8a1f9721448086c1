// Decoding of a sheet file. The bytes are checked against everything the
// BMP header promises before the image is trusted: Qt's reader accepts a
// file whose pixel data is cut short and leaves the missing rows
// uninitialised, which would put garbage pixels on the map.
#include "view/sheet_decode.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

// No sheet comes near this; the bound keeps a lying header of a run-length
// encoded file from asking for gigabytes.
constexpr long long kMaxSide = 8192;
constexpr long long kMaxPixels = 16LL * 1024 * 1024;

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, Bitfields = 3 };

struct BmpHeader {
    long long offBits = 0;
    long long headerSize = 0;
    long long width = 0;
    long long height = 0;  // negative: rows stored top-down
    int bitsPerPixel = 0;
    quint32 compression = Rgb;
    long long paletteStart = 0;
    int paletteEntrySize = 4;
    int colours = 0;  // palette entries
};

quint16 u16(const QByteArray& b, long long at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 u32(const QByteArray& b, long long at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

bool readHeader(const QByteArray& b, BmpHeader& h)
{
    const long long size = b.size();
    if (size < 14 + 12 || b[0] != 'B' || b[1] != 'M')
        return false;
    h.offBits = u32(b, 10);
    h.headerSize = u32(b, 14);
    const long long hs = h.headerSize;
    if (hs != 12 && hs != 40 && hs != 52 && hs != 56 && hs != 108 && hs != 124)
        return false;
    if (14 + hs > size)
        return false;
    int planes = 0;
    quint32 clrUsed = 0;
    if (hs == 12) {
        h.width = u16(b, 18);
        h.height = qint16(u16(b, 20)) < 0 ? 0 : u16(b, 20);
        planes = u16(b, 22);
        h.bitsPerPixel = u16(b, 24);
        h.paletteEntrySize = 3;
    } else {
        h.width = qint32(u32(b, 18));
        h.height = qint32(u32(b, 22));
        planes = u16(b, 26);
        h.bitsPerPixel = u16(b, 28);
        h.compression = u32(b, 30);
        clrUsed = u32(b, 46);
    }
    if (planes != 1 || h.width <= 0 || h.height == 0)
        return false;
    const long long rows = h.height < 0 ? -h.height : h.height;
    if (h.width > kMaxSide || rows > kMaxSide || h.width * rows > kMaxPixels)
        return false;
    switch (h.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32: break;
    default: return false;
    }
    long long masks = 0;
    switch (h.compression) {
    case Rgb: break;
    case Rle8:
        if (h.bitsPerPixel != 8 || h.height < 0)
            return false;
        break;
    case Rle4:
        if (h.bitsPerPixel != 4 || h.height < 0)
            return false;
        break;
    case Bitfields:
        if (h.bitsPerPixel != 16 && h.bitsPerPixel != 32)
            return false;
        masks = hs == 40 ? 12 : 0;  // the three masks follow a short header
        break;
    default: return false;
    }
    h.paletteStart = 14 + hs + masks;
    if (h.bitsPerPixel <= 8) {
        const long long most = 1LL << h.bitsPerPixel;
        h.colours = clrUsed == 0 ? int(most) : int(std::min<long long>(clrUsed, most + 1));
        if (h.colours > most)
            return false;
    }
    const long long paletteEnd = h.paletteStart + (long long)h.colours * h.paletteEntrySize;
    return paletteEnd <= h.offBits && h.offBits <= size;
}

QList<QRgb> readPalette(const QByteArray& b, const BmpHeader& h)
{
    // Indices past the palette show black rather than whatever follows it.
    QList<QRgb> table(256, qRgb(0, 0, 0));
    for (int i = 0; i < h.colours; ++i) {
        const char* p = b.constData() + h.paletteStart + (long long)i * h.paletteEntrySize;
        table[i] = qRgb(uchar(p[2]), uchar(p[1]), uchar(p[0]));
    }
    return table;
}

// Run-length encoded pixel data, decoded into palette indices. Pixels the
// stream skips keep index 0. The stream must end with its end-of-bitmap
// mark, or fill every row, inside the file.
bool decodeRle(const QByteArray& b, const BmpHeader& h, QImage& indices)
{
    const bool four = h.compression == Rle4;
    const long long end = b.size();
    const auto* data = reinterpret_cast<const uchar*>(b.constData());
    long long at = h.offBits;
    const int w = int(h.width), rows = int(h.height);
    int x = 0, y = 0;  // y counts rows from the bottom
    auto put = [&](uchar index) {
        if (x < w && y < rows)
            indices.scanLine(rows - 1 - y)[x] = index;
        ++x;
    };
    while (y < rows) {
        if (at + 2 > end)
            return false;
        const uchar count = data[at], value = data[at + 1];
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(four ? uchar((i & 1) ? value & 15 : value >> 4) : value);
            continue;
        }
        switch (value) {
        case 0:  // end of line
            x = 0;
            ++y;
            break;
        case 1:  // end of bitmap
            return true;
        case 2:  // delta
            if (at + 2 > end)
                return false;
            x += data[at];
            y += data[at + 1];
            at += 2;
            break;
        default: {  // absolute run of `value` pixels, padded to a word
            const long long bytes = four ? (value + 1) / 2 : value;
            if (at + bytes > end)
                return false;
            for (int i = 0; i < value; ++i)
                put(four ? uchar((i & 1) ? data[at + i / 2] & 15 : data[at + i / 2] >> 4) : data[at + i]);
            at += bytes + (bytes & 1);
            break;
        }
        }
    }
    return true;
}

QImage toRgb32(QImage image)
{
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono
        || image.format() == QImage::Format_MonoLSB) {
        QList<QRgb> table = image.colorTable();
        const int needed = image.format() == QImage::Format_Indexed8 ? 256 : 2;
        while (table.size() < needed)
            table << qRgb(0, 0, 0);
        image.setColorTable(table);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage DecodeSheetImage(const QByteArray& bytes)
{
    BmpHeader h;
    if (!readHeader(bytes, h))
        return {};
    if (h.compression == Rle8 || h.compression == Rle4) {
        QImage indices(int(h.width), int(h.height), QImage::Format_Indexed8);
        if (indices.isNull())
            return {};
        indices.fill(0);
        indices.setColorTable(readPalette(bytes, h));
        if (!decodeRle(bytes, h, indices))
            return {};
        return toRgb32(indices);
    }
    const long long rows = h.height < 0 ? -h.height : h.height;
    const long long stride = ((h.width * h.bitsPerPixel + 31) / 32) * 4;
    if (h.offBits + stride * rows > bytes.size())
        return {};
    QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull() || image.width() != h.width || image.height() != rows)
        return {};
    return toRgb32(image);
}
