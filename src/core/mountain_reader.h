#pragma once
// The mountain database reader: CP932 (or UTF-8) CSV, 16 items per summit.
#include "core/report.h"

#include <QByteArrayView>

struct State;

enum class MtReadStatus {
    Read,       // every record read
    Missing,    // the file cannot be opened, is not a plain file or is too large; nothing was read
    ReadError,  // not a readable database; the earlier database stays
    CutShort,   // a record without a latitude ended the data early
    TooMany,    // more than kMaxMountains records: the program must end
};

struct MtReadResult {
    MtReadStatus status = MtReadStatus::Read;
    // Read: the records read; CutShort: the number of the record taken as
    // the one in error (it and the rest are dropped); TooMany: the record
    // past the limit.
    int recordIndex = 0;
    Report report;  // the messages to show, in order
};

// Reads the file named by s.MtDataFile; unless the read fails or must end
// the program, its records replace s.MtData, MtCount is set and every record
// extracted (ExtIndex, ExtCount). Otherwise the state is not changed. Reports the start and every 20 records through
// `progress`.
MtReadResult ReadMtData(State& s, const ReadProgress& progress = {});

// The same reading over the bytes of a file already in memory.
MtReadResult ReadMtDataFromBytes(State& s, QByteArrayView bytes, const ReadProgress& progress = {});
