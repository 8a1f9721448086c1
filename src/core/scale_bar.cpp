#include "core/scale_bar.h"

#include "core/units.h"

#include <cmath>
#include <numbers>

namespace {

// GRS80, the ellipsoid of Japan's geodetic datum.
constexpr double kSemiMajorAxis = 6378137.0;
constexpr double kFlattening = 1 / 298.257222101;

}  // namespace

double MetresPerXUnit(double latitudeUnits)
{
    const double phi = latitudeUnits / 3600.0 * std::numbers::pi / 180.0;
    const double e2 = kFlattening * (2 - kFlattening);
    const double sinPhi = std::sin(phi);
    // Radius of the parallel: the prime vertical radius times cos(phi).
    const double parallelRadius = kSemiMajorAxis / std::sqrt(1 - e2 * sinPhi * sinPhi) * std::cos(phi);
    const double radiansPerXUnit = std::numbers::pi / 180.0 / 3600.0 / kXUnitsPerSecond;
    return parallelRadius * radiansPerXUnit;
}

ScaleBarLength ChooseScaleBar(double xUnitsPerPixel, double latitudeUnits, int maxPixels)
{
    const double metresPerPixel = xUnitsPerPixel * MetresPerXUnit(latitudeUnits);
    if (!(metresPerPixel > 0) || !std::isfinite(metresPerPixel))
        return {};
    auto pixelsOf = [&](int km) { return int(std::lround(km * 1000.0 / metresPerPixel)); };
    ScaleBarLength best{1, pixelsOf(1)};
    static constexpr int kSteps[] = {1, 2, 5};
    for (int decade = 1; decade <= 1000; decade *= 10)
        for (int step : kSteps) {
            const int km = step * decade;
            if (km > 1 && pixelsOf(km) <= maxPixels)
                best = {km, pixelsOf(km)};
        }
    return best;
}
