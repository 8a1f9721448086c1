#pragma once
// The records shared by the readers, the map view and the dialogs.
#include <QString>
#include <cstdint>

// One summit of the mountain database.
struct MtRecord {
    QString Sanmei;       // name
    QString Yomi;         // reading of the name
    QString Sanmei2;      // alias, empty when none
    QString Yomi2;        // reading of the alias
    float Hyoko = 0;      // elevation, metres
    QString Ken1;         // prefecture
    QString Ken2;         // second prefecture, "*" for none
    QString Ken3;         // third prefecture, "*" for none
    int16_t Meizan = 0;   // 1 百名山, 2 二百名山, 3 三百名山, other: none
    int16_t Sankaku = 0;  // 10, 11, 2, 3, 4 triangulation class, other: none
    QString Map25;        // 1:25,000 sheet name
    QString Map5;         // 1:50,000 sheet name
    QString Map20;        // 1:200,000 sheet name
    int32_t Lat = 0;      // y-units (seconds of arc)
    int32_t Lon = 0;      // x-units (seconds of arc x kXUnitsPerSecond)
    QString Guide;        // free guide text
};

// One town of the town file.
struct TownRecord {
    QString Name;
    int32_t Lat = 0;
    int32_t Lon = 0;
    int16_t Level = 0;  // 1: every magnification; 2, 0, <0: 4 and 16; >=3: 16 only
};

// One of the nine bitmap map sheets.
struct MapSheet {
    int32_t X0 = 0;  // west edge, x-units
    int32_t Y0 = 0;  // north edge, y-units
    int32_t X1 = 0;  // east edge
    int32_t Y1 = 0;  // south edge
    QString X0Text;  // DDD:MM:SS
    QString Y0Text;  // DD:MM:SS
    QString X1Text;
    QString Y1Text;
    int16_t PixW = 0;  // bitmap width in pixels
};

// One mountain marker drawn in the current view.
struct PlotPoint {
    int16_t Index = 0;  // index into MtData
    int16_t X = 0;      // view pixel
    int16_t Y = 0;
};
