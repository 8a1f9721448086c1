// GPS logs: reading a million-point GPX file, redrawing the view with such
// a log shown, and finding the summits it reached among 2000.
#include "core/gpx_reader.h"
#include "core/records.h"
#include "core/summits_reached.h"
#include "core/track_shape.h"
#include "core/units.h"
#include "view/gps_layer.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <sys/resource.h>

namespace {

constexpr int kPoints = 1000000;

// A walker's meandering line of a million fixes 2 m apart around the
// Northern Alps (about 2000 km in all), with a drifting elevation.
const GpsTrack& millionPointLog()
{
    static const GpsTrack track = [] {
        GpsTrack t;
        t.segmentStarts = {0};
        t.points.reserve(kPoints);
        std::mt19937 random(24);
        std::normal_distribution<double> turn(0.0, 0.05);
        double lat = 36.3, lon = 137.6, heading = 0, ele = 2000;
        for (int i = 0; i < kPoints; ++i) {
            heading += turn(random);
            // Turn back towards the centre when far from it.
            if (std::hypot(lat - 36.3, (lon - 137.6) * 0.8) > 0.4)
                heading = std::atan2(36.3 - lat, 137.6 - lon);
            lat += 2.0 / 111000 * std::sin(heading);
            lon += 2.0 / 90000 * std::cos(heading);
            ele += turn(random);
            t.points.push_back({lat, lon, ele, 1722470400000 + int64_t(i) * 1000});
        }
        return t;
    }();
    return track;
}

long maxResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The log as GPX with position and elevation (62 bytes a point): a million
// points with a <time> each would pass the 64 MB bound.
QString writeMillionPointGpx(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("million.gpx"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"bench\" "
               "xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><name>bench</name><trkseg>\n");
    QByteArray chunk;
    for (const GpsPoint& p : millionPointLog().points) {
        chunk += "<trkpt lat=\"" + QByteArray::number(p.lat, 'f', 6) + "\" lon=\"" + QByteArray::number(p.lon, 'f', 6)
            + "\"><ele>" + QByteArray::number(p.ele, 'f', 1) + "</ele></trkpt>\n";
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk + "</trkseg></trk></gpx>\n");
    return path;
}

void ReadGpxMillionPoints(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeMillionPointGpx(dir);
    const long before = maxResidentKb();
    for (auto _ : state) {
        const GpxReadResult r = ReadGpxFile(path);
        if (!r.ok || r.track.points.size() != size_t(kPoints))
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(r.track.points.data());
    }
    state.counters["file_MB"] = double(QFile(path).size()) / (1 << 20);
    state.counters["peak_rss_MB_before"] = double(before) / 1024;
    state.counters["peak_rss_MB_after"] = double(maxResidentKb()) / 1024;
}
BENCHMARK(ReadGpxMillionPoints)->Unit(benchmark::kMillisecond)->Iterations(3);

// The 399 x 399 view centred on the log at the magnification.
void viewAt(int magnification, int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1)
{
    const int32_t cx = int32_t(LongitudeWorld(137.6)), cy = int32_t(LatitudeWorld(36.3));
    const int32_t halfW = 399 * 720 / magnification / 2, halfH = 399 * 30 / magnification / 2;
    x0 = cx - halfW, x1 = cx + halfW, y0 = cy + halfH, y1 = cy - halfH;
}

// A redraw of the layer once the shape at this scale is made (every redraw
// but the first after a zoom).
void RedrawMillionPointLog(benchmark::State& state)
{
    const auto m = Magnification(state.range(0));
    const TrackShape shape(millionPointLog());
    int32_t x0, y0, x1, y1;
    viewAt(int(m), x0, y0, x1, y1);
    QImage image(399, 399, QImage::Format_RGB32);
    const GpsLogDrawing drawing{&shape, GpsLogColour(0)};
    DrawGpsLogs(image, x0, y0, x1, y1, m, {&drawing, 1});
    for (auto _ : state) {
        DrawGpsLogs(image, x0, y0, x1, y1, m, {&drawing, 1});
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["kept_points"] = double(shape.at((x1 - x0) / 399.0, (y0 - y1) / 399.0).points.size());
}
BENCHMARK(RedrawMillionPointLog)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// The first redraw at a magnification: the shape at that scale is made.
void FirstRedrawAfterZoom(benchmark::State& state)
{
    const auto m = Magnification(state.range(0));
    int32_t x0, y0, x1, y1;
    viewAt(int(m), x0, y0, x1, y1);
    QImage image(399, 399, QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        const TrackShape shape(millionPointLog());
        const GpsLogDrawing drawing{&shape, GpsLogColour(0)};
        state.ResumeTiming();
        DrawGpsLogs(image, x0, y0, x1, y1, m, {&drawing, 1});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(FirstRedrawAfterZoom)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

// 2000 summits over Japan, a hundred of them within a kilometre of the log.
void SummitsReachedMillionPoints(benchmark::State& state)
{
    const GpsTrack& log = millionPointLog();
    std::vector<MtRecord> summits(2000);
    for (int i = 0; i < 2000; ++i) {
        double lat = 31 + (i % 50) * 0.3, lon = 130 + (i / 50) * 0.4;
        if (i % 20 == 0) {
            const GpsPoint& p = log.points[size_t(i) * 499];
            lat = p.lat + 0.005 * std::sin(i), lon = p.lon + 0.005 * std::cos(i);
        }
        summits[i].Lat = int32_t(std::lround(lat * 3600));
        summits[i].Lon = int32_t(std::lround(lon * 3600)) * kXUnitsPerSecond;
    }
    size_t reached = 0;
    for (auto _ : state) {
        const std::vector<SummitPass> passes = SummitsReached(log, summits);
        reached = passes.size();
        benchmark::DoNotOptimize(passes.data());
    }
    state.counters["reached"] = double(reached);
}
BENCHMARK(SummitsReachedMillionPoints)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
