// Redraw and sheet-load costs of the map view, with a plain image fill and
// copy as the floor they are measured against.
// The benchmarks link no test library; the fixture is compiled in.
#include "../tests/support/sheet_fixture.cpp"
#include "core/platform.h"
#include "core/state.h"
#include "quiet_platform.h"
#include "view/disp_map.h"
#include "view/map_canvas.h"
#include "view/name_layer.h"
#include "view/navigation.h"
#include "view/overlays.h"
#include "view/sheet_table.h"
#include "view/sheets.h"

#include <QGuiApplication>
#include <QRandomGenerator>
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
    s.TownData[0] = TownRecord{QStringLiteral("札幌市"), 155000, 9700000, 1};
    s.TownCount = 1;
}

// Full redraws of a view across the edge of sheets 1 and 2, sized for the
// magnification, with summits spread over it (a hundred in a 399 x 399
// view, 2000 in a larger one); `annotate` names them and adds the scale bar.
void redraws(benchmark::State& state, bool annotate, int width = 399, int height = 399)
{
    const auto exLevel = int16_t(state.range(0));
    State s;
    QuietPlatform platform;
    MapCanvas canvas;
    setUp(s, platform, exLevel);
    const int32_t x0 = 9644400, y0 = 149000;
    const int32_t x1 = x0 + int32_t(width * 720 / exLevel), y1 = y0 - int32_t(height * 30 / exLevel);
    const int count = width == 399 ? 100 : kMaxMountains;
    QRandomGenerator random(2000);
    for (int i = 0; i < count; ++i) {
        s.MtData[i].Lat = y1 + int32_t(random.bounded(y0 - y1));
        s.MtData[i].Lon = x0 + int32_t(random.bounded(x1 - x0));
        s.ExtIndex[i] = int16_t(i);
    }
    s.ExtCount = int16_t(count);
    if (annotate) {
        for (int i = 0; i < count; ++i) {
            s.MtData[i].Sanmei = QStringLiteral("北アルプス%1岳").arg(i);
            s.MtData[i].Hyoko = float(1000 + i * 17 % 2000);
        }
        s.View.setOptions(DrawingOptions{{true, true, true}, true});
    }
    s.View.setSize(width, height);
    s.View.setRect({x0, y0, x1, y1});
    DispMap(s, platform, canvas);  // loads the sheets (and renders the names) once
    if (annotate)
        state.counters["names"] = DrawNames(s, canvas, x0, y0, x1, y1);
    for (auto _ : state) {
        DispMap(s, platform, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}

void DispMapCached(benchmark::State& state)
{
    redraws(state, false);
}
BENCHMARK(DispMapCached)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void DispMapNamed(benchmark::State& state)
{
    redraws(state, true);
}
BENCHMARK(DispMapNamed)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// The same at 1920 x 1080 with 2000 summits, against the floor of that size.
void DispMapNamed1920(benchmark::State& state)
{
    redraws(state, true, 1920, 1080);
}
BENCHMARK(DispMapNamed1920)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// Placing and drawing the names of 2000 plotted summits spread over a
// 1920 x 1080 view, with fifty towns in the way.
void Names2000(benchmark::State& state)
{
    State s;
    MapCanvas canvas;
    canvas.image() = QImage(1920, 1080, QImage::Format_RGB32);
    canvas.image().fill(0xff00ffff);
    SetLayoutConstants(s);
    InitDefaults(s);
    s.View.setEx_Level(Magnification::X16);
    const int32_t x0 = 9644400, y0 = 149000, x1 = x0 + 1920 * 45, y1 = y0 - 1080 * 30 / 16;
    QRandomGenerator random(2000);
    for (int i = 0; i < 2000; ++i) {
        s.MtData[i].Sanmei = QStringLiteral("山%1峰").arg(i);
        s.MtData[i].Hyoko = float(random.bounded(3776));
        s.PlotList[i] = PlotPoint{int16_t(i), int16_t(random.bounded(1920)), int16_t(random.bounded(1080))};
    }
    s.PlotCount = 2000;
    for (int i = 0; i < 50; ++i)
        s.TownData[i] =
            TownRecord{QStringLiteral("町%1").arg(i), y1 + random.bounded(y0 - y1), x0 + random.bounded(x1 - x0), 1};
    s.TownCount = 50;
    state.counters["names"] = DrawNames(s, canvas, x0, y0, x1, y1);  // renders each name once
    for (auto _ : state) {
        DrawNames(s, canvas, x0, y0, x1, y1);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(Names2000)->Unit(benchmark::kMicrosecond);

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
