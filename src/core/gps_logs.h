#pragma once
// The GPS logs the user has opened: read, measured and remembered across
// restarts as file paths (with whether each is shown) in a settings section
// of their own.
#include "core/gps_track.h"
#include "core/report.h"
#include "core/track_shape.h"
#include "core/track_stats.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The logs' colours (ARGB) in turn. None of them is a colour of the sample
// sheets (greens, browns, light blues, a grey purple), of the town flags
// (red), of the triangles (blue, magenta), of the names (black) or of the
// cyan background.
constexpr std::array<uint32_t, 6> kGpsLogPalette = {0xffff6600, 0xff8800cc, 0xff009900,
                                                    0xffcc0066, 0xff996600, 0xff006666};
uint32_t GpsLogColour(int index);

struct GpsLog {
    QString path;
    bool shown = true;
    int colour = 0;  // index into the logs' palette
    // Null when the file is gone or no longer reads: listed as missing.
    std::shared_ptr<const GpsTrack> track;
    std::shared_ptr<const TrackShape> shape;
    TrackStats stats;

    bool missing() const { return !track; }
};

// Reads the files and appends each one that reads; a path already listed is
// read again in its place. Each file that does not read adds its message
// (naming the file) and changes nothing.
Report OpenGpsLogs(std::vector<GpsLog>& logs, const QStringList& paths);

// The remembered list: paths and whether each is shown. A file that no
// longer reads is listed as missing, without a message.
struct RememberedGpsLog {
    QString path;
    bool shown = true;
};
void RestoreGpsLogs(std::vector<GpsLog>& logs, const std::vector<RememberedGpsLog>& remembered);

// Section "GpsLogs" of the settings file: "Count", then "Path<n>" and
// "Shown<n>" from 1.
std::vector<RememberedGpsLog> LoadGpsLogSettings();
[[nodiscard]] Report SaveGpsLogSettings(const std::vector<GpsLog>& logs);

// The world box that holds every point of the log.
WorldBox GpsLogBounds(const GpsLog& log);
