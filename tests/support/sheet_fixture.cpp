#include "sheet_fixture.h"

#include <QFile>
#include <QtEndian>
#include <vector>

namespace SheetFixture {
namespace {

constexpr int kWidths[9] = {285, 665, 475, 380, 285, 285, 380, 190, 380};
constexpr int kHeights[9] = {320, 560, 400, 560, 560, 480, 640, 240, 240};

int paletteIndex(int col, int row)
{
    return (col % 16) + 16 * (row % 16);
}

QRgb paletteEntry(int sheet, int index)
{
    return qRgb(((sheet + 1) << 4) | 8, index, 255 - index);
}

void put16(QByteArray& b, int at, quint16 v)
{
    qToLittleEndian(v, b.data() + at);
}
void put32(QByteArray& b, int at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

QString fileName(const QString& dir, int sheet)
{
    return dir + QStringLiteral("map%1.bmp").arg(sheet, 2, 10, QLatin1Char('0'));
}

}  // namespace

QSize sheetSize(int sheet)
{
    return QSize(kWidths[sheet], kHeights[sheet]);
}

QRgb pixelColour(int sheet, int col, int row)
{
    return qRgb(((sheet + 1) << 4) | (col >> 6), ((col & 63) << 2) | (row >> 8), row & 255);
}

bool decodeColour(QRgb colour, int* sheet, int* col, int* row)
{
    const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
    if ((r >> 4) < 1 || (r >> 4) > 9)
        return false;
    *sheet = (r >> 4) - 1;
    *col = ((r & 15) << 6) | (g >> 2);
    *row = ((g & 3) << 8) | b;
    return true;
}

QRgb pixelColour8(int sheet, int col, int row)
{
    return paletteEntry(sheet, paletteIndex(col, row));
}

QRgb expectedColour(int bitsPerPixel, int sheet, int col, int row)
{
    return bitsPerPixel == 8 ? pixelColour8(sheet, col, row) : pixelColour(sheet, col, row);
}

QImage makeSheetImage(int sheet, int bitsPerPixel, QSize size)
{
    if (size.isEmpty())
        size = sheetSize(sheet);
    if (bitsPerPixel == 8) {
        QImage image(size, QImage::Format_Indexed8);
        QList<QRgb> palette;
        for (int i = 0; i < 256; ++i)
            palette << paletteEntry(sheet, i);
        image.setColorTable(palette);
        for (int y = 0; y < size.height(); ++y) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < size.width(); ++x)
                line[x] = uchar(paletteIndex(x, y));
        }
        return image;
    }
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = pixelColour(sheet, x, y);
    }
    return image;
}

QByteArray encodeBmp(const QImage& image)
{
    const bool indexed = image.format() == QImage::Format_Indexed8;
    const QImage src = indexed ? image : image.convertToFormat(QImage::Format_RGB32);
    const int w = src.width(), h = src.height();
    const int bpp = indexed ? 8 : 24;
    const int stride = ((w * bpp + 31) / 32) * 4;
    const int paletteBytes = indexed ? 256 * 4 : 0;
    const int offset = 14 + 40 + paletteBytes;
    QByteArray b(offset + stride * h, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, quint32(b.size()));
    put32(b, 10, quint32(offset));
    put32(b, 14, 40);
    put32(b, 18, quint32(w));
    put32(b, 22, quint32(h));
    put16(b, 26, 1);
    put16(b, 28, quint16(bpp));
    put32(b, 30, 0);
    put32(b, 34, quint32(stride * h));
    put32(b, 38, 4724);  // 120 dpi
    put32(b, 42, 4724);
    put32(b, 46, indexed ? 256 : 0);
    if (indexed) {
        const QList<QRgb> table = src.colorTable();
        for (int i = 0; i < 256; ++i) {
            const QRgb c = i < table.size() ? table[i] : 0;
            char* p = b.data() + 54 + 4 * i;
            p[0] = char(qBlue(c));
            p[1] = char(qGreen(c));
            p[2] = char(qRed(c));
        }
    }
    for (int y = 0; y < h; ++y) {
        char* out = b.data() + offset + stride * (h - 1 - y);
        if (indexed) {
            memcpy(out, src.constScanLine(y), size_t(w));
        } else {
            const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                out[3 * x] = char(qBlue(in[x]));
                out[3 * x + 1] = char(qGreen(in[x]));
                out[3 * x + 2] = char(qRed(in[x]));
            }
        }
    }
    return b;
}

bool writeSheetBytes(const QString& dir, int sheet, const QByteArray& bytes)
{
    QFile f(fileName(dir, sheet));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

bool writeSheet(const QString& dir, int sheet, int bitsPerPixel, QSize size)
{
    return writeSheetBytes(dir, sheet, encodeBmp(makeSheetImage(sheet, bitsPerPixel, size)));
}

bool writeSheets(const QString& dir, int bitsPerPixel, std::initializer_list<int> sheets)
{
    std::vector<int> list(sheets);
    if (list.empty())
        list = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int n : list)
        if (!writeSheet(dir, n, bitsPerPixel))
            return false;
    return true;
}

}  // namespace SheetFixture
