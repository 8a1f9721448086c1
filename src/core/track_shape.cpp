#include "core/track_shape.h"

#include "core/gps_track.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kKeptLevels = 4;

}  // namespace

void WorldBox::include(const QPointF& p)
{
    xMin = std::min(xMin, p.x()), xMax = std::max(xMax, p.x());
    yMin = std::min(yMin, p.y()), yMax = std::max(yMax, p.y());
}

TrackShape::TrackShape(const GpsTrack& track) : segmentStarts_(track.segmentStarts)
{
    world_.reserve(track.points.size());
    for (const GpsPoint& p : track.points) {
        world_.emplace_back(LongitudeWorld(p.lon), LatitudeWorld(p.lat));
        if (world_.size() == 1)
            bounds_ = {world_[0].x(), world_[0].y(), world_[0].x(), world_[0].y()};
        bounds_.include(world_.back());
    }
}

const TrackShape::Level& TrackShape::at(double unitsX, double unitsY) const
{
    for (const auto& level : levels_)
        if (level->unitsX == unitsX && level->unitsY == unitsY)
            return *level;
    if (levels_.size() >= kKeptLevels)
        levels_.erase(levels_.begin());
    levels_.push_back(std::make_unique<Level>(simplify(unitsX, unitsY)));
    return *levels_.back();
}

TrackShape::Level TrackShape::simplify(double unitsX, double unitsY) const
{
    Level level;
    level.unitsX = unitsX;
    level.unitsY = unitsY;
    const auto startRun = [&level] { level.runs.push_back({int(level.points.size()), int(level.points.size()), {}}); };
    const auto add = [&level](const QPointF& p) {
        level.points.push_back(p);
        Run& run = level.runs.back();
        run.last = int(level.points.size()) - 1;
        if (run.first == run.last)
            run.box = {p.x(), p.y(), p.x(), p.y()};
        else
            run.box.include(p);
    };
    for (size_t s = 0; s < segmentStarts_.size(); ++s) {
        const int first = segmentStarts_[s];
        const int end = s + 1 < segmentStarts_.size() ? segmentStarts_[s + 1] : int(world_.size());
        if (first >= end)
            continue;
        startRun();
        add(world_[first]);
        QPointF kept = world_[first];
        for (int i = first + 1; i < end; ++i) {
            const QPointF& p = world_[i];
            const bool far = std::abs(p.x() - kept.x()) >= unitsX || std::abs(p.y() - kept.y()) >= unitsY;
            if (!far && i + 1 < end)
                continue;
            if (level.runs.back().last - level.runs.back().first >= kRunLength) {
                // The next run begins where this one ends, so no line is lost.
                const QPointF joint = level.points.back();
                startRun();
                add(joint);
            }
            add(p);
            kept = p;
        }
    }
    return level;
}
