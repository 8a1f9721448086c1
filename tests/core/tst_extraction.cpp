// ExtractData and ExtractAll over records set up in memory.
#include "core/extraction.h"
#include "core/state.h"

#include <QTest>

namespace {

// One test record reduced to the three values the criteria look at; hyoko is a float because a
// fraction can decide whether a record lies within the bounds.
struct Summit {
    float hyoko;
    int16_t meizan;
    int16_t sankaku;
};

// Records 0..n-1 with the given values; criteria at their start-up values.
void Load(State& s, const QList<Summit>& summits)
{
    // The count is 16 bits wide and MtData is filled in place, so the list must fit both. The Ex
    // switches and SanFlag are not touched, which is why each test begins with a new State.
    s.MtCount = int16_t(summits.size());
    for (int i = 0; i < summits.size(); ++i) {
        MtRecord& r = s.MtData[size_t(i)];
        r.Hyoko = summits[i].hyoko;
        r.Meizan = summits[i].meizan;
        r.Sankaku = summits[i].sankaku;
    }
    s.MeizanLevel = 1;
    s.HyokoL = 0;
    s.HyokoH = 4000;
    s.ExtCount = 0;
}

// Only the first ExtCount entries of ExtIndex are meaningful. Their order is kept, so comparisons
// also check that records come out in ascending order.
QList<int> Extracted(const State& s)
{
    QList<int> list;
    for (int i = 0; i < s.ExtCount; ++i)
        list << s.ExtIndex[size_t(i)];
    return list;
}

// The values sit on the edges: 3000 beside 3000.5 and 2999, meizan values of 0, -1 and 4 outside
// the levels 1 to 3, and sankaku values 0 and 7 that have no flag of their own.
const QList<Summit> kSummits = {
    {3776, 1, 2},      // 0
    {3000, 2, 10},     // 1
    {3000.5f, 3, 11},  // 2
    {2999, 0, 3},      // 3
    {1500, 4, 4},      // 4
    {800, -1, 0},      // 5
    {2500, 2, 7},      // 6
};

}  // namespace

class TestExtraction : public QObject {
    Q_OBJECT
private slots:
    void meizan_data();
    void meizan();
    void sankaku_data();
    void sankaku();
    void hyoko_data();
    void hyoko();
    void criteriaCombine();
    void noCriteriaExtractsEverything();
    void noRecords();
    void extractAllRestores();
};

void TestExtraction::meizan_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("100") << 1 << QList<int>{0};
    // A level takes the values from 1 up to itself: level 2 accepts record 0 (value 1) and records
    // 1 and 6 (value 2), but not records 3 and 5 with 0 and -1.
    QTest::newRow("200 includes 100") << 2 << QList<int>{0, 1, 6};
    QTest::newRow("300 includes 100 and 200") << 3 << QList<int>{0, 1, 2, 6};
    QTest::newRow("other level passes all") << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6};
}

void TestExtraction::meizan()
{
    QFETCH(int, level);
    QFETCH(QList<int>, expected);
    State s;
    Load(s, kSummits);
    s.ExMeizan = kTrue;
    // Set after Load(), which would put the level back to 1; the bounds in hyoko() depend on the
    // same order.
    s.MeizanLevel = int16_t(level);
    ExtractData(s);
    QCOMPARE(Extracted(s), expected);
}

void TestExtraction::sankaku_data()
{
    QTest::addColumn<QList<int>>("flags");  // SanFlag indices switched on
    QTest::addColumn<QList<int>>("expected");
    // A criterion that is on with no flag set matches nothing, which differs from the criterion
    // being off.
    QTest::newRow("none") << QList<int>{} << QList<int>{};
    // Flag positions are not the codes: flag 0 selects code 10 and flag 1 code 11, while flags 2
    // to 4 select the codes equal to their index.
    QTest::newRow("first class main point") << QList<int>{0} << QList<int>{1};
    QTest::newRow("first class auxiliary") << QList<int>{1} << QList<int>{2};
    QTest::newRow("second class") << QList<int>{2} << QList<int>{0};
    QTest::newRow("third and fourth") << QList<int>{3, 4} << QList<int>{3, 4};
    // Flag 5 catches what the other five leave over, here record 5 with code 0 and record 6 with
    // code 7.
    QTest::newRow("none of the codes") << QList<int>{5} << QList<int>{5, 6};
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5} << QList<int>{0, 1, 2, 3, 4, 5, 6};
}

void TestExtraction::sankaku()
{
    QFETCH(QList<int>, flags);
    QFETCH(QList<int>, expected);
    State s;
    Load(s, kSummits);
    s.ExSankaku = kTrue;
    for (int f : flags)
        s.SanFlag[size_t(f)] = kTrue;
    ExtractData(s);
    QCOMPARE(Extracted(s), expected);
}

void TestExtraction::hyoko_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QList<int>>("expected");
    // If the value were cut to an integer, record 2 with 3000.5 would pass as 3000 too.
    QTest::newRow("exactly 3000, fraction kept") << 3000 << 3000 << QList<int>{1};
    QTest::newRow("inclusive bounds") << 800 << 2999 << QList<int>{3, 4, 5, 6};
    // Reversed bounds are not swapped; no value is both at least 3000 and at most 2000.
    QTest::newRow("low above high") << 3000 << 2000 << QList<int>{};
    QTest::newRow("3000.5 within 3000..3001") << 3000 << 3001 << QList<int>{1, 2};
}

void TestExtraction::hyoko()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QList<int>, expected);
    State s;
    Load(s, kSummits);
    s.ExHyoko = kTrue;
    s.HyokoL = int16_t(low);
    s.HyokoH = int16_t(high);
    ExtractData(s);
    QCOMPARE(Extracted(s), expected);
}

void TestExtraction::criteriaCombine()
{
    State s;
    Load(s, kSummits);
    s.ExMeizan = kTrue;
    s.MeizanLevel = 3;  // 0, 1, 2, 6
    s.ExSankaku = kTrue;
    s.SanFlag[0] = kTrue;  // code 10: 1
    s.SanFlag[1] = kTrue;  // code 11: 2
    s.SanFlag[5] = kTrue;  // other: 5, 6
    s.ExHyoko = kTrue;
    s.HyokoL = 2500;
    s.HyokoH = 3000;  // 1, 3, 6
    ExtractData(s);
    // A record must pass all three: {0, 1, 2, 6}, {1, 2, 5, 6} and {1, 3, 6} share only 1 and 6.
    // Record 2 fails on height alone, as 3000.5 is above 3000.
    QCOMPARE(Extracted(s), (QList<int>{1, 6}));
}

void TestExtraction::noCriteriaExtractsEverything()
{
    State s;
    Load(s, kSummits);
    s.ExSanmei = kTrue;  // consulted by no criterion
    s.Sanmei = QStringLiteral("富士*");
    s.SanFlag.fill(kFalse);
    // Above every record, so the result would be empty if the bounds were applied while ExHyoko is
    // off.
    s.HyokoL = 5000;
    s.ExMeizan = 1;  // only -1 switches a criterion on
    ExtractData(s);
    QCOMPARE(Extracted(s), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    // Extraction reads the switches without normalising or clearing them, so even the odd value 1
    // is still there.
    QCOMPARE(s.ExSanmei, kTrue);
    QCOMPARE(s.ExMeizan, int16_t(1));
}

void TestExtraction::noRecords()
{
    State s;
    Load(s, {});
    // A stale count that must be overwritten; it is set again before ExtractAll() because the
    // first call has already brought it to 0.
    s.ExtCount = 5;
    ExtractData(s);
    QCOMPARE(s.ExtCount, int16_t(0));
    s.ExtCount = 5;
    ExtractAll(s);
    QCOMPARE(s.ExtCount, int16_t(0));
}

void TestExtraction::extractAllRestores()
{
    State s;
    Load(s, kSummits);
    s.ExMeizan = kTrue;
    s.MeizanLevel = 2;
    s.ExSankaku = kTrue;
    s.SanFlag[3] = kTrue;
    s.ExHyoko = kTrue;
    s.HyokoL = 100;
    s.HyokoH = 200;
    s.ExSanmei = kTrue;
    s.Sanmei = QStringLiteral("岳");
    ExtractData(s);
    // The lowest record is 800, so bounds of 100 to 200 leave nothing. Starting from an empty
    // result shows that ExtractAll() really refills the list.
    QCOMPARE(s.ExtCount, int16_t(0));

    ExtractAll(s);
    QCOMPARE(Extracted(s), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(s.ExMeizan, kFalse);
    QCOMPARE(s.ExSankaku, kFalse);
    QCOMPARE(s.ExHyoko, kFalse);
    QCOMPARE(s.ExSanmei, kFalse);
    // Only the switches are cleared. The levels, flags, bounds and text stay, so turning a
    // criterion on again would use its former values.
    QCOMPARE(s.MeizanLevel, int16_t(2));
    QCOMPARE(s.SanFlag[3], kTrue);
    QCOMPARE(s.HyokoL, int16_t(100));
    QCOMPARE(s.HyokoH, int16_t(200));
    QCOMPARE(s.Sanmei, QStringLiteral("岳"));
}

QTEST_GUILESS_MAIN(TestExtraction)
#include "tst_extraction.moc"
