#pragma once
// The town file reader: 4 items per town.
class Platform;
struct State;

// Reads the file named by s.TownDataFile into s.TownData and sets TownCount.
void ReadTownData(State& s, Platform& platform);
