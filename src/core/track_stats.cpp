#include "core/track_stats.h"

#include <QDateTime>
#include <cmath>

namespace {

constexpr double kSemiMajor = 6378137.0;             // WGS84 a, metres
constexpr double kEccentricity2 = 6.69437999014e-3;  // WGS84 e²
constexpr double kRadiansPerDegree = M_PI / 180.0;

}  // namespace

double MetresPerDegreeLatitude(double latDegrees)
{
    const double s = std::sin(latDegrees * kRadiansPerDegree);
    const double w = 1.0 - kEccentricity2 * s * s;
    return kSemiMajor * (1.0 - kEccentricity2) / (w * std::sqrt(w)) * kRadiansPerDegree;
}

double MetresPerDegreeLongitude(double latDegrees)
{
    const double phi = latDegrees * kRadiansPerDegree;
    const double s = std::sin(phi);
    return kSemiMajor / std::sqrt(1.0 - kEccentricity2 * s * s) * std::cos(phi) * kRadiansPerDegree;
}

double SegmentMetres(double lat1, double lon1, double lat2, double lon2)
{
    const double mid = (lat1 + lat2) / 2;
    const double dy = (lat2 - lat1) * MetresPerDegreeLatitude(mid);
    const double dx = (lon2 - lon1) * MetresPerDegreeLongitude(mid);
    return std::hypot(dx, dy);
}

std::vector<double> CumulativeMetres(const GpsTrack& track)
{
    std::vector<double> along(track.points.size(), 0.0);
    double total = 0;
    for (int s = 0; s < track.segmentCount(); ++s) {
        const int end = track.segmentEnd(s);
        for (int i = track.segmentStarts[s]; i < end; ++i) {
            if (i > track.segmentStarts[s]) {
                const GpsPoint& a = track.points[i - 1];
                const GpsPoint& b = track.points[i];
                total += SegmentMetres(a.lat, a.lon, b.lat, b.lon);
            }
            along[i] = total;
        }
    }
    return along;
}

TrackStats ComputeTrackStats(const GpsTrack& track)
{
    TrackStats stats;
    for (int s = 0; s < track.segmentCount(); ++s) {
        const int end = track.segmentEnd(s);
        for (int i = track.segmentStarts[s] + 1; i < end; ++i) {
            const GpsPoint& a = track.points[i - 1];
            const GpsPoint& b = track.points[i];
            stats.distanceMetres += SegmentMetres(a.lat, a.lon, b.lat, b.lon);
        }
    }
    double level = 0;
    int64_t lastMs = GpsPoint::kNoTime;
    int timed = 0;
    for (const GpsPoint& p : track.points) {
        if (p.hasEle()) {
            if (!stats.hasElevation) {
                stats.hasElevation = true;
                level = p.ele;
            } else if (p.ele - level >= kAscentThresholdMetres) {
                stats.ascentMetres += p.ele - level;
                level = p.ele;
            } else if (level - p.ele >= kAscentThresholdMetres) {
                stats.descentMetres += level - p.ele;
                level = p.ele;
            }
        }
        if (p.hasTime()) {
            if (stats.startMs == GpsPoint::kNoTime)
                stats.startMs = p.timeMs;
            lastMs = p.timeMs;
            ++timed;
        }
    }
    if (timed >= 2)
        stats.durationMs = lastMs - stats.startMs;
    return stats;
}

QDate TrackDate(const TrackStats& stats, int utcOffsetSeconds)
{
    if (stats.startMs == GpsPoint::kNoTime)
        return {};
    return QDateTime::fromMSecsSinceEpoch(stats.startMs + int64_t(utcOffsetSeconds) * 1000, Qt::UTC).date();
}
