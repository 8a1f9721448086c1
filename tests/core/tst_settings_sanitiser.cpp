// Stored display values the program cannot use go back to their defaults;
// the values it can use stay as stored.
#include "core/settings_sanitiser.h"
#include "core/state.h"
#include "core/units.h"

#include <QTest>
#include <memory>

namespace {

// Corners in map units: x counts 1/19 seconds of longitude and grows eastward, y counts seconds of
// latitude and grows northward. (x0, y0) is the north-west corner, so a usable rectangle has x0 <
// x1 and y0 > y1.
struct Rect {
    int32_t x0, y0, x1, y1;
};
constexpr Rect FirstRun{9644400, 165600, 9931680, 153630};
constexpr Rect Level1{9300000, 130000, 9587280, 118030};  // a full view at magnification 1
// Each side is a quarter of Level1's: 287280 / 4 = 71820 across and 11970 / 4 = 2992.5 down.
// 130000 - 2992.5 = 127007.5 is a tie, which goes to the even 127008.
constexpr Rect Level4{9300000, 130000, 9371820, 127008};  // a quarter of it

}  // namespace

// addColumn and QFETCH need Rect as a metatype. The macro specialises a Qt template, so it has to
// stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(Rect)

class TestSettingsSanitiser : public QObject {
    Q_OBJECT
private slots:
    void displayOptions_data();
    void displayOptions();
    void viewRectangle_data();
    void viewRectangle();
};

void TestSettingsSanitiser::displayOptions_data()
{
    QTest::addColumn<int>("disp");
    QTest::addColumn<int>("wantDisp");
    QTest::newRow("stored values kept") << 2 << 2;
    QTest::newRow("Disp 0 kept") << 0 << 0;
    QTest::newRow("Disp 7") << 7 << 1;
    QTest::newRow("Disp -1") << -1 << 1;
}

void TestSettingsSanitiser::displayOptions()
{
    QFETCH(int, disp);
    auto s = std::make_unique<State>();
    SetLayoutConstants(*s);
    InitDefaults(*s);
    s->View.setEx_Level(Magnification::X4);
    // The rectangle fits magnification 4, so the view passes its own check and only Disp can be at
    // fault in this test.
    s->View.setRect({Level4.x0, Level4.y0, Level4.x1, Level4.y1});
    s->View.setDisp(MountainDisplay(disp));
    s->View.setShukushaku({true, false, true});
    DropUnusableDisplaySettings(*s);
    QTEST(int(s->View.Disp()), "wantDisp");
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    QVERIFY((s->View.Shukushaku() == std::array{true, false, true}));
    QCOMPARE(int16_t(s->View.Ex_Level()), int16_t(4));
    QCOMPARE(s->View.DispX1(), Level4.x1);
}

void TestSettingsSanitiser::viewRectangle_data()
{
    QTest::addColumn<Rect>("stored");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("kept");  // else: the first-run view at the magnification
    QTest::newRow("first-run view") << FirstRun << 1 << true;
    QTest::newRow("full view") << Level1 << 1 << true;
    QTest::newRow("quarter view at 4") << Level4 << 4 << true;
    QTest::newRow("smaller view at 1") << Level4 << 1 << false;  // a rectangle saved at 4
    // Both sides span 2^32 - 1 here, so a width or height taken in 32-bit arithmetic would
    // overflow.
    QTest::newRow("32-bit extremes") << Rect{INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN} << 1 << false;
    QTest::newRow("inverted") << Rect{Level1.x1, Level1.y1, Level1.x0, Level1.y0} << 1 << false;
    QTest::newRow("empty") << Rect{Level1.x0, Level1.y0, Level1.x0, Level1.y1} << 1 << false;
    QTest::newRow("west of the world") << Rect{8000000, 130000, 8287280, 118030} << 1 << false;
    QTest::newRow("north of the world") << Rect{9300000, 170000, 9587280, 158030} << 1 << false;
    QTest::newRow("the whole world") << Rect{8618400, 165600, 10191600, 93600} << 1 << true;  // a large screen's
    // At 16 a full view is 287280 / 16 = 17955 wide; this one is 16 times that, while the world at
    // 1, about six views high, is kept.
    QTest::newRow("first-run corner at 16") << FirstRun << 16 << false;                       // Ex_Level=16 alone
    QTest::newRow("corner on the east edge") << Rect{10191600, 165600, 10478880, 153630} << 1 << false;
    QTest::newRow("full view at 4") << Level1 << 4 << true;  // as when no view is stored
    // The width is 71816, four short of the exact 71820, so the size check has to allow for
    // rounding.
    QTest::newRow("zoomed out from 16, rounded") << Rect{9197923, 133515, 9269739, 130523} << 4 << true;
    QTest::newRow("magnification 5") << Level1 << 5 << true;
    QTest::newRow("whole world at 16") << Rect{8618400, 165600, 10191600, 93600} << 16 << false;
}

void TestSettingsSanitiser::viewRectangle()
{
    QFETCH(Rect, stored);
    QFETCH(int, level);
    QFETCH(bool, kept);
    auto s = std::make_unique<State>();
    SetLayoutConstants(*s);
    InitDefaults(*s);
    s->View.setDisp(MountainDisplay::Always);
    s->View.setShukushaku({true, false, false});
    s->View.setEx_Level(Magnification(level));
    s->View.setRect({stored.x0, stored.y0, stored.x1, stored.y1});
    DropUnusableDisplaySettings(*s);

    // Magnification 5 falls back to 1, and Level1 is then judged as a full view at 1.
    const int E = level == 5 ? 1 : level;
    // A rejected view restarts at the first-run corner, sized for E. At 16 that gives x1 = 9644400
    // + 17955 = 9662355 and y1 = 165600 - 748.125, rounded to 164852.
    const Rect want = kept ? stored
                           : Rect{FirstRun.x0, FirstRun.y0, RoundEven32(FirstRun.x0 + 399.0 * 720 / E),
                                  RoundEven32(FirstRun.y0 - 399.0 * 30 / E)};
    QCOMPARE(s->View.DispX0(), want.x0);
    QCOMPARE(s->View.DispY0(), want.y0);
    QCOMPARE(s->View.DispX1(), want.x1);
    QCOMPARE(s->View.DispY1(), want.y1);
    QCOMPARE(int(s->View.Ex_Level()), level == 5 ? 1 : level);  // kept unless it is no magnification
    QCOMPARE(int16_t(s->View.Disp()), int16_t(2));              // the other values stay
    QCOMPARE(s->View.Shukushaku()[0], true);
}

QTEST_GUILESS_MAIN(TestSettingsSanitiser)
#include "tst_settings_sanitiser.moc"
