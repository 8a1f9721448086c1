#pragma once
// The length of the map's scale bar: a round number of kilometres whose
// length in pixels is true along the view's centre latitude.
#include <cstdint>

struct ScaleBarLength {
    int km = 0;      // 1, 2, 5, 10, 20, 50, 100, ...
    int pixels = 0;  // the bar's length on the view
};

// Metres along the parallel of latitude `latitudeUnits` (y-units, seconds
// of latitude) spanned by one x-unit (1/19 second of longitude), on the
// GRS80 ellipsoid.
double MetresPerXUnit(double latitudeUnits);

// The longest round length not longer than maxPixels for a view whose
// pixel spans xUnitsPerPixel x-units at latitude latitudeUnits; 1 km when
// even that is longer. Zero km for a view with no extent.
ScaleBarLength ChooseScaleBar(double xUnitsPerPixel, double latitudeUnits, int maxPixels);
