#pragma once
// What the list of GPS logs shows of one log: length, climbing, time.
#include "core/gps_track.h"

#include <QDate>

// Metres along the WGS84 ellipsoid between two points, taken on the plane
// tangent at their mean latitude (meridian and prime-vertical radii of
// curvature there). For the few tens of metres between GPS fixes, and for
// route legs of some kilometres, it is far closer than 0.1 %.
double SegmentMetres(double lat1, double lon1, double lat2, double lon2);

// Metres per degree of latitude and of longitude at a latitude.
double MetresPerDegreeLatitude(double latDegrees);
double MetresPerDegreeLongitude(double latDegrees);

// An elevation change counts once the elevation has moved this far from the
// last level that counted: GPS and barometer noise of a few metres on a
// level path then adds nothing.
constexpr double kAscentThresholdMetres = 5.0;

struct TrackStats {
    double distanceMetres = 0;  // within each segment; segment breaks are not bridged
    double ascentMetres = 0;
    double descentMetres = 0;
    bool hasElevation = false;
    int64_t durationMs = -1;              // first to last timed point; -1 when fewer than two have a time
    int64_t startMs = GpsPoint::kNoTime;  // the first point's time, when any has one
};

TrackStats ComputeTrackStats(const GpsTrack& track);

// Cumulative metres along the log at each point (0 at the first; a segment
// break adds nothing).
std::vector<double> CumulativeMetres(const GpsTrack& track);

// The day the log was recorded, in the given offset from UTC (seconds);
// invalid when no point has a time.
QDate TrackDate(const TrackStats& stats, int utcOffsetSeconds);
