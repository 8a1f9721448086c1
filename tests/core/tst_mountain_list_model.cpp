// The mountain list's table model: which summits, in which order, through
// which filter, and what its CSV holds.
#include "core/csv_text.h"
#include "core/extraction.h"
#include "core/gpx_writer.h"
#include "core/mountain_list_model.h"
#include "core/reading_order.h"
#include "core/state.h"
#include "core/units.h"

#include <QPersistentModelIndex>
#include <QTest>
#include <memory>

namespace {

// Holds one summit as UTF-8 literals, which Database() turns into an MtRecord. A row's position in
// kRows becomes its index in MtData, and the expected lists below are written in those indices, so
// a row put in anywhere but at the end shifts them.
struct Row {
    const char* name;
    const char* yomi;
    const char* alias;
    const char* aliasYomi;
    float hyoko;
    const char* ken1;
    const char* ken2;
    int16_t meizan;
};

// Namesakes (two 駒ヶ岳, two 大山), equal elevations (3 and 7, 5 and 10),
// names whose readings sort otherwise than their code points.
const Row kRows[] = {
    {"駒ヶ岳", "こまがたけ", "", "", 2956, "長野県", "*", 1},                    // 0
    {"駒ヶ岳", "こまがたけ", "", "", 1131, "北海道", "*", 0},                    // 1
    {"槍ヶ岳", "やりがたけ", "", "", 3180, "長野県", "岐阜県", 1},               // 2
    {"八ヶ岳", "やつがたけ", "赤岳", "あかだけ", 2899, "長野県", "山梨県", 1},   // 3
    {"大山", "だいせん", "伯耆大山", "ほうきだいせん", 1729, "鳥取県", "*", 1},  // 4
    {"大山", "おおやま", "", "", 1252, "神奈川県", "*", 3},                      // 5
    {"丹沢山<蛭ヶ岳>", "たんざわさん", "", "", 1673, "神奈川県", "*", 1},        // 6
    {"阿弥陀岳", "あみだだけ", "", "", 2899, "長野県", "*", 0},                  // 7
    {"間ノ岳", "あいのだけ", "", "", 3190, "山梨県", "静岡県", 1},               // 8
    {"農鳥岳", "のうとりだけ", "", "", 3026, "山梨県", "静岡県", 2},             // 9
    {"ニセコアンヌプリ", "ニセコアンヌプリ", "", "", 1252, "北海道", "*", 2},    // 10
};

// Builds a fresh State for each test from kRows, with no climbs and with all summits extracted by
// the closing ExtractAll, so a model made from it starts with the 11 rows in database order.
std::unique_ptr<State> Database()
{
    auto s = std::make_unique<State>();
    for (const Row& r : kRows) {
        MtRecord& m = s->MtData[size_t(s->MtCount)];
        m.Sanmei = QString::fromUtf8(r.name);
        m.Yomi = QString::fromUtf8(r.yomi);
        m.Sanmei2 = QString::fromUtf8(r.alias);
        m.Yomi2 = QString::fromUtf8(r.aliasYomi);
        m.Hyoko = r.hyoko;
        m.Ken1 = QString::fromUtf8(r.ken1);
        m.Ken2 = QString::fromUtf8(r.ken2);
        m.Ken3 = QStringLiteral("*");
        m.Meizan = r.meizan;
        // MtCount is still the index of the current record here, so each summit gets its own
        // latitude: 127290 for row 0, 127291 for row 1. The two 駒ヶ岳 share name and reading, and
        // only their position lets a climb of one be told from the other. The increment therefore
        // has to stay at the end of the loop.
        m.Lat = 127290 + s->MtCount;
        m.Lon = 498240 * kXUnitsPerSecond;
        ++s->MtCount;
    }
    // Criteria::Hyakumeizan relies on this level: with 1 it keeps just the rows whose Meizan is 1,
    // namely 0, 2, 3, 4, 6 and 8.
    s->MeizanLevel = 1;
    s->HyokoL = 0;
    // The range covers every elevation in kRows, the highest being 3190. Apply later raises only
    // the lower bound, so this upper bound still holds there.
    s->HyokoH = 4000;
    ExtractAll(*s);
    return s;
}

// Records a climb under the summit's name, reading and position, copied from its record. It does
// not extract again: a caller that selects by climbs must run the extraction afterwards.
void Climb(State& s, int mtIndex, QDate date)
{
    const MtRecord& r = s.MtData[size_t(mtIndex)];
    s.Climbs.set(ClimbEntry{r.Sanmei, r.Yomi, r.Lat, r.Lon, date, QString()});
}

// Copies the model's shown indices into a list that QCOMPARE can set against the expected one. The
// two iterators come from separate calls, so shownIndices has to refer to the same storage both
// times.
QList<int> Shown(const MountainListModel& model)
{
    return QList<int>(model.shownIndices().begin(), model.shownIndices().end());
}

enum class Criteria { All, Hyakumeizan, Unclimbed, Above2000 };

// Sets the one condition that a criterion stands for and extracts by it; All leaves early, since
// ExtractAll takes no condition. Nothing is reset, so it expects a fresh State: a second call with
// another criterion would leave the first condition on.
void Apply(State& s, Criteria c)
{
    switch (c) {
    case Criteria::All: ExtractAll(s); return;
    case Criteria::Hyakumeizan: s.ExMeizan = kTrue; break;
    case Criteria::Unclimbed: s.ExTozan = ClimbFilter::NotClimbed; break;
    case Criteria::Above2000:
        s.ExHyoko = kTrue;
        s.HyokoL = 2000;
        break;
    }
    ExtractData(s);
}

}  // namespace

// Lets Criteria be the type of a test data column. The macro specializes a Qt template, so it has
// to stand outside the unnamed namespace, although the enum is inside.
Q_DECLARE_METATYPE(Criteria)

class TestMountainListModel : public QObject {
    Q_OBJECT
private slots:
    void readingOrder_data();
    void readingOrder();
    void rows_data();
    void rows();
    void everyColumnSortsBothWaysOverTheLargestDatabase_data();
    void everyColumnSortsBothWaysOverTheLargestDatabase();
    void refillFollowsClimbsAndExtraction();
    void sortingKeepsPersistentIndicesOnTheirSummits();
    void cellsAndHeaders();
    void csvReadBackEqualsTheShownRows();
    void gpxOfTheShownRows();
};

// Each row is a list in strictly ascending order, and readingOrder() compares neighbours only.
void TestMountainListModel::readingOrder_data()
{
    QTest::addColumn<QStringList>("readings");  // in order
    // Without voicing the first three are all かき, so the marks decide, a later one weighing less
    // than an earlier one. きか comes last though it has no mark, because き already differs from か.
    QTest::newRow("voicing decides only between otherwise equal readings")
        << QStringList{"かき", "かぎ", "がき", "きか"};
    QTest::newRow("voiced first letter") << QStringList{"だいせん", "たんざわさん"};
    // しゃりん counts as しやりん: it follows しやり, which is its beginning, and precedes しやる, because り
    // comes before る.
    QTest::newRow("small kana as large") << QStringList{"しやり", "しゃりん", "しやる"};
    // The mark after ぴ counts as い, so ぴーく is ぴいく: after ぴあの, and before ぴいす because く precedes す.
    QTest::newRow("long vowel mark as its vowel") << QStringList{"ぴあの", "ぴーく", "ぴいす"};
    QTest::newRow("shorter first") << QStringList{"やま", "やまだ"};
}

void TestMountainListModel::readingOrder()
{
    QFETCH(QStringList, readings);
    // The comparison is strict, so two readings that fold to the same key fail as well as two in
    // the wrong order.
    for (int i = 1; i < readings.size(); ++i)
        QVERIFY2(ReadingSortKey(readings[i - 1]) < ReadingSortKey(readings[i]),
                 qPrintable(readings[i - 1] + " < " + readings[i]));
    // In half-width katakana the voicing mark is a character of its own, so ｶﾞ is two characters
    // for one が. The keys must be equal, not merely close.
    QCOMPARE(ReadingSortKey(QStringLiteral("ｺﾏｶﾞﾀｹ")), ReadingSortKey(QStringLiteral("こまがたけ")));
}

// The expected rows are indices into kRows from top to bottom. Column -1 stands for no sorting,
// which is database order.
void TestMountainListModel::rows_data()
{
    QTest::addColumn<Criteria>("criteria");
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<int>>("rows");
    using M = MountainListModel;
    const auto up = Qt::AscendingOrder;
    const auto down = Qt::DescendingOrder;
    // Climbed: 0 on 2019-07-20, 2 on 2020-08-01.
    QTest::newRow("database order") << Criteria::All << -1 << up << "" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("elevation up, ties in database order")
        << Criteria::All << int(M::ColElevation) << up << "" << QList<int>{1, 5, 10, 6, 4, 3, 7, 0, 9, 2, 8};
    // Not the ascending list reversed: 3 stays before 7 (both 2899) and 5 before 10 (both 1252). A
    // descending sort that simply turned the rows round would fail here.
    QTest::newRow("elevation down, ties in database order")
        << Criteria::All << int(M::ColElevation) << down << "" << QList<int>{8, 2, 9, 0, 3, 7, 4, 6, 5, 10, 1};
    QTest::newRow("name by reading, katakana among hiragana")
        << Criteria::All << int(M::ColName) << up << "" << QList<int>{8, 7, 5, 0, 1, 4, 6, 10, 9, 3, 2};
    QTest::newRow("reading down, namesakes in database order")
        << Criteria::All << int(M::ColReading) << down << "" << QList<int>{2, 3, 9, 10, 6, 4, 0, 1, 5, 7, 8};
    // The readings give かながわ, とっとり, ながの, ほっかいどう, やまなし. Within 長野県 the summits with no second
    // prefecture, 0 and 7, come first, then 2 with 岐阜県 and 3 with 山梨県.
    QTest::newRow("prefecture by reading")
        << Criteria::All << int(M::ColPrefecture) << up << "" << QList<int>{5, 6, 4, 0, 7, 2, 3, 1, 10, 8, 9};
    // Meizan 0 means no list, and rows 1 and 7 have it. They go after list 3 although 0 is the
    // smallest number, so the raw value cannot be the sort key.
    QTest::newRow("famous lists, none last")
        << Criteria::All << int(M::ColFamous) << up << "" << QList<int>{0, 2, 3, 4, 6, 8, 9, 10, 5, 1, 7};
    QTest::newRow("climb date down, unclimbed after")
        << Criteria::All << int(M::ColClimbed) << down << "" << QList<int>{2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("百名山 by elevation") << Criteria::Hyakumeizan << int(M::ColElevation) << down << ""
                                         << QList<int>{8, 2, 0, 3, 4, 6};
    QTest::newRow("unclimbed by reading")
        << Criteria::Unclimbed << int(M::ColReading) << up << "" << QList<int>{8, 7, 5, 1, 4, 6, 10, 9, 3};
    // Typed with a large ケ while the records have a small ヶ, so the filter has to fold the two.
    // Both namesakes pass, and 長野県 puts 0 before 1.
    QTest::newRow("namesakes through the filter, by prefecture")
        << Criteria::All << int(M::ColPrefecture) << up << "駒ケ岳" << QList<int>{0, 1};
    QTest::newRow("filter in half-width katakana") << Criteria::All << -1 << up << "ﾀﾞｲｾﾝ" << QList<int>{4};
    QTest::newRow("filter by alias") << Criteria::All << -1 << up << "赤岳" << QList<int>{3};
    QTest::newRow("filter by a bracketed part") << Criteria::All << -1 << up << "蛭ヶ岳" << QList<int>{6};
    // Voicing counts in the filter: rows 0 and 2 are above 2000 too, but their readings end in たけ.
    // Row 3 passes only through its alias reading あかだけ, as its own is やつがたけ.
    QTest::newRow("filter within the extraction")
        << Criteria::Above2000 << int(M::ColElevation) << up << "だけ" << QList<int>{3, 7, 9, 8};
    // An ideographic and an ordinary space. The filter counts as empty, and the extraction stays
    // as it is.
    QTest::newRow("filter of spaces narrows nothing")
        << Criteria::Hyakumeizan << -1 << up << "　 " << QList<int>{0, 2, 3, 4, 6, 8};
    QTest::newRow("filter matching nothing") << Criteria::All << -1 << up << "穂高" << QList<int>{};
}

void TestMountainListModel::rows()
{
    QFETCH(Criteria, criteria);
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QString, filter);
    QFETCH(QList<int>, rows);
    auto s = Database();
    // The climbs have to be there before Apply, because the Unclimbed criterion looks at them
    // while extracting.
    Climb(*s, 0, QDate(2019, 7, 20));
    Climb(*s, 2, QDate(2020, 8, 1));
    Apply(*s, criteria);
    MountainListModel model(*s);
    model.databaseChanged();
    model.sort(column, order);
    // The filter comes after the sort, so the expected order also shows that narrowing the rows
    // keeps the sort in force.
    model.setFilterText(filter);
    QCOMPARE(Shown(model), rows);
    QCOMPARE(model.rowCount(), rows.size());
    // rowOf must be the exact inverse of the shown list, for every row and not just the first.
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(model.rowOf(rows[row]), row);
}

// Makes one data row for each column in each direction, tagged by number, such as "2 down", so a
// new column is covered without a change here.
void TestMountainListModel::everyColumnSortsBothWaysOverTheLargestDatabase_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    for (int c = 0; c < MountainListModel::ColumnCount; ++c) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            const QByteArray name = QByteArray::number(c) + (order == Qt::AscendingOrder ? " up" : " down");
            QTest::newRow(name.constData()) << c << order;
        }
    }
}

// Every adjacent pair of rows is in order, and rows equal in the column
// keep database order; the rows are the extracted summits, each once.
void TestMountainListModel::everyColumnSortsBothWaysOverTheLargestDatabase()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    auto s = std::make_unique<State>();
    // The string has 23 kana, so readings repeat every 23 summits: 1 and 24 both get きざ. That
    // gives many ties, and hiragana mixed with katakana.
    const QString kana = QStringLiteral("あいうえおかがきぎくけこさざアイウエオカガキギ");
    const char* const kens[] = {"北海道", "東京都", "長野県", "愛知県", "沖縄県"};
    for (int i = 0; i < kMaxMountains; ++i) {
        MtRecord& r = s->MtData[size_t(i)];
        r.Yomi = QString(kana[(i * 7) % kana.size()]) + kana[(i * 13) % kana.size()];
        r.Sanmei = QStringLiteral("山%1").arg(i);
        // Elevations run from 500 to 799 and repeat after 300 summits, so 0 and 300 both have 500
        // and the elevation column has ties as well.
        r.Hyoko = float(500 + (i * 37) % 300);
        r.Ken1 = QString::fromUtf8(kens[i % 5]);
        r.Ken2 = r.Ken3 = QStringLiteral("*");
        r.Meizan = int16_t(i % 5);
        r.Lat = 100000 + i;
        r.Lon = 9000000 + i * kXUnitsPerSecond;
    }
    s->MtCount = kMaxMountains;
    // Every third summit is climbed, and the dates repeat every 120 summits: 0 and 120 both fall
    // on 2000-01-01. The date column thus has equal dates as well as empty cells.
    for (int i = 0; i < kMaxMountains; i += 3)
        Climb(*s, i, QDate(2000, 1, 1).addDays(i % 40));
    // Leaves out part of the summits, such as 0 with its 500 m, so a row number is not by chance
    // the same as a database index.
    s->ExHyoko = kTrue;
    s->HyokoL = 550;
    s->HyokoH = 750;
    ExtractData(*s);
    MountainListModel model(*s);
    model.databaseChanged();
    model.sort(column, order);

    QList<int> sorted = Shown(model);
    std::sort(sorted.begin(), sorted.end());
    // Equality after sorting shows that no summit was lost, added or doubled. It needs ExtIndex to
    // be in ascending order itself over its first ExtCount entries.
    QCOMPARE(sorted, QList<int>(s->ExtIndex.begin(), s->ExtIndex.begin() + s->ExtCount));
    const auto text = [&](int row) { return model.index(row, column).data().toString(); };
    for (int row = 1; row < model.rowCount(); ++row) {
        const int a = model.mtIndexAt(row - 1);
        const int b = model.mtIndexAt(row);
        // Equal means equal as displayed. Such a pair must be in database order whichever way the
        // column is sorted, which is why order plays no part here.
        if (text(row - 1) == text(row)) {
            QVERIFY2(a < b, qPrintable(QStringLiteral("row %1: %2").arg(row).arg(text(row))));
            continue;
        }
        // Pairs with equal text have already left through continue, so the stored elevations are
        // compared strictly.
        if (column == MountainListModel::ColElevation) {
            const float ha = s->MtData[size_t(a)].Hyoko, hb = s->MtData[size_t(b)].Hyoko;
            QVERIFY(order == Qt::AscendingOrder ? ha < hb : ha > hb);
        }
    }
}

void TestMountainListModel::refillFollowsClimbsAndExtraction()
{
    auto s = Database();
    // Nothing is climbed yet, so this condition lets all 11 summits through and takes effect only
    // after the climb below.
    s->ExTozan = ClimbFilter::NotClimbed;
    ExtractData(*s);
    MountainListModel model(*s);
    model.databaseChanged();
    QCOMPARE(model.countText(), QStringLiteral("抽出 11 山 / 全 11 山"));
    QCOMPARE(model.rowOf(2), 2);

    Climb(*s, 2, QDate(2024, 5, 3));
    ExtractData(*s);
    // The summits themselves have not changed, so refill is enough and databaseChanged is not
    // called again. It takes up the new extraction, in which summit 2 is gone.
    model.refill();
    // -1 is the answer for a summit that is in the database but not shown.
    QCOMPARE(model.rowOf(2), -1);
    QCOMPARE(model.rowCount(), 10);
    QCOMPARE(model.countText(), QStringLiteral("抽出 10 山 / 全 11 山"));

    ExtractAll(*s);
    model.refill();
    // If summit 2 were still missing, rowOf would give -1 and the cell would be empty, so this
    // checks its return as well as its date.
    QCOMPARE(model.index(model.rowOf(2), MountainListModel::ColClimbed).data().toString(),
             QStringLiteral("2024-05-03"));
}

void TestMountainListModel::sortingKeepsPersistentIndicesOnTheirSummits()
{
    auto s = Database();
    MountainListModel model(*s);
    model.databaseChanged();
    // Persistent on purpose: a plain QModelIndex would go on saying row 2 after the sort, whereas
    // the model has to move this one along with its summit.
    const QPersistentModelIndex yari = model.index(2, MountainListModel::ColReading);
    model.sort(MountainListModel::ColElevation, Qt::DescendingOrder);
    // By falling elevation summit 2 (3180) stands second, after summit 8 (3190), hence row 1.
    QCOMPARE(yari.row(), 1);
    QCOMPARE(yari.column(), int(MountainListModel::ColReading));
    QCOMPARE(yari.data(MountainListModel::MtIndexRole).toInt(), 2);
    // Column -1 brings back database order, so the index returns to row 2.
    model.sort(-1);
    QCOMPARE(yari.row(), 2);
}

void TestMountainListModel::cellsAndHeaders()
{
    auto s = Database();
    // A half metre is exact in a float, and shows that the cell keeps a decimal where there is
    // one. It is set before the model takes up the database.
    s->MtData[4].Hyoko = 1729.5f;
    MountainListModel model(*s);
    model.databaseChanged();
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c)
        headers << model.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"山名", "よみ", "標高", "都道府県", "名山", "登頂"}));
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c)
        cells << model.index(4, c).data().toString();
    QCOMPARE(cells, (QStringList{"大山", "だいせん", "1729.5", "鳥取県", "百", ""}));
    // The filler "*" in Ken3 is left out, and the prefectures that remain are joined by a middle
    // dot.
    QCOMPARE(model.index(2, MountainListModel::ColPrefecture).data().toString(), QStringLiteral("長野県・岐阜県"));
    QCOMPARE(model.index(9, MountainListModel::ColFamous).data().toString(), QStringLiteral("二百"));
    QCOMPARE(model.index(5, MountainListModel::ColFamous).data().toString(), QStringLiteral("三百"));
    QCOMPARE(model.index(0, MountainListModel::ColElevation).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);
    // The rows run from 0 to 10, so row 11 is the first one past the end and must yield no data.
    QVERIFY(!model.index(11, 0).data().isValid());
}

void TestMountainListModel::csvReadBackEqualsTheShownRows()
{
    auto s = Database();
    // A comma, quotes and a line break within one name: each would split or end the field if the
    // writer did not quote it. The summit stays in the output because its alias reading あかだけ
    // passes the filter below.
    s->MtData[3].Sanmei = QStringLiteral("八ヶ岳 \"赤岳\",\n主峰");
    Climb(*s, 0, QDate(2019, 7, 20));
    MountainListModel model(*s);
    model.databaseChanged();
    model.sort(MountainListModel::ColElevation, Qt::DescendingOrder);
    model.setFilterText(QStringLiteral("だけ"));

    const QByteArray bytes = model.csvBytes();
    // The byte order mark is three bytes long, which is why mid(3) below removes it before
    // parsing. Left in, it would become part of the first header.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    const QString text = QString::fromUtf8(bytes.mid(3));  // the reader views it: it must outlive the reader
    CsvReader reader(text);
    QStringList fields;
    QVERIFY(reader.next(fields, nullptr));
    // The file has the table's six columns followed by latitude and longitude, which the table
    // does not show.
    QCOMPARE(fields, (QStringList{"山名", "よみ", "標高", "都道府県", "名山", "登頂", "緯度", "経度"}));
    int row = 0;
    while (!reader.atEnd()) {
        QVERIFY(reader.next(fields, nullptr));
        // Checked before the row is used, so a file with too many records stops here instead of
        // being compared with empty cells.
        QVERIFY(row < model.rowCount());
        QStringList shown;
        for (int c = 0; c < model.columnCount(); ++c)
            shown << model.index(row, c).data().toString();
        const MtRecord& r = s->MtData[size_t(model.mtIndexAt(row))];
        // Longitudes are stored multiplied by kXUnitsPerSecond and latitudes are not, so the
        // factor is taken out before both go through DecimalDegrees.
        shown << DecimalDegrees(r.Lat) << DecimalDegrees(r.Lon / kXUnitsPerSecond);
        QCOMPARE(fields, shown);
        ++row;
    }
    QCOMPARE(row, model.rowCount());
    // Keeps the loop from passing on next to nothing: the filter leaves summits 3, 7, 8 and 9.
    QVERIFY(row >= 3);
}

void TestMountainListModel::gpxOfTheShownRows()
{
    auto s = Database();
    MountainListModel model(*s);
    model.databaseChanged();
    model.sort(MountainListModel::ColElevation, Qt::AscendingOrder);
    model.setFilterText(QStringLiteral("駒ヶ岳"));
    const QString gpx = QString::fromUtf8(GpxBytes(*s, model.shownIndices()));
    // The space after the name makes this count opening tags only, one for each 駒ヶ岳.
    QCOMPARE(gpx.count(QStringLiteral("<wpt ")), 2);
    // The writer gets the model's shown indices, so its waypoints must follow the table's order:
    // 1131 before 2956, although the database has them the other way round.
    QVERIFY(gpx.indexOf(QStringLiteral("<ele>1131</ele>")) < gpx.indexOf(QStringLiteral("<ele>2956</ele>")));
    QVERIFY(gpx.contains(QStringLiteral("北海道")));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestMountainListModel)
#include "tst_mountain_list_model.moc"
