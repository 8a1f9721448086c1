#pragma once
// The reading of the data files as the user sees it: the readers' results
// turned into the busy pointer, the progress label, message boxes and the
// fatal end, in the program's order.
class Platform;
struct State;

// The mountain database named by MtDataFile, with progress over the view.
void LoadMtData(State& s, Platform& platform);

// The town file named by TownDataFile, under the busy pointer.
void LoadTownData(State& s, Platform& platform);
