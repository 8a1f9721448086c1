#pragma once
// The summits a GPS log passed: every summit within a distance of the log's
// line (measured to the nearest segment, not only to the recorded points).
#include "core/gps_track.h"

#include <span>
#include <vector>

struct MtRecord;

constexpr double kSummitReachMetres = 100.0;

struct SummitPass {
    int mountain = 0;                    // index into the summits given
    double metres = 0;                   // closest distance to the log
    int64_t timeMs = GpsPoint::kNoTime;  // time of the closest approach, when the log has times there
    double alongMetres = 0;              // how far along the log the closest approach lies
};

// The summits within reach of the log, in the order the log passes them.
// The summits are put in a grid of cells and each segment looks only at the
// cells its neighbourhood touches, so the work grows with the log's length
// and not with (points x summits).
std::vector<SummitPass> SummitsReached(const GpsTrack& track, std::span<const MtRecord> summits,
                                       double withinMetres = kSummitReachMetres);
