#include "core/summits_reached.h"

#include "core/records.h"
#include "core/track_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Summit {
    double lat = 0, lon = 0;  // degrees
    double kx = 0, ky = 0;    // metres per degree of longitude and latitude there
};

struct Closest {
    double metres = std::numeric_limits<double>::infinity();
    int segmentStart = -1;  // index of the segment's first point
    double t = 0;           // 0 at that point, 1 at the next
};

// Summits bucketed by cells of cellDeg x cellDeg degrees over their extent.
class SummitGrid {
public:
    SummitGrid(const std::vector<Summit>& summits, double cellDeg) : cell_(cellDeg)
    {
        lat0_ = lon0_ = std::numeric_limits<double>::infinity();
        double lat1 = -lat0_, lon1 = -lon0_;
        for (const Summit& s : summits) {
            lat0_ = std::min(lat0_, s.lat), lon0_ = std::min(lon0_, s.lon);
            lat1 = std::max(lat1, s.lat), lon1 = std::max(lon1, s.lon);
        }
        // Coarser cells when the summits spread over a continent.
        while ((lat1 - lat0_) / cell_ * ((lon1 - lon0_) / cell_) > kMaxCells)
            cell_ *= 2;
        rows_ = int((lat1 - lat0_) / cell_) + 1;
        cols_ = int((lon1 - lon0_) / cell_) + 1;
        start_.assign(size_t(rows_) * cols_ + 1, 0);
        std::vector<int> cellOf(summits.size());
        for (size_t i = 0; i < summits.size(); ++i) {
            cellOf[i] = row(summits[i].lat) * cols_ + col(summits[i].lon);
            ++start_[cellOf[i] + 1];
        }
        for (size_t c = 1; c < start_.size(); ++c)
            start_[c] += start_[c - 1];
        members_.resize(summits.size());
        std::vector<int> fill(start_.begin(), start_.end() - 1);
        for (size_t i = 0; i < summits.size(); ++i)
            members_[fill[cellOf[i]]++] = int(i);
    }

    // Calls f(summit index) for every summit in the cells the box touches.
    template <class F>
    void forEachIn(double latLo, double lonLo, double latHi, double lonHi, F&& f) const
    {
        const int r0 = std::max(0, rowFloor(latLo)), r1 = std::min(rows_ - 1, rowFloor(latHi));
        const int c0 = std::max(0, colFloor(lonLo)), c1 = std::min(cols_ - 1, colFloor(lonHi));
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                const size_t cell = size_t(r) * cols_ + c;
                for (int k = start_[cell]; k < start_[cell + 1]; ++k)
                    f(members_[k]);
            }
    }

private:
    static constexpr double kMaxCells = 1 << 20;
    int row(double lat) const { return std::clamp(int((lat - lat0_) / cell_), 0, rows_ - 1); }
    int col(double lon) const { return std::clamp(int((lon - lon0_) / cell_), 0, cols_ - 1); }
    // Unclamped cell numbers of a box edge, kept within int for any input.
    int rowFloor(double lat) const { return int(std::clamp(std::floor((lat - lat0_) / cell_), -1.0, double(rows_))); }
    int colFloor(double lon) const { return int(std::clamp(std::floor((lon - lon0_) / cell_), -1.0, double(cols_))); }

    double cell_;
    double lat0_, lon0_;
    int rows_ = 0, cols_ = 0;
    std::vector<int> start_;
    std::vector<int> members_;
};

}  // namespace

std::vector<SummitPass> SummitsReached(const GpsTrack& track, std::span<const MtRecord> records, double withinMetres)
{
    std::vector<SummitPass> passes;
    if (records.empty() || track.points.empty())
        return passes;
    std::vector<Summit> summits(records.size());
    double maxAbsLat = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        Summit& s = summits[i];
        s.lat = WorldLatitude(records[i].Lat);
        s.lon = WorldLongitude(records[i].Lon);
        s.ky = MetresPerDegreeLatitude(s.lat);
        s.kx = MetresPerDegreeLongitude(s.lat);
        maxAbsLat = std::max(maxAbsLat, std::abs(s.lat));
    }
    // A reach in degrees that is enough at every summit's latitude.
    const double marginLat = withinMetres / MetresPerDegreeLatitude(0) * 1.01;
    const double marginLon = withinMetres / std::max(MetresPerDegreeLongitude(std::min(89.9, maxAbsLat)), 1.0) * 1.01;
    // Cells of about 5 km, never narrower than the reach.
    const SummitGrid grid(summits, std::max({0.05, marginLat, marginLon}));

    std::vector<Closest> best(summits.size());
    auto consider = [&](int seg, const GpsPoint& a, const GpsPoint& b) {
        grid.forEachIn(std::min(a.lat, b.lat) - marginLat, std::min(a.lon, b.lon) - marginLon,
                       std::max(a.lat, b.lat) + marginLat, std::max(a.lon, b.lon) + marginLon, [&](int k) {
                           const Summit& s = summits[k];
                           const double ax = (a.lon - s.lon) * s.kx, ay = (a.lat - s.lat) * s.ky;
                           const double dx = (b.lon - a.lon) * s.kx, dy = (b.lat - a.lat) * s.ky;
                           const double len2 = dx * dx + dy * dy;
                           const double t = len2 > 0 ? std::clamp(-(ax * dx + ay * dy) / len2, 0.0, 1.0) : 0.0;
                           const double ex = ax + t * dx, ey = ay + t * dy;
                           const double m = std::sqrt(ex * ex + ey * ey);
                           if (m <= withinMetres && m < best[k].metres)
                               best[k] = {m, seg, t};
                       });
    };
    for (int s = 0; s < track.segmentCount(); ++s) {
        const int first = track.segmentStarts[s], end = track.segmentEnd(s);
        if (end - first == 1)
            consider(first, track.points[first], track.points[first]);
        for (int i = first; i + 1 < end; ++i)
            consider(i, track.points[i], track.points[i + 1]);
    }

    std::vector<double> along;
    for (size_t k = 0; k < best.size(); ++k) {
        const Closest& c = best[k];
        if (c.segmentStart < 0)
            continue;
        if (along.empty())
            along = CumulativeMetres(track);
        const int i = c.segmentStart;
        const bool hasNext = i + 1 < int(track.points.size()) && c.t > 0;
        const GpsPoint& a = track.points[i];
        const GpsPoint& b = hasNext ? track.points[i + 1] : a;
        SummitPass pass;
        pass.mountain = int(k);
        pass.metres = c.metres;
        pass.alongMetres = along[i] + (hasNext ? c.t * (along[i + 1] - along[i]) : 0.0);
        if (a.hasTime() && b.hasTime())
            pass.timeMs = a.timeMs + std::llround(c.t * double(b.timeMs - a.timeMs));
        else if (a.hasTime() && c.t < 0.5)
            pass.timeMs = a.timeMs;
        else if (b.hasTime() && c.t >= 0.5)
            pass.timeMs = b.timeMs;
        passes.push_back(pass);
    }
    std::stable_sort(passes.begin(), passes.end(),
                     [](const SummitPass& x, const SummitPass& y) { return x.alongMetres < y.alongMetres; });
    return passes;
}
