// Start-up to the first complete view on the sample data, in-process: the
// program's own objects (state, Qt platform, main window) built as main()
// builds them, then the main window's load sequence through its final
// redraw. The settings store lies in a temporary XDG_CONFIG_HOME that is
// emptied before every start, so each one is a first run. The resident
// memory after a start-up (VmRSS) is reported as a counter.
#include "app/frmMain.h"
#include "app/qt_platform.h"
#include "app/ui_translation.h"
#include "core/state.h"
#include "view/map_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>

namespace {

QTemporaryDir* configDir = nullptr;

// Resident set size of this process in MiB, from /proc/self/status.
double ResidentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void ClearSettings()
{
    QDir(configDir->path()).removeRecursively();
    QDir().mkpath(configDir->path());
}

// One start of the program: the objects of main() and Form_Load; the window
// is closed and everything freed when the returned holder is destroyed.
struct Program {
    std::unique_ptr<State> s = std::make_unique<State>();
    std::unique_ptr<QtPlatform> platform;
    std::unique_ptr<frmMain> window;

    Program()
    {
        s->AppDir = QStringLiteral(KUMORO_SOURCE_DIR "/data/");
        platform = std::make_unique<QtPlatform>(*s);
        window = std::make_unique<frmMain>(*s, *platform);
        platform->setMainWindow(window.get());
        platform->setMapView(window->view);
        window->Form_Load();
    }
    ~Program()
    {
        window->close();
        window.reset();
        platform.reset();
    }
};

// The first start in the process also pays for what Qt loads once (fonts,
// styles); it is reported as its own counter.
double firstStartMs = -1;

void BM_StartupToFirstView(benchmark::State& state)
{
    double rss = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClearSettings();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        auto program = std::make_unique<Program>();
        benchmark::DoNotOptimize(program->s->PlotCount);
        const auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        if (firstStartMs < 0)
            firstStartMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
        if (program->s->TownCount == 0 || program->s->MtCount == 0)
            state.SkipWithError("the sample data was not read");
        QCoreApplication::processEvents();
        rss = ResidentMiB();
        program.reset();
        state.ResumeTiming();
    }
    state.counters["VmRSS_MiB"] = rss;
    state.counters["first_start_ms"] = firstStartMs;
}
BENCHMARK(BM_StartupToFirstView)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same start in Japanese (Qt's Japanese texts) and in English (the
// program's translation), in turns within one run: the translation's cost.
void BM_StartupInLanguage(benchmark::State& state)
{
    const auto language = state.range(0) == 0 ? UiLanguage::Japanese : UiLanguage::English;
    if (!InstallUiTranslation(*QCoreApplication::instance(), language, QCoreApplication::applicationDirPath()))
        state.SkipWithError("the translation was not found");
    for (auto _ : state) {
        state.PauseTiming();
        ClearSettings();
        state.ResumeTiming();
        auto program = std::make_unique<Program>();
        benchmark::DoNotOptimize(program->s->PlotCount);
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}
BENCHMARK(BM_StartupInLanguage)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    configDir = &dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
