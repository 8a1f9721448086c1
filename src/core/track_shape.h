#pragma once
// A GPS log's line in world units, with a simplified copy for each scale it
// is drawn at: at a given number of world units per pixel, a point closer
// than a pixel (on both axes) to the last point kept is dropped, so a log
// of a million points draws as the few thousand lines a view can show.
// The simplified copies are cut into runs with their bounding boxes, so a
// view that shows a corner of the log looks only at the runs there.
#include <QPointF>
#include <memory>
#include <vector>

struct GpsTrack;

// World units, x: east, y: north; both edges included.
struct WorldBox {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    void include(const QPointF& p);
    bool meets(const WorldBox& o) const { return xMin <= o.xMax && o.xMin <= xMax && yMin <= o.yMax && o.yMin <= yMax; }
};

class TrackShape {
public:
    explicit TrackShape(const GpsTrack& track);

    struct Run {
        int first = 0;  // index into points; the run draws lines first → last
        int last = 0;
        WorldBox box;
    };
    struct Level {
        double unitsX = 0, unitsY = 0;  // world units per pixel it was made for
        std::vector<QPointF> points;    // world units, x: longitude, y: latitude
        std::vector<Run> runs;          // within segments; never across a break
    };

    // The shape at unitsX x unitsY world units per pixel (made on first use;
    // the last few scales are kept).
    const Level& at(double unitsX, double unitsY) const;
    int pointCount() const { return int(world_.size()); }
    WorldBox bounds() const { return bounds_; }

    static constexpr int kRunLength = 64;

private:
    Level simplify(double unitsX, double unitsY) const;

    std::vector<QPointF> world_;
    std::vector<int> segmentStarts_;
    WorldBox bounds_;
    mutable std::vector<std::unique_ptr<Level>> levels_;
};
