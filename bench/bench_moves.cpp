// Finding a mountain by name as the user types, and one step of dragging
// the map at magnification 16 (the scroll change and the full redraw it
// causes), through the real main window on the sample data.
#include "app/frmMain.h"
#include "app/qt_platform.h"
#include "core/mountain_search.h"
#include "core/state.h"
#include "view/map_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A full database of 2000 summits whose names and readings share prefixes,
// as real ones do (…岳, …山, やま…).
std::unique_ptr<State> FullDatabase()
{
    auto s = std::make_unique<State>();
    const QStringList heads = {QStringLiteral("槍"), QStringLiteral("駒"), QStringLiteral("大"), QStringLiteral("赤"),
                               QStringLiteral("白"), QStringLiteral("黒"), QStringLiteral("鷲"), QStringLiteral("丸")};
    const QStringList readings = {QStringLiteral("やり"), QStringLiteral("こま"), QStringLiteral("おお"),
                                  QStringLiteral("あか"), QStringLiteral("しろ"), QStringLiteral("くろ"),
                                  QStringLiteral("わし"), QStringLiteral("まる")};
    s->MtCount = kMaxMountains;
    for (int i = 0; i < kMaxMountains; ++i) {
        MtRecord& r = s->MtData[i];
        const int h = i % heads.size();
        r.Sanmei = heads[h] + QStringLiteral("ヶ%1岳").arg(i);
        r.Yomi = readings[h] + QStringLiteral("がたけ%1").arg(i);
        if (i % 5 == 0) {
            r.Sanmei2 = QStringLiteral("別%1山").arg(i);
            r.Yomi2 = QStringLiteral("べつ%1さん").arg(i);
        }
        r.Hyoko = float(500 + (i * 37) % 2500);
    }
    return s;
}

// The queries of typing やりがたけ one keystroke at a time.
void BM_SearchKeystroke2000(benchmark::State& bench)
{
    auto s = FullDatabase();
    MountainSearchIndex index;
    index.rebuild(*s);
    const QString word = QStringLiteral("やりがたけ");
    int i = 0;
    for (auto _ : bench) {
        const QString query = word.left(1 + i++ % word.size());
        benchmark::DoNotOptimize(index.find(query));
    }
}
BENCHMARK(BM_SearchKeystroke2000)->Unit(benchmark::kMicrosecond);

// Made once each time a database is read.
void BM_SearchIndex2000(benchmark::State& bench)
{
    auto s = FullDatabase();
    MountainSearchIndex index;
    for (auto _ : bench) {
        index.rebuild(*s);
        benchmark::DoNotOptimize(index.size());
    }
}
BENCHMARK(BM_SearchIndex2000)->Unit(benchmark::kMicrosecond);

void SendMouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The pointer moves 48 pixels (three sheet pixels) east and back while the
// left button is down: each move sets the horizontal scroll value and the
// map is drawn again.
void BM_DragStep16(benchmark::State& bench)
{
    auto s = std::make_unique<State>();
    s->AppDir = QStringLiteral(KUMORO_SOURCE_DIR "/data/");
    QtPlatform platform(*s);
    frmMain window(*s, platform);
    platform.setMainWindow(&window);
    platform.setMapView(window.view);
    window.Form_Load();
    for (int i = 0; i < 2; ++i) {
        window.mnuBig->trigger();
        emit window.view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, 200, 200);
    }
    if (s->View.Ex_Level() != Magnification::X16)
        bench.SkipWithError("not at magnification 16");
    QWidget* map = window.view->picMap;
    const QPointF from(150, 150);
    SendMouse(map, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(map, QEvent::MouseMove, from + QPointF(48, 0), Qt::NoButton, Qt::LeftButton);  // the drag begins
    int i = 0;
    const int refreshes = window.view->canvas.refreshCount();
    for (auto _ : bench) {
        const QPointF at = from + QPointF((i++ % 2) ? 48 : 0, 0);
        SendMouse(map, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    if (window.view->canvas.refreshCount() - refreshes < i)
        bench.SkipWithError("a drag step did not redraw");
    SendMouse(map, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
    window.hide();
}
BENCHMARK(BM_DragStep16)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
