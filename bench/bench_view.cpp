// Redraw and sheet-load costs of the map view, with a plain image fill and
// copy as the floor they are measured against.
// The benchmarks link no test library; the fixture is compiled in.
#include "../tests/support/sheet_fixture.cpp"
#include "core/platform.h"
#include "core/state.h"
#include "quiet_platform.h"
#include "view/disp_map.h"
#include "view/map_canvas.h"
#include "view/navigation.h"
#include "view/overlays.h"
#include "view/sheet_table.h"
#include "view/sheets.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir& sheetDir()
{
    static QTemporaryDir dir;
    static const bool written = SheetFixture::writeSheets(dir.path() + "/", 8);
    (void)written;
    return dir;
}

void setUp(State& s, Platform& platform, int16_t exLevel)
{
    SetLayoutConstants(s);
    InitDefaults(s);
    InitMapTable(s);
    s.MapDir = sheetDir().path() + "/";
    s.View.setEx_Level(Magnification(exLevel));
    s.View.setDisp(MountainDisplay::Always);
    // A town and a hundred extracted mountains spread over the view.
    s.TownData[0] = TownRecord{QStringLiteral("札幌市"), 155000, 9700000, 1};
    s.TownCount = 1;
    for (int i = 0; i < 100; ++i) {
        s.MtData[i].Lat = 148000 + i * 100;
        s.MtData[i].Lon = 9600000 + i * 3000;
        s.ExtIndex[i] = int16_t(i);
    }
    s.ExtCount = 100;
}

// A view across the edge of sheets 1 and 2, sized for the magnification.
void DispMapCached(benchmark::State& state)
{
    const auto exLevel = int16_t(state.range(0));
    State s;
    QuietPlatform platform;
    MapCanvas canvas;
    setUp(s, platform, exLevel);
    const int32_t x0 = 9644400, y0 = 149000;
    const int32_t x1 = x0 + int32_t(399 * 720 / exLevel), y1 = y0 - int32_t(399 * 30 / exLevel);
    s.View.setRect({x0, y0, x1, y1});
    DispMap(s, platform, canvas);  // loads the sheets once
    for (auto _ : state) {
        DispMap(s, platform, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(DispMapCached)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// A maximised window on a 1920 x 1080 screen: the whole view redrawn from
// held sheets, at the centre of the world.
void DispMapLarge(benchmark::State& state)
{
    const auto exLevel = int16_t(state.range(0));
    State s;
    QuietPlatform platform;
    MapCanvas canvas;
    setUp(s, platform, exLevel);
    s.View.setSize(1920, 1080);
    s.View.setRect(RectAround(s, 9400000, 130000));
    DispMap(s, platform, canvas);
    for (auto _ : state) {
        DispMap(s, platform, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(DispMapLarge)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// One step of dragging a window edge at about 1920 x 1080: the new size,
// the view around the same centre, and the redrawn image.
void ResizeStep(benchmark::State& state)
{
    State s;
    QuietPlatform platform;
    MapCanvas canvas;
    setUp(s, platform, 4);
    s.View.setSize(1920, 1080);
    s.View.setRect(RectAround(s, 9400000, 130000));
    DispMap(s, platform, canvas);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 16;
        s.View.setSize(1920 - step, 1080 - step);
        s.View.setRect(RectAround(s, 9400000, 130000));
        DispMap(s, platform, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(ResizeStep)->Unit(benchmark::kMicrosecond);

void LoadLargestSheet(benchmark::State& state)
{
    State s;
    QuietPlatform platform;
    MapCanvas canvas;
    setUp(s, platform, 1);
    for (auto _ : state) {
        InitMapTable(s);                                       // forget the held sheet so it is read again
        LoadMap(s, canvas, 9644400, 165600, 9931680, 153630);  // sheet 1, 665 x 560
        benchmark::DoNotOptimize(canvas.picM()[0].constBits());
    }
}
BENCHMARK(LoadLargestSheet)->Unit(benchmark::kMicrosecond);

// The floor of a redraw of a w x h view: one fill and one full-view copy.
void FillAndCopyFloor(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    QImage source(w, h, QImage::Format_RGB32);
    source.fill(0xff336699);
    QImage view(w, h, QImage::Format_RGB32);
    for (auto _ : state) {
        view.fill(0xff00ffff);
        MapCanvas::blockCopy(source, 0, 0, w, h, view, 0, 0);
        benchmark::DoNotOptimize(view.constBits());
    }
}
BENCHMARK(FillAndCopyFloor)->Args({399, 399})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
