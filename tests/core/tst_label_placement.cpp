// Placing the summits' names and choosing the scale bar's length.
#include "core/label_placement.h"
#include "core/scale_bar.h"

#include <QRandomGenerator>
#include <QTest>

Q_DECLARE_METATYPE(LabelRequest)

namespace {

LabelRequest summit(int index, int px, int py, float elevation, int width = 40, int height = 12)
{
    return LabelRequest{index, px, py, elevation, false, width, height};
}

// The place (0 right, 1 left, 2 above, 3 below) each request got, -1 when
// its name was left out.
QList<int> placesOf(const QList<LabelRequest>& requests, const std::vector<PlacedLabel>& placed)
{
    QList<int> places(requests.size(), -1);
    for (const PlacedLabel& p : placed)
        for (int place = 0; place < 4; ++place)
            if (LabelBoxAt(place, requests[p.index]) == p.box)
                places[p.index] = place;
    return places;
}

}  // namespace

class TestLabelPlacement : public QObject {
    Q_OBJECT
private slots:
    void places_data();
    void places();
    void boxesKeepClearOfTheTriangle();
    void climbedFlagTravelsWithTheName();
    void crowdNeverOverlaps();
    void metresPerXUnit_data();
    void metresPerXUnit();
    void scaleBar_data();
    void scaleBar();
    void scaleBarOfAnEmptyView();
};

void TestLabelPlacement::places_data()
{
    QTest::addColumn<QList<LabelRequest>>("requests");
    QTest::addColumn<QList<QRect>>("obstacles");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QList<int>>("expected");

    const QSize view(200, 100);
    QTest::newRow("alone: right") << QList{summit(0, 50, 50, 1000)} << QList<QRect>{} << view << QList{0};
    QTest::newRow("east edge: left") << QList{summit(0, 195, 50, 1000)} << QList<QRect>{} << view << QList{1};
    QTest::newRow("east and west edge: above")
        << QList{summit(0, 30, 50, 1000, 50)} << QList<QRect>{} << QSize(60, 100) << QList{2};
    QTest::newRow("at the top of a narrow view: below")
        << QList{summit(0, 30, 4, 1000, 50)} << QList<QRect>{} << QSize(60, 100) << QList{3};
    QTest::newRow("north-west corner: left out") << QList{summit(0, 3, 3, 1000)} << QList<QRect>{} << view << QList{-1};
    QTest::newRow("last pixel column is inside")
        << QList{summit(0, 100, 50, 1000, 94)} << QList<QRect>{} << view << QList{0};
    QTest::newRow("one column more: left") << QList{summit(0, 100, 50, 1000, 95)} << QList<QRect>{} << view << QList{1};
    // Two summits 5 px apart where only one name fits: the higher one wins,
    // whichever comes first in the list.
    QTest::newRow("5 px apart, second higher") << QList{summit(0, 25, 20, 1000, 50), summit(1, 30, 20, 2000, 50)}
                                               << QList<QRect>{} << QSize(60, 30) << QList{-1, 2};
    QTest::newRow("5 px apart, first higher") << QList{summit(0, 25, 20, 2000, 50), summit(1, 30, 20, 1000, 50)}
                                              << QList<QRect>{} << QSize(60, 30) << QList{2, -1};
    QTest::newRow("equal heights: the first in the list")
        << QList{summit(0, 25, 20, 1500, 50), summit(1, 30, 20, 1500, 50)} << QList<QRect>{} << QSize(60, 30)
        << QList{2, -1};
    QTest::newRow("town name on the right: left")
        << QList{summit(0, 100, 50, 1000)} << QList{QRect(140, 40, 30, 12)} << view << QList{1};
    QTest::newRow("town names right and left: above")
        << QList{summit(0, 100, 50, 1000)} << QList{QRect(140, 40, 30, 12), QRect(40, 55, 30, 12)} << view << QList{2};
    QTest::newRow("town names all round: left out")
        << QList{summit(0, 100, 50, 1000)}
        << QList{QRect(140, 40, 30, 12), QRect(40, 55, 30, 12), QRect(90, 30, 5, 5), QRect(119, 60, 5, 5)} << view
        << QList{-1};
    QTest::newRow("a lower neighbour's triangle on the right")
        << QList{summit(0, 100, 50, 2000), summit(1, 110, 50, 1000)} << QList<QRect>{} << view << QList{1, 0};
    QTest::newRow("a name that cannot be measured")
        << QList{summit(0, 100, 50, 1000, 0, 12)} << QList<QRect>{} << view << QList{-1};
}

void TestLabelPlacement::places()
{
    QFETCH(QList<LabelRequest>, requests);
    QFETCH(QList<QRect>, obstacles);
    QFETCH(QSize, view);
    QFETCH(QList<int>, expected);
    QCOMPARE(placesOf(requests, PlaceLabels(requests, obstacles, view)), expected);
}

void TestLabelPlacement::boxesKeepClearOfTheTriangle()
{
    // One pixel of air between the triangle (px - 4 .. px + 4, py - 4 ..
    // py + 3) and each of the four places.
    const LabelRequest r = summit(0, 100, 50, 1000, 41, 13);
    QCOMPARE(LabelBoxAt(0, r), QRect(106, 44, 41, 13));
    QCOMPARE(LabelBoxAt(1, r).right(), 94);
    QCOMPARE(LabelBoxAt(2, r).bottom(), 44);
    QCOMPARE(LabelBoxAt(2, r).left(), 80);
    QCOMPARE(LabelBoxAt(3, r).top(), 55);
    QCOMPARE(TriangleBox(100, 50), QRect(QPoint(96, 46), QPoint(104, 53)));
}

void TestLabelPlacement::climbedFlagTravelsWithTheName()
{
    const QList<LabelRequest> requests{{7, 50, 50, 1000, true, 40, 12}, {9, 50, 80, 900, false, 40, 12}};
    const std::vector<PlacedLabel> placed = PlaceLabels(requests, {}, QSize(200, 100));
    QCOMPARE(placed.size(), size_t(2));
    QCOMPARE(placed[0].index, 7);
    QVERIFY(placed[0].climbed);
    QCOMPARE(placed[1].index, 9);
    QVERIFY(!placed[1].climbed);
}

void TestLabelPlacement::crowdNeverOverlaps()
{
    // 2000 summits in a full-screen view: every placed name lies in the view
    // and touches no other name, no town box and no triangle.
    QRandomGenerator random(25);
    const QSize view(1920, 1080);
    QList<LabelRequest> requests;
    for (int i = 0; i < 2000; ++i)
        requests.append(summit(i, random.bounded(-10, 1930), random.bounded(-10, 1090), float(random.bounded(3776)),
                               random.bounded(20, 120), 20));
    QList<QRect> towns;
    for (int i = 0; i < 100; ++i)
        towns.append(QRect(random.bounded(1900), random.bounded(1060), random.bounded(20, 80), 20));
    const std::vector<PlacedLabel> placed = PlaceLabels(requests, towns, view);
    QVERIFY(placed.size() > 300);
    for (size_t i = 0; i < placed.size(); ++i) {
        const QRect& box = placed[i].box;
        QVERIFY(QRect(QPoint(0, 0), view).contains(box));
        for (size_t j = i + 1; j < placed.size(); ++j)
            QVERIFY(!box.intersects(placed[j].box));
        for (const QRect& town : towns)
            QVERIFY(!box.intersects(town));
        for (const LabelRequest& r : requests)
            QVERIFY(!box.intersects(TriangleBox(r.px, r.py)));
    }
    // Placed in falling height.
    for (int i = 1; i < int(placed.size()); ++i)
        QVERIFY(requests[placed[i - 1].index].elevation >= requests[placed[i].index].elevation);
}

void TestLabelPlacement::metresPerXUnit_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<double>("metresPerDegree");  // of longitude, GRS80 tables
    QTest::newRow("24 N") << 24 << 101751.8;
    QTest::newRow("35 N") << 35 << 91288.2;
    QTest::newRow("45 N") << 45 << 78846.8;
}

void TestLabelPlacement::metresPerXUnit()
{
    QFETCH(int, degrees);
    QFETCH(double, metresPerDegree);
    // A degree of longitude is 3600 x 19 x-units.
    QVERIFY(qAbs(MetresPerXUnit(degrees * 3600.0) * 68400 - metresPerDegree) < 0.5);
}

void TestLabelPlacement::scaleBar_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<double>("xUnitsPerPixel");
    QTest::addColumn<int>("maxPixels");
    QTest::addColumn<int>("km");
    QTest::addColumn<int>("pixels");
    // Pixels = km / (x-units per pixel x metres per degree / 68400).
    // At 1 a pixel is 720 x-units: 973.9 m at 24 N, 960.9 m at 35 N, 830.0 m at 45 N.
    QTest::newRow("x1 24 N") << 24 << 720.0 << 99 << 100 << 93;  // 93.4 px
    QTest::newRow("x1 35 N") << 35 << 720.0 << 99 << 50 << 52;   // 100 km: 104.1 px
    QTest::newRow("x1 45 N") << 45 << 720.0 << 99 << 50 << 60;   // 100 km: 120.5 px
    QTest::newRow("x4 35 N") << 35 << 180.0 << 99 << 20 << 83;   // 50 km: 208.1 px
    QTest::newRow("x16 24 N") << 24 << 45.0 << 99 << 5 << 75;    // 10 km: 149.4 px
    QTest::newRow("x16 45 N") << 45 << 45.0 << 99 << 5 << 96;    // 5 km: 96.4 px
    QTest::newRow("x16 45 N, wider view") << 45 << 45.0 << 480 << 20 << 386;
    QTest::newRow("nothing fits: 1 km") << 35 << 720.0 << 0 << 1 << 1;
}

void TestLabelPlacement::scaleBar()
{
    QFETCH(int, degrees);
    QFETCH(double, xUnitsPerPixel);
    QFETCH(int, maxPixels);
    QFETCH(int, km);
    QFETCH(int, pixels);
    const ScaleBarLength bar = ChooseScaleBar(xUnitsPerPixel, degrees * 3600.0, maxPixels);
    QCOMPARE(bar.km, km);
    QCOMPARE(bar.pixels, pixels);
}

void TestLabelPlacement::scaleBarOfAnEmptyView()
{
    QCOMPARE(ChooseScaleBar(0, 35 * 3600.0, 99).km, 0);
    QCOMPARE(ChooseScaleBar(720, 90 * 3600.0 + 1, 99).km, 0);
}

QTEST_GUILESS_MAIN(TestLabelPlacement)
#include "tst_label_placement.moc"
