#pragma once
// The nine-sheet table and the sheet loader with its four reusable slots.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

class MapCanvas;
class Platform;
struct State;

// Builds MapSheets from the 36 edge texts (through do2dot) and resets the
// slot bookkeeping.
void InitMapTable(State& s, Platform& platform);

// MapDir + "map" + two digits + ".bmp", a plain concatenation.
QString SheetFileName(const State& s, int sheet);

// Decodes a sheet file's bytes. Accepts only a complete, uncompressed or
// RLE BMP whose pixel data is all there; returns a null image otherwise.
QImage DecodeSheetImage(const QByteArray& bytes);

// Finds the sheets the rectangle touches, loads those no slot holds into the
// lowest free slots of canvas.picM(), and records which slot holds each. A
// sheet that cannot be loaded is reported unless it is s.ReportedSheet, and
// becomes s.ReportedSheet.
void LoadMap(State& s, Platform& platform, MapCanvas& canvas,
             int32_t x0, int32_t y0, int32_t x1, int32_t y1);
