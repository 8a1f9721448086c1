// Scrolling and zoom arithmetic, and the zoom frame drawn into the view.
#include "core/state.h"
#include "core/units.h"
#include "view/map_canvas.h"
#include "view/navigation.h"

#include <QtTest>

namespace {

// The current row's value of a data column.
template <class T>
T col(const char* name)
{
    // Reads the row's cell in place, where QFETCH would declare a local of the column's name. T
    // must be the type given to addColumn, because qData checks the type id against the column.
    return *static_cast<T*>(QTest::qData(name, qMetaTypeId<T>()));
}

// Builds the state that every test in this class starts from. The level also sets the view's size,
// so the rectangle and magnification agree: a sheet pixel is 720 x 30 units, and level 4 shows a
// quarter of that per view pixel.
State firstRunState(int16_t level = 1)
{
    State s;
    SetLayoutConstants(s);
    InitDefaults(s);
    s.View.setEx_Level(Magnification(level));
    // Written after InitDefaults, so this is the rectangle the tests see. At level 1 it ends at
    // 9644400 + 287280 = 9931680 and 165600 - 11970 = 153630. At level 4 the south edge is
    // 162607.5, rounded to the even 162608.
    s.View.setRect(
        {9644400, 165600, RoundEven32(9644400 + 399.0 * 720 / level), RoundEven32(165600 - 399.0 * 30 / level)});
    return s;
}

// A canvas whose every pixel differs from its neighbours and from the frame.
void fillPattern(MapCanvas& canvas)
{
    QImage& img = canvas.image();
    // Red and green hold the low eight bits of x and y, and blue holds bit 8 of both, so no colour
    // repeats on an image under 512 pixels a side. Pixel (300, 10) becomes (44, 10, 0x42). A block
    // put back even one pixel off therefore shows up.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x & 255, y & 255, 0x40 | ((x >> 8) << 1) | (y >> 8)));
}

}  // namespace

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: it runs pix2pos_data once to build the table, then pix2pos
    // once per row. Renaming one without the other would break the pairing.
    void pix2pos_data();
    void pix2pos();
    void frameSpansAQuarterOfTheView();
    void clampWaku_data();
    void clampWaku();
    void moveWakuDrawsTwoOutlinesInsideTheBlock_data();
    void moveWakuDrawsTwoOutlinesInsideTheBlock();
    void moveWakuRestoresExactPixels();
    void eraseWithoutFrameChangesNothing();
    void zoomOutRect_data();
    void zoomOutRect();
    void scrollRect_data();
    void scrollRect();
    void zoomLevels();
};

void TestNavigation::pix2pos_data()
{
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // First-run view at magnification 1: 287280 x 11970 units over 400 px.
    QTest::newRow("top-left") << 0 << 0 << 9644400 << 165600;
    QTest::newRow("100,100") << 100 << 100 << 9716220 << 162608;  // 162607.5 -> even
    // One pixel is 287280 / 400 = 718.2 units across and 11970 / 400 = 29.925 down, so 299 pixels
    // give 214741.8 and 8947.575 units.
    QTest::newRow("299,299") << 299 << 299 << 9859142 << 156652;  // 9859141.8, 156652.425
    // The divisor is 400, so pixel 400 and not 399 falls exactly on the view's far corner.
    QTest::newRow("nominal corner") << 400 << 400 << 9931680 << 153630;
}

void TestNavigation::pix2pos()
{
    QFETCH(int, px);
    QFETCH(int, py);
    const State s = firstRunState();
    int32_t x = 0, y = 0;
    Pix2Pos(s, int16_t(px), int16_t(py), x, y);
    QCOMPARE(x, col<int>("x"));
    QCOMPARE(y, col<int>("y"));
}

// Pixels 150 to 250 are the 100-pixel width of the zoom frame, a quarter of the 400 that Pix2Pos
// divides by. At level 4 that is 71820 / 4 = 17955 units.
void TestNavigation::frameSpansAQuarterOfTheView()
{
    for (int16_t level : {int16_t(1), int16_t(4)}) {
        State s = firstRunState(level);
        int32_t x0, y0, x1, y1;
        Pix2Pos(s, 150, 150, x0, y0);
        Pix2Pos(s, 250, 250, x1, y1);
        QVERIFY(qAbs((x1 - x0) - (s.View.DispX1() - s.View.DispX0()) / 4.0) <= 1.0);  // each end rounded
        // Latitude falls as the pixel row grows, so the operands are swapped compared with the
        // longitude line.
        QVERIFY(qAbs((y0 - y1) - (s.View.DispY0() - s.View.DispY1()) / 4.0) <= 1.0);
    }
}

// The input is the wanted centre of the frame and the output its top-left corner: subtract 50,
// round half to even, then hold the result in 0..299. A centre of 398 gives 348, which is cut to
// 299; 51.5 gives 1.5, which rounds to 2.
void TestNavigation::clampWaku_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("wx");
    QTest::addColumn<int>("wy");
    QTest::newRow("centred") << 200.f << 200.f << 150 << 150;
    QTest::newRow("bottom-left edge") << 10.f << 390.f << 0 << 299;
    QTest::newRow("top-right corner") << 398.f << 0.f << 299 << 0;
    QTest::newRow("last centred") << 349.f << 349.f << 299 << 299;
    QTest::newRow("first pushed back") << 350.f << 350.f << 299 << 299;
    QTest::newRow("half pixels to even") << 50.5f << 51.5f << 0 << 2;
    QTest::newRow("outside the view") << -20.f << 900.f << 0 << 299;
}

void TestNavigation::clampWaku()
{
    QFETCH(float, x);
    QFETCH(float, y);
    const State s = firstRunState();
    // No row expects a negative corner, so an output that ClampWaku failed to write would be
    // noticed.
    int16_t wx = -5, wy = -5;
    ClampWaku(s, x, y, wx, wy);
    QCOMPARE(int(wx), col<int>("wx"));
    QCOMPARE(int(wy), col<int>("wy"));
}

void TestNavigation::moveWakuDrawsTwoOutlinesInsideTheBlock_data()
{
    QTest::addColumn<int>("wx");
    QTest::addColumn<int>("wy");
    QTest::newRow("top-left") << 0 << 0;
    QTest::newRow("middle") << 123 << 45;
    QTest::newRow("bottom-right") << 299 << 299;
}

void TestNavigation::moveWakuDrawsTwoOutlinesInsideTheBlock()
{
    QFETCH(int, wx);
    QFETCH(int, wy);
    const State s = firstRunState();
    MapCanvas canvas;
    fillPattern(canvas);
    // A deep copy, so drawing into the canvas later cannot change the reference.
    const QImage before = canvas.image().copy();
    // A position of -1, -1 means no frame is on screen, so this first MoveWaku has nothing to put
    // back before it saves and draws.
    int16_t wakuX = -1, wakuY = -1;
    MoveWaku(s, canvas, wakuX, wakuY, int16_t(wx), int16_t(wy));
    QCOMPARE(int(wakuX), wx);
    QCOMPARE(int(wakuY), wy);

    // The saved block holds the pixels from before the frame.
    QCOMPARE(canvas.exWaku().copy(0, 0, 100, 100), before.copy(wx, wy, 100, 100));

    const QImage& img = canvas.image();
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const int dx = x - wx, dy = y - wy;
            auto onRing = [&](int inset) {
                // Without this bound the four edge tests below would match whole rows and columns
                // across the image instead of the sides of a square.
                const bool inside = dx >= inset && dx <= 100 - inset && dy >= inset && dy <= 100 - inset;
                return inside && (dx == inset || dx == 100 - inset || dy == inset || dy == 100 - inset);
            };
            // With the corner at column 123 the outer outline has its sides at 124 and 222, the
            // inner one at 125 and 221. Offsets 0 and 100 stay untouched. At the largest corner,
            // 299, the outer side lands on 398, the last image column.
            const bool red = onRing(1) || onRing(2);
            if (red)
                QCOMPARE(img.pixel(x, y), QRgb(kWakuColour));
            else if (img.pixel(x, y) != before.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed").arg(x).arg(y)));
        }
    }
}

// Each move has to put the old block back before it saves the new one. In the other order the
// overlap would be saved with red lines in it, and the final erase would paint them into the map.
void TestNavigation::moveWakuRestoresExactPixels()
{
    const State s = firstRunState();
    MapCanvas canvas;
    fillPattern(canvas);
    const QImage before = canvas.image().copy();
    int16_t wakuX = -1, wakuY = -1;
    MoveWaku(s, canvas, wakuX, wakuY, 10, 20);
    MoveWaku(s, canvas, wakuX, wakuY, 60, 70);  // overlaps the first frame
    MoveWaku(s, canvas, wakuX, wakuY, 299, 0);
    EraseWaku(s, canvas, wakuX, wakuY);
    // Erasing also resets the position, which is how later calls know that no saved block is
    // waiting.
    QCOMPARE(int(wakuX), -1);
    QCOMPARE(int(wakuY), -1);
    QCOMPARE(canvas.image(), before);
}

// Whether there is anything to restore is decided by the position alone, since the saved block
// always holds some pixels.
void TestNavigation::eraseWithoutFrameChangesNothing()
{
    const State s = firstRunState();
    MapCanvas canvas;
    fillPattern(canvas);
    const QImage before = canvas.image().copy();
    canvas.exWaku().fill(Qt::green);  // a stale block must not come back
    int16_t wakuX = -1, wakuY = -1;
    EraseWaku(s, canvas, wakuX, wakuY);
    QCOMPARE(canvas.image(), before);
}

void TestNavigation::zoomOutRect_data()
{
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("y0");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("nx0");
    QTest::addColumn<int>("ny0");
    QTest::addColumn<int>("nx1");
    QTest::addColumn<int>("ny1");
    // A level-4 view (71820 x 2992) in the middle of the world keeps its centre.
    QTest::newRow("centred") << 9500000 << 140000 << 9571820 << 137008 << 9392270 << 144488 << 9679550 << 132520;
    // Odd height: 3 x 2993 / 2 = 4489.5 rounds to the even 4490.
    QTest::newRow("half units to even") << 9500000 << 140000 << 9571820 << 137007 << 9392270 << 144490 << 9679550
                                        << 132518;
    // Growing about the centre would give x0 = 8510670 and y1 = 89112, both outside the world. The
    // rectangle is shifted back inside at full size, not cut.
    QTest::newRow("west and south bounds")
        << 8618400 << 96592 << 8690220 << 93600 << 8618400 << 105568 << 8905680 << 93600;
    // At the east edge the rectangle ends at WorldX1 and starts 4 w west of it.
    QTest::newRow("east edge") << 10119780 << 140000 << 10191600 << 137008 << 9904320 << 144488 << 10191600 << 132520;
    QTest::newRow("north edge") << 9500000 << 165600 << 9571820 << 162608 << 9392270 << 165600 << 9679550 << 153632;
    // A rectangle wider than a quarter of the world: east wins over west.
    QTest::newRow("east wins") << 8618400 << 140000 << 9018400 << 137008 << 8591600 << 144488 << 10191600 << 132520;
}

void TestNavigation::zoomOutRect()
{
    const State s = firstRunState();
    // ZoomOutRect takes the old rectangle and returns the new one through the same four variables,
    // so they are loaded afresh for each row.
    int32_t x0 = col<int>("x0"), y0 = col<int>("y0"), x1 = col<int>("x1"), y1 = col<int>("y1");
    ZoomOutRect(s, x0, y0, x1, y1);
    QCOMPARE(x0, col<int>("nx0"));
    QCOMPARE(y0, col<int>("ny0"));
    QCOMPARE(x1, col<int>("nx1"));
    QCOMPARE(y1, col<int>("ny1"));
}

// A scroll step is 60 units. Across, a sheet pixel is 720 units or 12 steps, so values are cut
// down to a multiple of 12. Down, a step is exactly two sheet pixels of 30 units, so no snapping
// is needed.
void TestNavigation::scrollRect_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("hValue");
    QTest::addColumn<int>("vValue");
    QTest::addColumn<int>("snappedValue");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y0");
    QTest::addColumn<int>("y1");
    QTest::newRow("1, first run") << 1 << 17100 << 0 << 17100 << 9644400 << 9931680 << 165600 << 153630;
    QTest::newRow("1, largest values") << 1 << 21408 << 1000 << 21408 << 9902880 << 10190160 << 105600 << 93630;
    // 18 steps are 1.5 sheet pixels: snapped back to 12.
    QTest::newRow("4, arrow snapped") << 4 << 17118 << 1150 << 17112 << 9645120 << 9716940 << 96600 << 93608;
    QTest::newRow("16, arrow snapped") << 16 << 17140 << 1187 << 17136 << 9646560 << 9664515 << 94380 << 93632;
    // 25919 is cut to 12 x 2159 = 25908, which puts x0 at 8618400 + 25908 x 60 = 10172880 and
    // leaves x1 short of the world's east edge.
    QTest::newRow("16, largest values") << 16 << 25919 << 1187 << 25908 << 10172880 << 10190835 << 94380 << 93632;
}

void TestNavigation::scrollRect()
{
    QFETCH(int, level);
    State s = firstRunState(int16_t(level));
    const HScrollResult h = HScrollRect(s, col<int>("hValue"));
    QCOMPARE(h.snappedValue, col<int>("snappedValue"));
    // The flag must be set exactly when the value was changed, as in the rows named "snapped" and
    // in the last one.
    QCOMPARE(h.snapped, h.snappedValue != col<int>("hValue"));
    QCOMPARE(h.x0, col<int>("x0"));
    QCOMPARE(h.x1, col<int>("x1"));
    QVERIFY(h.x1 <= s.WorldX1);
    int32_t y0 = 0, y1 = 0;
    VScrollRect(s, col<int>("vValue"), y0, y1);
    QCOMPARE(y0, col<int>("y0"));
    QCOMPARE(y1, col<int>("y1"));
    QVERIFY(y1 >= s.WorldY1);
}

void TestNavigation::zoomLevels()
{
    QCOMPARE(ZoomedIn(Magnification::X1), Magnification::X4);
    QCOMPARE(ZoomedIn(Magnification::X4), Magnification::X16);
    QCOMPARE(ZoomedOut(Magnification::X16), Magnification::X4);
    QCOMPARE(ZoomedOut(Magnification::X4), Magnification::X1);
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
