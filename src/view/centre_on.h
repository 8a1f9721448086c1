#pragma once
// Bringing a summit to the middle of the view.
class MapView;
struct State;

// Centres the map on MtData[mtIndex] at the current magnification through
// the scroll values (kept within their ranges); the scroll change handling
// redraws. An index outside the loaded records does nothing.
void CentreOnMountain(State& s, MapView& view, int mtIndex);
