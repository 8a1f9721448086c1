#pragma once
// Reading a GPS log from a GPX 1.0 or 1.1 file: tracks (trk/trkseg/trkpt)
// and routes (rte/rtept) with their elevation and time, and the file's
// waypoints. The reader expands no external entity and refuses an internal
// one that grows past a small bound.
#include "core/gps_track.h"

#include <QByteArray>
#include <QString>

// No GPS log comes near this; a file over it is refused unread.
constexpr qint64 kMaxGpxFileBytes = 64LL * 1024 * 1024;
// The most characters a single entity of the file may expand to.
constexpr int kGpxEntityExpansionLimit = 1024;

struct GpxReadResult {
    bool ok = false;
    GpsTrack track;   // when ok
    QString message;  // when not ok: what to tell the user, naming the file
};

// Reads the file at path: only a regular file, at most kMaxGpxFileBytes.
GpxReadResult ReadGpxFile(const QString& path);
// Reads GPX from bytes; path is only what the track and the message name.
GpxReadResult ParseGpx(const QByteArray& bytes, const QString& path);

// "2024-08-01T05:12:30Z", "2024-08-01T14:12:30.250+09:00" to milliseconds
// since 1970 UTC; a time without a zone is taken as UTC. False when the text
// is not such a time.
bool ParseGpxTime(QStringView text, int64_t& ms);
