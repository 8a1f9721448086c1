#pragma once
// The nine map sheets placed in world units, and the names of their files.
#include <QString>

class Platform;
struct State;

// Builds MapSheets from the 36 edge texts (through do2dot) and resets the
// slot bookkeeping.
void InitMapTable(State& s, Platform& platform);

// MapDir + "map" + two digits + ".bmp", a plain concatenation.
QString SheetFileName(const State& s, int sheet);
