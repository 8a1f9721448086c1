#pragma once
// Stored display values the program cannot use, replaced by their defaults
// (a settings file edited by hand or damaged). The user's other values stay.
struct State;

// After LoadSettings and InitDefaults (it needs the world bounds and the
// layout constants):
// - Disp outside 0..2 becomes 1; a magnification flag that is neither true
//   nor false becomes its default; a magnification other than 1, 4 or 16
//   becomes 1.
// - A view rectangle that is empty or inverted, not wholly inside the world,
//   or larger than a full view at magnification 1 is replaced by the
//   first-run view (the near corner's default and the far corner of a full
//   view from it, as when neither is stored).
void DropUnusableDisplaySettings(State& s);
