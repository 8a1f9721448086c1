// The two things that run on every mouse move over the view: moving the
// zoom frame, and looking for the mountain under the cursor.
#include "core/state.h"
#include "view/map_canvas.h"
#include "view/navigation.h"
#include "view/picking.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_MoveWaku(benchmark::State& bench)
{
    State s;
    SetLayoutConstants(s);
    MapCanvas canvas;
    canvas.image().fill(0xff336699);
    int16_t wakuX = -1, wakuY = -1;
    int i = 0;
    for (auto _ : bench) {
        // A mouse sweeping over the view, one pixel per move.
        const int16_t w = int16_t(i++ % 300);
        MoveWaku(s, canvas, wakuX, wakuY, w, int16_t(299 - w));
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(BM_MoveWaku);

void BM_FindNearMt2000(benchmark::State& bench)
{
    auto s = std::make_unique<State>();
    SetLayoutConstants(*s);
    s->PlotCount = 2000;
    for (int i = 0; i < 2000; ++i)
        s->PlotList[i] = {int16_t(i), int16_t((i * 37) % 399), int16_t((i * 91) % 399)};
    int i = 0;
    for (auto _ : bench) {
        const float x = float(i % 399), y = float((i * 7) % 399);
        ++i;
        benchmark::DoNotOptimize(FindNearMt(*s, x, y));
    }
}
BENCHMARK(BM_FindNearMt2000);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // the canvas holds a font
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
