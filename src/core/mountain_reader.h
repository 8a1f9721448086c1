#pragma once
// The mountain database reader: CP932 (or UTF-8) CSV, 16 items per summit.
#include <QByteArrayView>

class Platform;
struct State;

// Reads the file named by s.MtDataFile into s.MtData; on success sets
// MtCount and extracts every record (ExtIndex, ExtCount). Shows progress
// through the platform and reports failures with the program's messages.
void ReadMtData(State& s, Platform& platform);

// The same reading over the bytes of a file already in memory (the pointer,
// progress, messages and results as ReadMtData gives them).
void ReadMtDataFromBytes(State& s, Platform& platform, QByteArrayView bytes);
