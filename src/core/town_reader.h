#pragma once
// The town file reader: 4 items per town.
#include "core/report.h"

#include <QByteArrayView>

struct State;

enum class TownReadStatus {
    Read,       // every town read
    Missing,    // the file cannot be opened, is not a plain file or is too large
    ReadError,  // a town is cut short or a number does not fit
    TooMany,    // more than kMaxTowns towns: the program must end
};

struct TownReadResult {
    TownReadStatus status = TownReadStatus::Read;
    // Read: the towns read; ReadError: the number of the town in error;
    // TooMany: the town past the limit.
    int recordIndex = 0;
    Report report;  // the messages to show, in order
};

// Reads the file named by s.TownDataFile into s.TownData and, when every
// town was read, sets TownCount.
TownReadResult ReadTownData(State& s);

// The same reading over the bytes of a file already in memory.
TownReadResult ReadTownDataFromBytes(State& s, QByteArrayView bytes);
