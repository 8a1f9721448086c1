// Stored display values the program cannot use go back to their defaults;
// the values it can use stay as stored.
#include "core/settings_sanitiser.h"
#include "core/state.h"

#include <QTest>
#include <memory>

namespace {

struct Rect {
    int32_t x0, y0, x1, y1;
};
constexpr Rect FirstRun{9644400, 165600, 9931680, 153630};
constexpr Rect Level1{9300000, 130000, 9587280, 118030};  // a full view at magnification 1
constexpr Rect Level4{9300000, 130000, 9371820, 127008};  // a quarter of it

}  // namespace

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
    QTest::addColumn<int>("flag4");  // Shukushaku for magnification 4
    QTest::addColumn<int>("wantDisp");
    QTest::addColumn<int>("wantFlag4");
    QTest::newRow("stored values kept") << 2 << 0 << 2 << 0;
    QTest::newRow("Disp 0 kept") << 0 << -1 << 0 << -1;
    QTest::newRow("Disp 7") << 7 << 0 << 1 << 0;
    QTest::newRow("Disp -1") << -1 << 0 << 1 << 0;
    QTest::newRow("Shukushaku 3") << 2 << 3 << 2 << -1;
    QTest::newRow("Shukushaku 1") << 1 << 1 << 1 << -1;
}

void TestSettingsSanitiser::displayOptions()
{
    QFETCH(int, disp);
    QFETCH(int, flag4);
    auto s = std::make_unique<State>();
    SetLayoutConstants(*s);
    InitDefaults(*s);
    s->Ex_Level = Magnification::X4;
    s->DispX0 = Level4.x0, s->DispY0 = Level4.y0, s->DispX1 = Level4.x1, s->DispY1 = Level4.y1;
    s->Disp = MountainDisplay(disp);
    s->Shukushaku = {kTrue, int16_t(flag4), 7};
    s->SanmeiShown = {kTrue, 1, 0};
    s->ScaleBarShown = 5;
    DropUnusableDisplaySettings(*s);
    QTEST(int(s->Disp), "wantDisp");
    QTEST(int(s->Shukushaku[1]), "wantFlag4");
    QCOMPARE(s->Shukushaku[0], kTrue);
    QCOMPARE(s->Shukushaku[2], kTrue);  // 7 is no flag: its default
    // A name or scale bar flag that is no flag is off, as at first start.
    QCOMPARE(s->SanmeiShown, (std::array<int16_t, 3>{kTrue, kFalse, kFalse}));
    QCOMPARE(s->ScaleBarShown, kFalse);
    QCOMPARE(int16_t(s->Ex_Level), int16_t(4));
    QCOMPARE(s->DispX1, Level4.x1);
}

void TestSettingsSanitiser::viewRectangle_data()
{
    QTest::addColumn<Rect>("stored");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("kept");  // else: the first-run view at magnification 1
    QTest::newRow("first-run view") << FirstRun << 1 << true;
    QTest::newRow("full view") << Level1 << 1 << true;
    QTest::newRow("quarter view at 4") << Level4 << 4 << true;
    QTest::newRow("smaller view at 1") << Level4 << 1 << true;
    QTest::newRow("32-bit extremes") << Rect{INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN} << 1 << false;
    QTest::newRow("inverted") << Rect{Level1.x1, Level1.y1, Level1.x0, Level1.y0} << 1 << false;
    QTest::newRow("empty") << Rect{Level1.x0, Level1.y0, Level1.x0, Level1.y1} << 1 << false;
    QTest::newRow("west of the world") << Rect{8000000, 130000, 8287280, 118030} << 1 << false;
    QTest::newRow("north of the world") << Rect{9300000, 170000, 9587280, 158030} << 1 << false;
    QTest::newRow("the whole world") << Rect{8618400, 165600, 10191600, 93600} << 1 << false;
    QTest::newRow("full view at 4") << Level1 << 4 << true;  // as when no view is stored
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
    s->Disp = MountainDisplay::Always;
    s->Shukushaku = {kTrue, kFalse, kFalse};
    s->Ex_Level = Magnification(level);
    s->DispX0 = stored.x0, s->DispY0 = stored.y0, s->DispX1 = stored.x1, s->DispY1 = stored.y1;
    DropUnusableDisplaySettings(*s);

    const Rect want = kept ? stored : FirstRun;
    QCOMPARE(s->DispX0, want.x0);
    QCOMPARE(s->DispY0, want.y0);
    QCOMPARE(s->DispX1, want.x1);
    QCOMPARE(s->DispY1, want.y1);
    QCOMPARE(int(s->Ex_Level), level == 5 ? 1 : level);  // kept unless it is no magnification
    QCOMPARE(int16_t(s->Disp), int16_t(2));              // the other values stay
    QCOMPARE(s->Shukushaku[0], kTrue);
}

QTEST_GUILESS_MAIN(TestSettingsSanitiser)
#include "tst_settings_sanitiser.moc"
