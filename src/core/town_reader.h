#pragma once
// The town file reader: 4 items per town.
#include <QByteArrayView>

class Platform;
struct State;

// Reads the file named by s.TownDataFile into s.TownData and sets TownCount.
void ReadTownData(State& s, Platform& platform);

// The same reading over the bytes of a file already in memory.
void ReadTownDataFromBytes(State& s, Platform& platform, QByteArrayView bytes);
