// The sample data shipped in data/: the two CSV files read cleanly with the
// counts the generators in tools/ report, the famous-mountain lists are
// nearly complete, every summit and town on a sheet lies on land, and the
// nine sheets meet without a seam.
#include "core/extraction.h"
#include "core/mountain_reader.h"
#include "core/state.h"
#include "core/town_reader.h"
#include "recording_platform.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace {

const QString kDataDir = QStringLiteral(KUMORO_SOURCE_DIR "/data/");

// What tools/make_yamdat.py and tools/make_towns.py print.
constexpr int kMountains = 1060;
constexpr int kHyakumeizan = 100;
constexpr int kNihyakumeizan = 100;
constexpr int kSanbyakumeizan = 97;
constexpr int kTowns = 500;
constexpr std::array<int, 3> kTownsPerLevel = {47, 69, 384};

// tools/sheet_palette.py paints sea and lakes in this one colour.
constexpr QRgb kWater = qRgb(170, 206, 236);

struct SheetEdges {
    int x0, y0, x1, y1;  // west, north, east, south in world units
};

// The sheet table: whole degrees of longitude, multiples of 20' of latitude.
constexpr std::array<SheetEdges, 9> kSheets = {{
    {9986400, 165600, 10191600, 156000},
    {9507600, 165600, 9986400, 148800},
    {9439200, 148800, 9781200, 136800},
    {9439200, 136800, 9712800, 120000},
    {9234000, 136800, 9439200, 120000},
    {9028800, 132000, 9234000, 117600},
    {8755200, 127200, 9028800, 108000},
    {8823600, 108000, 8960400, 100800},
    {8618400, 100800, 8892000, 93600},
}};
constexpr int kUnitsPerPixelX = 720;
constexpr int kUnitsPerPixelY = 30;

std::vector<QImage> LoadSheets()
{
    std::vector<QImage> sheets;
    for (int n = 0; n < 9; ++n)
        sheets.emplace_back(kDataDir + QStringLiteral("map%1.bmp").arg(n, 2, 10, QLatin1Char('0')));
    return sheets;
}

// The colour under a world position, or nothing when no sheet holds it.
std::optional<QRgb> ColourAt(const std::vector<QImage>& sheets, int32_t lat, int32_t lon)
{
    for (size_t n = 0; n < kSheets.size(); ++n) {
        const SheetEdges& e = kSheets[n];
        if (lon >= e.x0 && lon < e.x1 && lat <= e.y0 && lat > e.y1)
            return sheets[n].pixel((lon - e.x0) / kUnitsPerPixelX, (e.y0 - lat) / kUnitsPerPixelY);
    }
    return std::nullopt;
}

// Pixels of one line of a sheet along a shared edge. `along` runs over the
// shared stretch in sheet-independent pixel steps; `depth` counts lines
// inward from the edge (0 is the line touching it).
using EdgeLine = std::function<QRgb(int along, int depth)>;

int Differences(const EdgeLine& a, int depthA, const EdgeLine& b, int depthB, int length)
{
    int count = 0;
    for (int i = 0; i < length; ++i)
        count += a(i, depthA) != b(i, depthB);
    return count;
}

}  // namespace

class TestSampleData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mountainsReadWithoutMessage();
    void famousListsNearlyComplete_data();
    void famousListsNearlyComplete();
    void famousListCodeOfSummit_data();
    void famousListCodeOfSummit();
    void townsReadWithoutMessage();
    void sheetsHaveTheirSizesAndOnePalette();
    void recordsLieOnLand();
    void sheetsMeetWithoutSeam();

private:
    State mountains_;
    State towns_;
    RecordingPlatform mountainPlatform_;
    RecordingPlatform townPlatform_;
    std::vector<QImage> sheets_;
};

void TestSampleData::initTestCase()
{
    mountains_.MtDataFile = kDataDir + QStringLiteral("Yamdat.csv");
    mountainPlatform_.show(ReadMtData(mountains_).report);
    towns_.TownDataFile = kDataDir + QStringLiteral("Town.csv");
    townPlatform_.show(ReadTownData(towns_).report);
    sheets_ = LoadSheets();
}

void TestSampleData::mountainsReadWithoutMessage()
{
    QVERIFY(mountainPlatform_.messages.empty());
    QVERIFY(mountainPlatform_.fatals.empty());
    QCOMPARE(mountains_.MtCount, kMountains);
    QCOMPARE(mountains_.ExtCount, kMountains);

    std::array<int, 4> perList{};
    for (int i = 0; i < mountains_.MtCount; ++i) {
        const MtRecord& m = mountains_.MtData[i];
        QVERIFY2(!m.Sanmei.isEmpty() && !m.Yomi.isEmpty(), qPrintable(QString::number(i)));
        QVERIFY2(m.Hyoko > 0 && m.Hyoko < 3800, qPrintable(m.Sanmei));
        QVERIFY2(!m.Ken1.isEmpty() && !m.Ken2.isEmpty() && !m.Ken3.isEmpty(), qPrintable(m.Sanmei));
        QVERIFY2(!m.Guide.isEmpty(), qPrintable(m.Sanmei));
        if (m.Meizan >= 1 && m.Meizan <= 3)
            ++perList[m.Meizan];
    }
    QCOMPARE(perList[1], kHyakumeizan);
    QCOMPARE(perList[2], kNihyakumeizan);
    QCOMPARE(perList[3], kSanbyakumeizan);

    // Spot checks against the source list: the highest summit, and the
    // first record of the file exactly as the reader stores it.
    const auto fuji = std::find_if(mountains_.MtData.begin(), mountains_.MtData.begin() + kMountains,
                                   [](const MtRecord& m) { return m.Sanmei == QStringLiteral("富士山<剣ヶ峯>"); });
    QVERIFY(fuji != mountains_.MtData.begin() + kMountains);
    QCOMPARE(fuji->Hyoko, 3776.0f);
    QCOMPARE(fuji->Meizan, int16_t(1));
    QCOMPARE(fuji->Ken2, QStringLiteral("静岡県"));
    const MtRecord& first = mountains_.MtData[0];
    QCOMPARE(first.Sanmei, QStringLiteral("知床岳"));
    QCOMPARE(first.Lat, 44 * 3600 + 14 * 60 + 9);
    QCOMPARE(first.Lon, (145 * 3600 + 16 * 60 + 26) * 19);
}

// Each list holds only the members the lists above it lack, and the
// extraction takes a list with those above it: 200名山 gives the first two
// lists together. The floors are what a user of the sample may count on;
// the exact figures are checked above.
void TestSampleData::famousListsNearlyComplete_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("members");
    QTest::addColumn<int>("atLeast");
    QTest::addColumn<int>("extracted");
    QTest::newRow("100名山") << 1 << 100 << 100 << kHyakumeizan;
    QTest::newRow("200名山") << 2 << 100 << 95 << kHyakumeizan + kNihyakumeizan;
    QTest::newRow("300名山") << 3 << 101 << 85 << kHyakumeizan + kNihyakumeizan + kSanbyakumeizan;
}

void TestSampleData::famousListsNearlyComplete()
{
    QFETCH(int, level);
    QFETCH(int, members);
    QFETCH(int, atLeast);
    QFETCH(int, extracted);

    const int marked =
        static_cast<int>(std::count_if(mountains_.MtData.begin(), mountains_.MtData.begin() + mountains_.MtCount,
                                       [level](const MtRecord& m) { return m.Meizan == level; }));
    QVERIFY2(marked >= atLeast && marked <= members,
             qPrintable(QStringLiteral("%1 of %2 marked").arg(marked).arg(members)));

    State s = mountains_;
    s.ExMeizan = -1;
    s.MeizanLevel = int16_t(level);
    ExtractData(s);
    QCOMPARE(s.ExtCount, extracted);
}

// Members whose names differ from the summit's in the usual ways.
void TestSampleData::famousListCodeOfSummit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("code");
    QTest::newRow("massif to its peak") << "大雪山<旭岳>" << 2291 << 1;
    QTest::newRow("popular name in the notes") << "駒ヶ岳" << 2133 << 1;  // 会津駒ヶ岳
    QTest::newRow("ツ for ッ") << "三ッ峠山" << 1785 << 2;
    QTest::newRow("岳 for 山") << "御在所山" << 1212 << 2;
    QTest::newRow("old form of a kanji") << "杁差岳" << 1636 << 2;           // 朳差岳
    QTest::newRow("island named after its volcano") << "御岳" << 1117 << 2;  // 桜島
    QTest::newRow("decided by hand") << "五葉山" << 1351 << 3;               // 日の出岩
    QTest::newRow("namesake of a member") << "朝日岳" << 2579 << 0;
}

void TestSampleData::famousListCodeOfSummit()
{
    QFETCH(QString, name);
    QFETCH(int, height);
    QFETCH(int, code);

    const auto end = mountains_.MtData.begin() + mountains_.MtCount;
    const auto it = std::find_if(mountains_.MtData.begin(), end,
                                 [&](const MtRecord& m) { return m.Sanmei == name && int(m.Hyoko) == height; });
    QVERIFY(it != end);
    QCOMPARE(int(it->Meizan), code);
}

void TestSampleData::townsReadWithoutMessage()
{
    QVERIFY(townPlatform_.messages.empty());
    QVERIFY(townPlatform_.fatals.empty());
    QCOMPARE(towns_.TownCount, kTowns);
    std::array<int, 3> perLevel{};
    for (int i = 0; i < towns_.TownCount; ++i) {
        const TownRecord& t = towns_.TownData[i];
        QVERIFY2(t.Level >= 1 && t.Level <= 3, qPrintable(t.Name));
        ++perLevel[t.Level - 1];
    }
    QCOMPARE(perLevel, kTownsPerLevel);
}

void TestSampleData::sheetsHaveTheirSizesAndOnePalette()
{
    const QList<QRgb> palette = sheets_[0].colorTable();
    QVERIFY(palette.contains(kWater));
    for (size_t n = 0; n < kSheets.size(); ++n) {
        // 8 bits per pixel, uncompressed, behind the 40-byte info header:
        // QImage would read a 4-bit or compressed file just as well.
        QFile file(kDataDir + QStringLiteral("map%1.bmp").arg(n, 2, 10, QLatin1Char('0')));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(54);
        QCOMPARE(header.left(2), QByteArray("BM"));
        QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 14), 40u);
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 28), quint16(8));
        QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 30), 0u);

        const QImage& sheet = sheets_[n];
        const SheetEdges& e = kSheets[n];
        QVERIFY2(!sheet.isNull(), qPrintable(QString::number(n)));
        QCOMPARE(sheet.format(), QImage::Format_Indexed8);
        QCOMPARE(sheet.width(), (e.x1 - e.x0) / kUnitsPerPixelX);
        QCOMPARE(sheet.height(), (e.y0 - e.y1) / kUnitsPerPixelY);
        QCOMPARE(sheet.colorTable(), palette);
    }
}

void TestSampleData::recordsLieOnLand()
{
    int onSheets = 0;
    for (int i = 0; i < mountains_.MtCount; ++i) {
        const MtRecord& m = mountains_.MtData[i];
        if (const auto colour = ColourAt(sheets_, m.Lat, m.Lon)) {
            ++onSheets;
            QVERIFY2(*colour != kWater, qPrintable(m.Sanmei));
        }
    }
    // Nearly all summits lie on a sheet: the rest are on far islands.
    QVERIFY(onSheets > kMountains - 20);

    for (int i = 0; i < towns_.TownCount; ++i) {
        const TownRecord& t = towns_.TownData[i];
        const auto colour = ColourAt(sheets_, t.Lat, t.Lon);
        QVERIFY2(colour.has_value(), qPrintable(t.Name));
        QVERIFY2(*colour != kWater, qPrintable(t.Name));
    }
}

// Sheets are cut from one drawing of the whole map, so the lines of pixels
// on either side of a shared edge differ no more than two neighbouring lines
// inside one sheet do (with half again as much slack). A sheet drawn for
// the wrong area, or shifted by a few pixels, fails this.
void TestSampleData::sheetsMeetWithoutSeam()
{
    int edges = 0;
    for (size_t a = 0; a < kSheets.size(); ++a) {
        for (size_t b = 0; b < kSheets.size(); ++b) {
            const SheetEdges& A = kSheets[a];
            const SheetEdges& B = kSheets[b];
            const QImage& imgA = sheets_[a];
            const QImage& imgB = sheets_[b];
            EdgeLine lineA, lineB;
            int length = 0;
            if (A.x1 == B.x0 && std::min(A.y0, B.y0) > std::max(A.y1, B.y1)) {  // A west of B
                const int north = std::min(A.y0, B.y0);
                length = (north - std::max(A.y1, B.y1)) / kUnitsPerPixelY;
                const int rowA = (A.y0 - north) / kUnitsPerPixelY;
                const int rowB = (B.y0 - north) / kUnitsPerPixelY;
                lineA = [&, rowA](int i, int d) { return imgA.pixel(imgA.width() - 1 - d, rowA + i); };
                lineB = [&, rowB](int i, int d) { return imgB.pixel(d, rowB + i); };
            } else if (A.y1 == B.y0 && std::min(A.x1, B.x1) > std::max(A.x0, B.x0)) {  // A north of B
                const int west = std::max(A.x0, B.x0);
                length = (std::min(A.x1, B.x1) - west) / kUnitsPerPixelX;
                const int colA = (west - A.x0) / kUnitsPerPixelX;
                const int colB = (west - B.x0) / kUnitsPerPixelX;
                lineA = [&, colA](int i, int d) { return imgA.pixel(colA + i, imgA.height() - 1 - d); };
                lineB = [&, colB](int i, int d) { return imgB.pixel(colB + i, d); };
            } else {
                continue;
            }
            ++edges;
            const int across = Differences(lineA, 0, lineB, 0, length);
            const int within =
                std::max(Differences(lineA, 0, lineA, 1, length), Differences(lineB, 0, lineB, 1, length));
            QVERIFY2(2 * across <= 3 * within + 4,
                     qPrintable(QStringLiteral("sheets %1 and %2: %3 pixels differ across the edge, %4 within")
                                    .arg(a)
                                    .arg(b)
                                    .arg(across)
                                    .arg(within)));
        }
    }
    // 0|1, 1/2, 2/3, 3|4, 4|5, 5|6, 6/7, 7/8; sheets 2 and 4 share only a corner.
    QCOMPARE(edges, 8);
}

QTEST_GUILESS_MAIN(TestSampleData)
#include "tst_sample_data.moc"
