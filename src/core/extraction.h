#pragma once
// The extraction filter over the loaded summits.
struct State;

// Rebuilds ExtIndex/ExtCount from MtData and the criteria.
void ExtractData(State& s);
// Extracts every loaded summit and switches the four criteria flags and the
// climb log criterion off.
void ExtractAll(State& s);
