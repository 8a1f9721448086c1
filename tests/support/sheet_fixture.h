#pragma once
// Synthetic map sheets for tests: every pixel's colour encodes its sheet,
// column and row, so a composed view can be checked pixel by pixel. The
// sheets are written as real BMP files (8-bit with a palette, or 24-bit)
// under the names the sheet loader looks for (map00.bmp .. map08.bmp).
#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>
#include <initializer_list>

namespace SheetFixture {

// Width x height of sheet n (0..8) as the sheet table places it.
QSize sheetSize(int sheet);

// The colour of pixel (col, row) of sheet n in a 24-bit fixture. Red is
// never 0, so no pixel is cyan, blue, black or the red of the markers:
//   R = (sheet + 1) << 4 | col >> 6,  G = (col & 63) << 2 | row >> 8,  B = row & 255.
QRgb pixelColour(int sheet, int col, int row);
// Inverse of pixelColour; false when the colour is not a sheet pixel.
bool decodeColour(QRgb colour, int* sheet, int* col, int* row);

// The colour of pixel (col, row) of sheet n in an 8-bit fixture: the palette
// index is (col % 16) + 16 * (row % 16) and the palette entry encodes the
// sheet in red and the index in green and blue.
QRgb pixelColour8(int sheet, int col, int row);

// The expected colour for the given bit depth (8 or 24).
QRgb expectedColour(int bitsPerPixel, int sheet, int col, int row);

// The sheet as an image (RGB32 for 24, Indexed8 for 8), of its true size
// unless a size is given.
QImage makeSheetImage(int sheet, int bitsPerPixel = 24, QSize size = {});

// A bottom-up BITMAPINFOHEADER BMP file of the image: 24-bit from any
// non-indexed image, 8-bit with its palette from an Indexed8 image.
QByteArray encodeBmp(const QImage& image);

// Writes dir + "mapNN.bmp" for the given sheets (all nine when empty).
// dir must end with "/". Returns false when a file could not be written.
bool writeSheets(const QString& dir, int bitsPerPixel = 24, std::initializer_list<int> sheets = {});
bool writeSheet(const QString& dir, int sheet, int bitsPerPixel = 24, QSize size = {});

// Writes raw bytes as dir + "mapNN.bmp" (corrupt or truncated sheets).
bool writeSheetBytes(const QString& dir, int sheet, const QByteArray& bytes);

}  // namespace SheetFixture
