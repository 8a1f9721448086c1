// Picking a plotted mountain with the mouse and placing its name label.
#include "core/state.h"
#include "view/map_view.h"
#include "view/picking.h"

#include <QtTest>
#include <memory>

namespace {

using Points = QList<QPoint>;

// Writes the plot list directly in view pixels, so picking is tested without the world-to-pixel
// mapping. Point i belongs to mountain i, which makes its place in PlotList and its MtData index
// the same number.
std::unique_ptr<State> stateWithPlots(const Points& points)
{
    auto s = std::make_unique<State>();
    SetLayoutConstants(*s);
    for (int i = 0; i < points.size(); ++i) {
        s->MtData[i].Sanmei = QStringLiteral("山%1").arg(i);
        s->PlotList[i] = {int16_t(i), int16_t(points[i].x()), int16_t(points[i].y())};
    }
    s->MtCount = s->PlotCount = int16_t(points.size());
    return s;
}

}  // namespace

class TestPicking : public QObject {
    Q_OBJECT
private slots:
    void findNearMt_data();
    void findNearMt();
    void labelPosition_data();
    void labelPosition();
    void showMtNameSizesAndPlacesTheLabel();
    void showMtNameWithoutScrollBarUsesTheFullWidth();
    void negativeIndexHidesTheLabel();
};

// A marker is in reach when it is less than 10 pixels away both across and down; exactly 10 is
// out. Among those in reach the shortest straight distance wins, and -1 means none.
void TestPicking::findNearMt_data()
{
    QTest::addColumn<Points>("plots");
    QTest::addColumn<QPointF>("mouse");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty list") << Points{} << QPointF(100, 100) << -1;
    QTest::newRow("on the marker") << Points{{100, 100}} << QPointF(100, 100) << 0;
    QTest::newRow("10 px to the side is out") << Points{{110, 100}} << QPointF(100, 100) << -1;
    QTest::newRow("10 px above is out") << Points{{100, 90}} << QPointF(100, 100) << -1;
    QTest::newRow("9 right and 9 up is in") << Points{{109, 91}} << QPointF(100, 100) << 0;
    QTest::newRow("9.5 px is in") << Points{{110, 100}} << QPointF(100.5, 100) << 0;
    // The first point is about 12.7 pixels away but only 9 on each axis, so it counts. The second
    // is nearer, at 10, yet out.
    QTest::newRow("square, not circle") << Points{{91, 91}, {100, 110}} << QPointF(100, 100) << 0;
    QTest::newRow("nearer second wins") << Points{{106, 100}, {97, 102}} << QPointF(100, 100) << 1;
    // All three are exactly 5 pixels away. A later point must be strictly nearer to replace an
    // earlier one, which also settles two mountains at the same place.
    QTest::newRow("tie: first plotted wins") << Points{{103, 104}, {96, 97}, {105, 100}} << QPointF(100, 100) << 0;
    QTest::newRow("same place twice") << Points{{150, 60}, {100, 100}, {100, 100}} << QPointF(101, 101) << 1;
}

void TestPicking::findNearMt()
{
    QFETCH(Points, plots);
    QFETCH(QPointF, mouse);
    QFETCH(int, expected);
    const auto s = stateWithPlots(plots);
    QCOMPARE(int(FindNearMt(*s, float(mouse.x()), float(mouse.y()))), expected);
}

// The label goes 25 pixels left of the mouse and 30 above it. If that would start above row 0, it
// goes 10 below instead: 29 + 10 = 39. Across, x is held at 0 or more, and x + width stays below
// the limit.
void TestPicking::labelPosition_data()
{
    QTest::addColumn<QPointF>("mouse");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rightLimit");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("above the cursor") << QPointF(200, 200) << 60 << 380 << QPoint(175, 170);
    QTest::newRow("30 px from the top stays above") << QPointF(200, 30) << 60 << 380 << QPoint(175, 0);
    QTest::newRow("near the top goes below") << QPointF(200, 29) << 60 << 380 << QPoint(175, 39);
    QTest::newRow("left edge") << QPointF(5, 200) << 60 << 380 << QPoint(0, 170);
    // 345 + 60 passes 380, so x becomes 380 - 60 - 1 = 319. In the next row 318 + 60 = 378 fits
    // and is kept.
    QTest::newRow("right edge, scroll bar") << QPointF(370, 200) << 60 << 380 << QPoint(319, 170);
    QTest::newRow("just fits") << QPointF(343, 200) << 60 << 380 << QPoint(318, 170);
    QTest::newRow("reaching the limit") << QPointF(346, 200) << 60 << 380 << QPoint(319, 170);
    QTest::newRow("right edge, no scroll bar") << QPointF(395, 200) << 60 << 400 << QPoint(339, 170);
    // 75.5 rounds up to 76 and 10.5 down to 10, both to the even number.
    QTest::newRow("half pixels to even") << QPointF(100.5, 40.5) << 60 << 380 << QPoint(76, 10);
}

void TestPicking::labelPosition()
{
    QFETCH(QPointF, mouse);
    QFETCH(int, width);
    QFETCH(int, rightLimit);
    QFETCH(QPoint, expected);
    QCOMPARE(MtNameLabelPos(float(mouse.x()), float(mouse.y()), width, rightLimit), expected);
}

void TestPicking::showMtNameSizesAndPlacesTheLabel()
{
    auto s = stateWithPlots({{370, 15}, {200, 200}});
    s->MtData[0].Sanmei = QStringLiteral("槍ヶ岳");
    MapView view;
    ShowMtName(*s, view, 0, 370, 15);
    // The label is as wide as the name in the canvas's own font, plus 4 pixels.
    const int width = view.canvas.textWidth(QStringLiteral("槍ヶ岳")) + 4;
    QCOMPARE(view.lblMt->text(), QStringLiteral("槍ヶ岳"));
    QCOMPARE(view.lblMt->width(), width);
    QCOMPARE(view.lblMt->height(), 22);
    // The view itself is never shown, so isVisible would be false in any case; isHidden tells what
    // was asked of the label itself.
    QVERIFY(!view.lblMt->isHidden());
    // Below the cursor and left of the scroll bar; the label's parent
    // coordinates include picMap's one-pixel border.
    const QPoint expected = MtNameLabelPos(370, 15, width, 380);
    QCOMPARE(expected.y(), 25);
    QVERIFY(expected.x() + width < 380);
    QCOMPARE(view.lblMt->pos(), expected + QPoint(1, 1));
}

// With the bar hidden the limit is 400 instead of 380. The mouse is far enough right for this to
// matter: x starts at 365, so a limit of 380 would move any label of 15 pixels or more.
void TestPicking::showMtNameWithoutScrollBarUsesTheFullWidth()
{
    auto s = stateWithPlots({{390, 200}});
    MapView view;
    view.vsbPic->hide();
    ShowMtName(*s, view, 0, 390, 200);
    const int width = view.lblMt->width();
    QCOMPARE(view.lblMt->pos(), MtNameLabelPos(390, 200, width, 400) + QPoint(1, 1));
}

void TestPicking::negativeIndexHidesTheLabel()
{
    auto s = stateWithPlots({{200, 200}});
    MapView view;
    // Shows the label first, so that the hidden state checked below can only come from the second
    // call.
    ShowMtName(*s, view, 0, 200, 200);
    ShowMtName(*s, view, -1, 250, 250);
    QVERIFY(view.lblMt->isHidden());
    QVERIFY(view.lblMt->text().isEmpty());
}

QTEST_MAIN(TestPicking)
#include "tst_picking.moc"
