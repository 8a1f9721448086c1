#pragma once
// A top-level window's frame in twips (12 to the pixel): the outer frame's
// top-left corner and its size, as the settings store them.
#include <cstdint>

struct TwipsGeometry {
    int16_t Top = 0;
    int16_t Left = 0;
    int16_t Height = 0;
    int16_t Width = 0;
    bool operator==(const TwipsGeometry&) const = default;
};
