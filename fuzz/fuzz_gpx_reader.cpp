// The GPX reader over arbitrary bytes, both its plain byte reader and the
// full XML reader it falls back to: a log read has points, every one on the
// globe, and segments that start in order at its first point; a refused
// file says why.
#include "core/gpx_reader.h"
#include "fuzz_check.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const GpxReadResult r =
        ParseGpx(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), QStringLiteral("fuzz.gpx"));
    if (!r.ok) {
        Check(!r.message.isEmpty());
        return 0;
    }
    const GpsTrack& t = r.track;
    Check(!t.points.empty());
    for (const GpsPoint& p : t.points)
        Check(p.lat >= -90 && p.lat <= 90 && p.lon >= -180 && p.lon <= 180);
    Check(!t.segmentStarts.empty() && t.segmentStarts.front() == 0);
    for (size_t i = 1; i < t.segmentStarts.size(); ++i)
        Check(t.segmentStarts[i] >= t.segmentStarts[i - 1] && t.segmentStarts[i] <= int(t.points.size()));
    return 0;
}
