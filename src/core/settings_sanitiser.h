#pragma once
// Stored display values the program cannot use, replaced by their defaults
// (a settings file edited by hand or damaged). The user's other values stay.
struct State;

// After LoadSettings and InitDefaults (it needs the world bounds and the
// layout constants):
// - Disp outside 0..2 becomes 1; a magnification other than 1, 4 or 16
//   becomes 1 (a stored flag that is neither -1 nor 0 was given its
//   default when it was read).
// - The view rectangle is checked with the magnification: its near corner
//   must lie inside the world, and its extent must be a view's at that
//   magnification: no smaller than the least view (399 x 399 pixels), no
//   larger than a screen's view nor the world. Otherwise the view becomes
//   the first-run view at that magnification: the near corner's default and
//   the far corner the least view away from it. A rectangle of another size than
//   the view's is a larger or smaller window's: FitViewToSize fits its far
//   corner to the view.
void DropUnusableDisplaySettings(State& s);

// At start, once the view's size W x H is known: the near corner stays
// (moved back only as far as the view must to lie inside the world) and so
// does a far corner within one unit of W x H from it at the magnification;
// any other far corner is derived from W x H.
void FitViewToSize(State& s);
