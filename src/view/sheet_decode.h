#pragma once
// Decoding of a sheet file.
#include <QByteArray>
#include <QImage>

// Decodes a sheet file's bytes. Accepts only a complete, uncompressed or
// RLE BMP whose pixel data is all there; returns a null image otherwise.
QImage DecodeSheetImage(const QByteArray& bytes);
