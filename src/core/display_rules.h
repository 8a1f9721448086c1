#pragma once
// The map's three magnifications and when the mountain markers are shown:
// the display option (never, at the ticked magnifications, always) with the
// flags of the three magnifications.
#include <cstdint>

struct State;

// The stored Disp value: 0, 1, 2.
enum class MountainDisplay : int16_t {
    Never = 0,
    ByMagnification = 1,  // at the magnifications ticked in Shukushaku
    Always = 2,
};

// The stored Ex_Level value: the map is drawn 1, 4 or 16 times its sheets'
// scale.
enum class Magnification : int16_t {
    X1 = 1,
    X4 = 4,
    X16 = 16,
};

// The magnification as the factor the arithmetic divides and multiplies by.
constexpr int Factor(Magnification m)
{
    return int(m);
}

// Index into Shukushaku (X1 -> 0, X4 -> 1, X16 -> 2), or -1 for a value
// that is none of the three.
int ZoomIndex(Magnification m);

bool IsKnown(Magnification m);
bool IsKnown(MountainDisplay d);

// One step in (1 -> 4 -> 16) or out (16 -> 4 -> 1); the end stays.
Magnification ZoomedIn(Magnification m);
Magnification ZoomedOut(Magnification m);
bool CanZoomIn(Magnification m);
bool CanZoomOut(Magnification m);

// Whether the display option shows the mountains at magnification m.
bool MountainsShownAt(const State& s, Magnification m);
