// The mountain list over the largest database: a refill after an
// extraction, a sort by reading, one keystroke of the filter.
#include "core/climb_log.h"
#include "core/extraction.h"
#include "core/mountain_list_model.h"
#include "core/state.h"

#include <QDate>
#include <QString>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// 2000 summits with readings of three to eight kana, names, aliases,
// prefectures and famous lists; every tenth is climbed.
std::unique_ptr<State> Database2000()
{
    auto s = std::make_unique<State>();
    const QString kana = QStringLiteral(
        "あいうえおかきくけこがぎぐげごさしすせそたちつてとだなにぬねのはひふへほばぱまみむめもやゆよらりるれろわんー");
    const char* const kens[] = {"北海道", "長野県", "山梨県", "静岡県", "富山県", "岐阜県", "鹿児島県"};
    for (int i = 0; i < kMaxMountains; ++i) {
        MtRecord& r = s->MtData[size_t(i)];
        QString reading;
        // Three to eight kana, picked by a fixed formula so that each run sorts the same readings.
        // For i = 0 the positions are 0, 24 and 62 % 54 = 8, which gives あとけ before the common
        // ending is added.
        for (int k = 0; k < 3 + i % 6; ++k)
            reading += kana[(i * 31 + k * 17 + k * k * 7) % kana.size()];
        r.Yomi = reading + QStringLiteral("やま");
        r.Sanmei = QStringLiteral("山%1").arg(i + 1);
        r.Sanmei2 = QStringLiteral("別名%1").arg(i + 1);
        r.Yomi2 = QStringLiteral("べつめい%1").arg(i + 1);
        r.Hyoko = float(500 + (i * 37) % 3300);
        r.Ken1 = QString::fromUtf8(kens[i % 7]);
        // An offset of 3 in a table of 7 never lands on the same entry, so the two prefectures of
        // a summit differ.
        r.Ken2 = QString::fromUtf8(kens[(i + 3) % 7]);
        r.Ken3 = QStringLiteral("*");
        r.Meizan = int16_t(i % 5);
        r.Lat = 110000 + i * 13;
        r.Lon = (460000 + i * 17) * 19;
        // The entry takes the record's name, reading and position, so it must come after those are
        // filled in. Dates step with i: i = 10 gives 11 January 2020.
        if (i % 10 == 0)
            s->Climbs.set(ClimbEntry{r.Sanmei, r.Yomi, r.Lat, r.Lon, QDate(2020, 1, 1).addDays(i), QString()});
    }
    s->MtCount = kMaxMountains;
    s->MeizanLevel = 3;
    s->HyokoH = 4000;
    ExtractAll(*s);
    return s;
}

void BM_ListRefillAfterExtraction2000(benchmark::State& st)
{
    auto s = Database2000();
    MountainListModel model(*s);
    model.databaseChanged();
    model.sort(MountainListModel::ColName, Qt::AscendingOrder);
    for (auto _ : st) {
        // The extraction is inside the timed loop, so the figure is its cost plus that of the
        // refill.
        ExtractAll(*s);
        model.refill();
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_ListRefillAfterExtraction2000)->Unit(benchmark::kMillisecond);

void BM_ListSortByReading2000(benchmark::State& st)
{
    auto s = Database2000();
    MountainListModel model(*s);
    model.databaseChanged();
    bool up = true;
    for (auto _ : st) {
        model.sort(MountainListModel::ColReading, up ? Qt::AscendingOrder : Qt::DescendingOrder);
        // Turning the direction round makes each pass reorder the rows instead of meeting them
        // already sorted.
        up = !up;
        benchmark::DoNotOptimize(model.mtIndexAt(0));
    }
}
BENCHMARK(BM_ListSortByReading2000)->Unit(benchmark::kMillisecond);

// Typing one more letter, then taking it back: one keystroke each.
void BM_ListFilterKeystroke2000(benchmark::State& st)
{
    auto s = Database2000();
    MountainListModel model(*s);
    model.databaseChanged();
    model.sort(MountainListModel::ColElevation, Qt::DescendingOrder);
    bool longer = true;
    for (auto _ : st) {
        // The text differs from the last pass each time, so the filter is never set to what it
        // already holds; the figure averages narrowing to two kana and widening back to one.
        model.setFilterText(longer ? QStringLiteral("かき") : QStringLiteral("か"));
        longer = !longer;
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_ListFilterKeystroke2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
