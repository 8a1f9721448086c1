#pragma once
// Both scroll bars of the view from the view rectangle.
class MapView;
struct State;

// Sets range, position and steps of both scroll bars from the view
// rectangle and Ex_Level, with the change handling held off meanwhile.
void SetScroll(const State& s, MapView& view);
