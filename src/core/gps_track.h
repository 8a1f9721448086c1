#pragma once
// A GPS log read from a GPX file: its points in WGS84 decimal degrees, with
// the elevation and time where the file gives them, split into the file's
// segments (a segment break is never joined when drawn or measured).
#include <QString>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

struct GpsPoint {
    double lat = 0;                                         // degrees, north positive
    double lon = 0;                                         // degrees, east positive
    double ele = std::numeric_limits<double>::quiet_NaN();  // metres; NaN when the file gives none
    int64_t timeMs = kNoTime;                               // milliseconds since 1970-01-01 UTC; kNoTime when none

    static constexpr int64_t kNoTime = std::numeric_limits<int64_t>::min();
    bool hasEle() const { return !std::isnan(ele); }
    bool hasTime() const { return timeMs != kNoTime; }
};

struct GpsWaypoint {
    QString name;
    double lat = 0;
    double lon = 0;
};

struct GpsTrack {
    QString path;  // the file it was read from
    QString name;  // the first <name> of a track or route, else the file name
    std::vector<GpsPoint> points;
    // Index into points of the first point of each segment, ascending; the
    // first is 0. A segment ends where the next begins.
    std::vector<int> segmentStarts;
    std::vector<GpsWaypoint> waypoints;

    int segmentCount() const { return int(segmentStarts.size()); }
    int segmentEnd(int segment) const
    {
        return segment + 1 < segmentCount() ? segmentStarts[segment + 1] : int(points.size());
    }
};

// Degrees to the map's world units, as the mountain positions are placed:
// degrees -> seconds of arc -> y-units (latitude) or x-units (longitude).
// Kept fractional: a log is finer than whole seconds.
double LatitudeWorld(double latDegrees);
double LongitudeWorld(double lonDegrees);
// World units of a summit back to degrees.
double WorldLatitude(int32_t lat);
double WorldLongitude(int32_t lon);
