// Town and mountain overlays, the world-to-pixel mapping and DispMap.
#include "core/state.h"
#include "recording_platform.h"
#include "sheet_fixture.h"
#include "view/disp_map.h"
#include "view/map_canvas.h"
#include "view/overlays.h"
#include "view/sheet_table.h"
#include "view/sheets.h"

#include <QDate>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

namespace {

// The alpha byte matters: QImage::pixel returns it too, and pixelsOf compares the whole value.
constexpr QRgb Cyan = 0xff00ffff;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Blue = 0xff0000ff;
// The first-run view and its centre.
constexpr int32_t X0 = 9644400, Y0 = 165600, X1 = 9931680, Y1 = 153630;
// The midpoints of the edges above: (165600 + 153630) / 2 and (9644400 + 9931680) / 2.
constexpr int32_t CentreLat = 159615, CentreLon = 9788040;

using Pixels = std::set<std::pair<int, int>>;

// Matches the exact colour only, so blended pixels are not counted. The set is ordered by x and
// then y, which makes its first element a leftmost pixel.
Pixels pixelsOf(const QImage& image, QRgb colour)
{
    Pixels found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                found.insert({x, y});
    return found;
}

// Runs given as {row offset, first column offset, last column offset}.
Pixels runsAt(int px, int py, std::initializer_list<std::array<int, 3>> runs)
{
    // Nothing is clipped here. A test with a marker over the image's edge has to drop the outside
    // pixels itself before comparing.
    Pixels p;
    for (const auto& r : runs)
        for (int x = r[1]; x <= r[2]; ++x)
            p.insert({px + x, py + r[0]});
    return p;
}

// A flag seven pixels wide with its pole in column -3, 30 pixels in all. The offsets count from
// the town's own pixel, which is in the flag's lowest row.
const std::initializer_list<std::array<int, 3>> TownRuns = {{-3, -3, 3}, {-2, -3, 3}, {-1, -3, 3}, {0, -3, 2},
                                                            {1, -3, -3}, {2, -3, -3}, {3, -3, -3}};
// A triangle of 46 pixels with its apex four rows above the mountain's pixel and its base three
// rows below.
const std::initializer_list<std::array<int, 3>> MountainRuns = {{-4, 0, 0}, {-3, -1, 1}, {-2, -2, 2}, {-1, -2, 2},
                                                                {0, -3, 3}, {1, -3, 3},  {2, -4, 4},  {3, -4, 4}};

}  // namespace

class TestOverlays : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // The tests share these members, and init rebuilds them before every test function and every
    // data row, so no test depends on what another left.
    State s;
    RecordingPlatform platform;
    std::unique_ptr<MapCanvas> canvas;

    // The index picks the MtData slot, while the entry goes to the end of ExtIndex. The order of
    // calls therefore sets the drawing order, whatever the indexes are.
    void addMountain(int16_t index, int32_t lat, int32_t lon)
    {
        s.MtData[index].Lat = lat;
        s.MtData[index].Lon = lon;
        s.ExtIndex[s.ExtCount++] = index;
    }

private slots:
    // Runs once, before the first init. The sheets are only read afterwards, so all tests can
    // share the directory.
    void initTestCase() { QVERIFY(SheetFixture::writeSheets(dir.path() + "/")); }

    void init()
    {
        // Has to come first, since it wipes everything the calls below fill in.
        s = State{};
        platform.clear();
        canvas = std::make_unique<MapCanvas>();
        // The box is larger than the 399 x 399 image and is clipped to it. The cyan ground lets a
        // test count the pixels that drawing has left alone.
        canvas->fillBox(0, 0, 400, 400, Cyan);
        SetLayoutConstants(s);
        InitDefaults(s);
        s.MapDir = dir.path() + "/";
        s.View.setEx_Level(Magnification::X1);
    }

    void markerPixels_data()
    {
        QTest::addColumn<bool>("town");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        // Clipping is tested at two opposite corners. Of the flag at (0, 0) only columns 0 to 2 of
        // its lowest row remain, 3 pixels; of the triangle at (398, 399) only the upper left part,
        // 9 pixels.
        QTest::newRow("town") << true << 50 << 60;
        QTest::newRow("town at the corner") << true << 0 << 0;
        QTest::newRow("mountain") << false << 50 << 60;
        QTest::newRow("mountain at the far corner") << false << 398 << 399;
    }
    void markerPixels()
    {
        QFETCH(bool, town);
        QFETCH(int, px);
        QFETCH(int, py);
        if (town)
            DrawTownMarker(*canvas, px, py);
        else
            DrawMountainMarker(*canvas, px, py);
        Pixels want;
        for (auto p : runsAt(px, py, town ? TownRuns : MountainRuns))
            if (p.first >= 0 && p.second >= 0 && p.first < 399 && p.second < 399)
                want.insert(p);
        QCOMPARE(pixelsOf(canvas->image(), town ? Red : Blue), want);
        // Each pixel that is not part of the marker must still be cyan, so neither a blended edge
        // nor a stray pixel goes unnoticed.
        QCOMPARE(pixelsOf(canvas->image(), Cyan).size(), size_t(399 * 399) - want.size());
    }

    // The position within the rectangle is scaled to 399 pixels, and half a magnified sheet pixel
    // is added: 0 at level 1, 2 at 4 and 8 at 16. The centre is 199.5 + 2 = 201.5 at level 4, and
    // the far corner 399 + 2 = 401, which is off the image but not cut back.
    void worldToPixel_data()
    {
        QTest::addColumn<int>("exLevel");
        QTest::addColumn<int>("lat");
        QTest::addColumn<int>("lon");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        QTest::newRow("centre, 199.5 to 200") << 1 << CentreLat << CentreLon << 200 << 200;
        QTest::newRow("centre at 4, 201.5 to 202") << 4 << CentreLat << CentreLon << 202 << 202;
        QTest::newRow("centre at 16") << 16 << CentreLat << CentreLon << 208 << 208;
        QTest::newRow("north-west corner") << 1 << Y0 << X0 << 0 << 0;
        QTest::newRow("south-east corner at 4") << 4 << Y1 << X1 << 401 << 401;
    }
    void worldToPixel()
    {
        QFETCH(int, exLevel);
        QFETCH(int, lat);
        QFETCH(int, lon);
        s.View.setEx_Level(Magnification(exLevel));
        // No row expects -1, so an output left unwritten cannot pass.
        int16_t px = -1, py = -1;
        WorldToPixel(s, *canvas, X0, Y0, X1, Y1, lat, lon, px, py);
        QTEST(int(px), "px");
        QTEST(int(py), "py");
    }

    void townLevels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("exLevel");
        QTest::addColumn<bool>("shown");
        // The two arrays below run parallel to this one. At magnification 1 only level 1 shows; at
        // 4 everything below 3 does, 0 and -1 included; at 16 no level is held back.
        const int levels[] = {1, 2, 3, 7, 0, -1};
        const bool at1[] = {true, false, false, false, false, false};
        const bool at4[] = {true, true, false, false, true, true};
        for (int i = 0; i < 6; ++i) {
            QTest::addRow("level %d at 1", levels[i]) << levels[i] << 1 << at1[i];
            QTest::addRow("level %d at 4", levels[i]) << levels[i] << 4 << at4[i];
            QTest::addRow("level %d at 16", levels[i]) << levels[i] << 16 << true;
        }
    }
    void townLevels()
    {
        QFETCH(int, level);
        QFETCH(int, exLevel);
        QFETCH(bool, shown);
        s.View.setEx_Level(Magnification(exLevel));
        // The town sits at the centre of the view, so only its level can keep it from being drawn.
        s.TownData[0] = TownRecord{QStringLiteral("町"), CentreLat, CentreLon, int16_t(level)};
        s.TownCount = 1;
        DrawTown(s, *canvas, X0, Y0, X1, Y1);
        QCOMPARE(!pixelsOf(canvas->image(), Red).empty(), shown);
    }

    void townNameCentredAboveFlag()
    {
        const QString name = QStringLiteral("札幌市");
        s.TownData[0] = TownRecord{name, CentreLat, CentreLon, 1};
        s.TownCount = 1;
        DrawTown(s, *canvas, X0, Y0, X1, Y1);
        const QImage& image = canvas->image();
        const Pixels ink = pixelsOf(image, MapCanvas::Foreground);
        QVERIFY(!ink.empty());
        const int tw = canvas->textWidth(name), th = canvas->lineHeight();
        // The name's box ends at row 194, and the flag at row 200 starts at 197, which leaves two
        // free rows between them.
        const int left = 200 - tw / 2, top = 200 - th - 5;
        for (auto [x, y] : ink) {
            QVERIFY2(x >= left && x < left + tw + 1 && y >= top && y < top + th,
                     qPrintable(QString("ink at %1,%2").arg(x).arg(y)));
        }
        // Centred: the ink is about as far from the left end as from the right.
        const int inkLeft = ink.begin()->first;
        int inkRight = 0;
        for (auto p : ink)
            inkRight = std::max(inkRight, p.first);
        // The margins may differ by a few pixels, because glyphs need not fill their advance width
        // evenly and tw / 2 drops a half.
        QVERIFY(std::abs((inkLeft - left) - (left + tw - 1 - inkRight)) <= 3);
        QCOMPARE(pixelsOf(image, Red), runsAt(200, 200, TownRuns));
    }

    // All three towns have level 1, so position alone decides. The first is one unit too far north
    // and the second one unit too far east, while a town exactly on the edge counts as inside.
    void townsOutsideViewSkipped()
    {
        s.TownData[0] = TownRecord{QStringLiteral("外"), Y0 + 1, CentreLon, 1};
        s.TownData[1] = TownRecord{QStringLiteral("外"), CentreLat, X1 + 1, 1};
        s.TownData[2] = TownRecord{QStringLiteral("東"), CentreLat, X1, 1};  // on the edge: drawn at 399
        s.TownCount = 3;
        DrawTown(s, *canvas, X0, Y0, X1, Y1);
        Pixels want;
        // The flag covers columns 396 to 402, of which the image has only 396 to 398.
        for (auto p : runsAt(399, 200, TownRuns))
            if (p.first < 399)
                want.insert(p);
        QCOMPARE(pixelsOf(canvas->image(), Red), want);
    }

    void plotListInExtIndexOrder()
    {
        addMountain(7, CentreLat, CentreLon);
        addMountain(3, Y0 + 30, CentreLon);     // north of the view: skipped
        addMountain(9, Y1, X0);                 // south-west corner: row 399
        addMountain(12, CentreLat, CentreLon);  // same place, second entry
        // A stale count. DrawYama must start again from zero, or the new points would be added
        // behind old ones.
        s.PlotCount = 99;
        DrawYama(s, *canvas, X0, Y0, X1, Y1);
        QCOMPARE(s.PlotCount, 3);
        // Index is the slot in MtData, not the place in ExtIndex. The point at row 399 is listed
        // although it lies just below the image, and two mountains at one place give two entries.
        const PlotPoint want[] = {{7, 200, 200}, {9, 0, 399}, {12, 200, 200}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(s.PlotList[i].Index, want[i].Index);
            QCOMPARE(s.PlotList[i].X, want[i].X);
            QCOMPARE(s.PlotList[i].Y, want[i].Y);
        }
        QCOMPARE(pixelsOf(canvas->image(), Blue).count({200, 196}), size_t(1));  // apex

        // With nothing extracted the list must become empty, or picking would still find mountains
        // from the earlier drawing.
        s.ExtCount = 0;
        DrawYama(s, *canvas, X0, Y0, X1, Y1);
        QCOMPARE(s.PlotCount, 0);
    }

    void climbedMarkerStaysOnTopOfItsNeighbours()
    {
        addMountain(4, CentreLat, CentreLon);
        s.MtData[4].Sanmei = QStringLiteral("槍ヶ岳");
        // The entry carries the name and position of mountain 4. Mountain 5 gets none and keeps
        // the plain colour.
        s.Climbs.set(ClimbEntry{QStringLiteral("槍ヶ岳"), {}, CentreLat, CentreLon, QDate(2026, 8, 1), {}});
        addMountain(5, CentreLat + 30, CentreLon + 19 * 30);  // a later neighbour, two pixels up and right
        DrawYama(s, *canvas, X0, Y0, X1, Y1);

        QCOMPARE(s.PlotCount, 2);
        QCOMPARE(s.PlotList[0].Index, int16_t(4));  // picking keeps the extraction's order
        // Drawn in list order, the neighbour would cover part of this marker. Finding all 46
        // pixels shows that the climbed one was painted after it.
        QCOMPARE(pixelsOf(canvas->image(), kClimbedMarkerColour), runsAt(200, 200, MountainRuns));
    }

    // Setting 0 hides the mountains even at the largest magnification, 1 shows them from
    // magnification 4 on, and 2 shows them at 1 as well.
    void dispMapChoosesMountains_data()
    {
        QTest::addColumn<int>("disp");
        QTest::addColumn<int>("exLevel");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("disp 0 at 16") << 0 << 16 << false;
        QTest::newRow("disp 1 at 1") << 1 << 1 << false;
        QTest::newRow("disp 1 at 4") << 1 << 4 << true;
        QTest::newRow("disp 1 at 16") << 1 << 16 << true;
        QTest::newRow("disp 2 at 1") << 2 << 1 << true;
    }
    void dispMapChoosesMountains()
    {
        QFETCH(int, disp);
        QFETCH(int, exLevel);
        QFETCH(bool, drawn);
        s.View.setDisp(MountainDisplay(disp));
        s.View.setShukushaku({false, true, true});
        s.View.setEx_Level(Magnification(exLevel));
        // A view over sheet 1 whose size follows the magnification.
        const int32_t x1 = X0 + int32_t(399 * 720 / exLevel), y1 = Y0 - int32_t(399 * 30 / exLevel);
        // Town and mountain share the middle of the view, so both are inside it at each
        // magnification.
        const int32_t lat = (Y0 + y1) / 2, lon = (X0 + x1) / 2;
        InitMapTable(s);
        addMountain(0, lat, lon);
        s.TownData[0] = TownRecord{QStringLiteral("町"), lat, lon, 1};
        s.TownCount = 1;
        s.PlotCount = 42;  // what an earlier redraw left

        s.View.setRect({X0, Y0, x1, y1});
        DispMap(s, platform, *canvas);
        // 42 must survive when the mountains are switched off: DispMap then leaves the plot count
        // alone instead of clearing it.
        QCOMPARE(s.PlotCount, drawn ? 1 : 42);
        QCOMPARE(!pixelsOf(canvas->image(), Blue).empty(), drawn);
        QVERIFY(!pixelsOf(canvas->image(), Red).empty());  // the town, under the mountain
        QCOMPARE(platform.events, QStringList({"busy", "default"}));
        // One refresh for the whole redraw, not one for each layer.
        QCOMPARE(canvas->refreshCount(), 1);
        QVERIFY(platform.messages.empty());
    }

    // A sheet that cannot be read is reported, but the redraw still runs to its end: the busy
    // state is lifted after the message and the canvas is refreshed. Without this the program
    // would seem to hang.
    void dispMapGoesOnAfterMissingSheet()
    {
        QTemporaryDir empty;
        s.MapDir = empty.path() + "/";
        InitMapTable(s);
        s.View.setEx_Level(Magnification::X1);
        s.View.setRect({X0, Y0, X1, Y1});
        DispMap(s, platform, *canvas);
        QCOMPARE(platform.events, QStringList({"busy", "message", "default"}));
        // No town or mountain was added, so an untouched ground shows that nothing was drawn in
        // place of the sheet.
        QCOMPARE(pixelsOf(canvas->image(), Cyan).size(), size_t(399 * 399));
        QCOMPARE(canvas->refreshCount(), 1);
    }
};

QTEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
