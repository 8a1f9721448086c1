#include "core/track_stats.h"

#include <QDateTime>
#include <cmath>

namespace {

constexpr double kSemiMajor = 6378137.0;             // WGS84 a, metres
constexpr double kEccentricity2 = 6.69437999014e-3;  // WGS84 e²
constexpr double kRadiansPerDegree = M_PI / 180.0;

// Metres per degree at the mean latitude of each segment, worked out again
// only when the latitude has moved by a thousandth of a degree: over that
// the scales change by less than 0.002 %, and a million-point log needs the
// sines and cosines only a few thousand times.
class SegmentScale {
public:
    double metres(const GpsPoint& a, const GpsPoint& b)
    {
        const double mid = (a.lat + b.lat) / 2;
        if (std::abs(mid - lat_) > 0.0005) {
            lat_ = std::round(mid * 1000) / 1000;
            ky_ = MetresPerDegreeLatitude(lat_);
            kx_ = MetresPerDegreeLongitude(lat_);
        }
        const double dy = (b.lat - a.lat) * ky_, dx = (b.lon - a.lon) * kx_;
        return std::sqrt(dx * dx + dy * dy);
    }

private:
    double lat_ = 1000, kx_ = 0, ky_ = 0;
};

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
    SegmentScale scale;
    for (int s = 0; s < track.segmentCount(); ++s) {
        const int end = track.segmentEnd(s);
        for (int i = track.segmentStarts[s]; i < end; ++i) {
            if (i > track.segmentStarts[s]) {
                total += scale.metres(track.points[i - 1], track.points[i]);
            }
            along[i] = total;
        }
    }
    return along;
}

TrackStats ComputeTrackStats(const GpsTrack& track)
{
    TrackStats stats;
    SegmentScale scale;
    for (int s = 0; s < track.segmentCount(); ++s) {
        const int end = track.segmentEnd(s);
        for (int i = track.segmentStarts[s] + 1; i < end; ++i)
            stats.distanceMetres += scale.metres(track.points[i - 1], track.points[i]);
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
