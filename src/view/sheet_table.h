#pragma once
// The nine map sheets placed in world units, and the names of their files.
#include "core/report.h"

#include <QString>

struct State;

// Builds MapSheets from the 36 edge texts (through do2dot) and resets the
// slot bookkeeping. A malformed edge text is reported as the end of the
// program.
Report InitMapTable(State& s);

// MapDir + "map" + two digits + ".bmp", a plain concatenation.
QString SheetFileName(const State& s, int sheet);
