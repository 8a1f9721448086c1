// The map moved by wheel, drag, double-click and keys, live scrolling, and
// finding a mountain by name. Each new way of moving is checked against the
// scroll bar click or the zoom command it stands for.
#include "main_window_fixture.h"

#include "core/climb_log_file.h"
#include "core/units.h"
#include "dialogs/climb_controls.h"
#include "dialogs/engraved.h"
#include "dialogs/frmMtDat.h"
#include "dialogs/mountain_search_box.h"
#include "view/centre_on.h"
#include "view/map_input.h"
#include "view/mark_ring.h"
#include "view/navigation.h"
#include "view/overlays.h"
#include "view/status_note.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

using namespace MainFixture;

namespace {

using Rect = QList<int32_t>;

// The order is west, north, east, south, and dragPansThroughTheScrollValues builds its expected
// list in the same order. The values are copied, so a rectangle taken before a move can be held
// against the one after it.
Rect ViewRect(const State& s)
{
    return {s.View.DispX0(), s.View.DispY0(), s.View.DispX1(), s.View.DispY1()};
}

// Magnification and a view well inside the world, on a whole sheet pixel.
void StartAt(int level)
{
    // Must run before the Program is built, which takes its first view from the store. The width
    // is 399 steps of 720 / level and the height 399 steps of 30 / level. At 4 that is 71820 and
    // 2992.5, so the far edges have to be rounded to whole numbers. 9720000 is 13500 * 720, hence
    // the whole sheet pixel.
    WriteStore({{"Disp/Ex_Level", QString::number(level)},
                {"Disp/DispX0", "9720000"},
                {"Disp/DispY0", "150000"},
                {"Disp/DispX1", QString::number(RoundEven32(9720000 + 399.0 * 720 / level))},
                {"Disp/DispY1", QString::number(RoundEven32(150000 - 399.0 * 30 / level))}});
}

// One notch is 120 in the angle, negative towards the user. The pixel distance stays empty unless
// a touchpad is being imitated. sendEvent delivers at once, so the scroll values can be checked on
// the next line of a test.
void Wheel(frmMain& w, QPointF at, QPoint angle, Qt::KeyboardModifiers mods = Qt::NoModifier, QPoint pixels = {})
{
    const QPointF local = at + QPointF(1, 1);  // drawing area to widget
    QWheelEvent e(local, w.view->picMap->mapToGlobal(local), pixels, angle, Qt::NoButton, mods, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w.view->picMap, &e);
}

// The single button is the one that changed, the set is what is held after the event, as Qt
// reports them: a move passes NoButton with the left button held, a release passes LeftButton with
// none held.
void Mouse(frmMain& w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local = at + QPointF(1, 1);
    QMouseEvent e(type, local, w.view->picMap->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w.view->picMap, &e);
}

// With release false the button is left down, so that a test can look at the state in the middle
// of a drag. It must then send the release itself.
void Drag(frmMain& w, QPointF from, QPointF by, bool release = true)
{
    Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // In two moves, the second the whole way: the map follows the pointer.
    Mouse(w, QEvent::MouseMove, from + by / 2, Qt::NoButton, Qt::LeftButton);
    // Positions are absolute and not steps: for a drag by (37, 23) the two moves end at from +
    // (18.5, 11.5) and from + (37, 23).
    Mouse(w, QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
    if (release)
        Mouse(w, QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
}

// Typed as an input method delivers it: one key event per character.
void Type(QWidget* w, const QString& text)
{
    // The key code says nothing here and the character travels in the event's text, so the box has
    // to go by the text. Only presses are sent, with no releases.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

}  // namespace

// Several tests start two windows from the same store, drive one by the old command and the other
// by the new gesture, and compare the views and often the pictures. A change to the command
// therefore moves the expected result with it. QTest runs init before each data row, not just
// before each function.
class TestMainMoves : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void wheelNotchIsAnArrowClick_data();
    void wheelNotchIsAnArrowClick();
    void partialNotchesAccumulate();
    void ctrlWheelZoomsLikeTheCommands_data();
    void ctrlWheelZoomsLikeTheCommands();
    void dragPansThroughTheScrollValues_data();
    void dragPansThroughTheScrollValues();
    void shortPressIsAClick();
    void noDragInTheFrameMode();
    void doubleClickZoomsIn();
    void keys_data();
    void keys();
    void tabReachesMapSearchButtonsAndBox();
    void liveScrollingSnaps();
    void centringNearEachEdge_data();
    void centringNearEachEdge();
    void searchCentresLabelsAndRings();
    void hiddenByExtractionIsListedGreyed();
    void noDatabaseDisablesTheBox();
    void gpxNamedAndConfirmedInALine();

private:
    // Made in initTestCase and kept until the test object goes, so the tests share one directory.
    // init clears the store between them but leaves this object alone.
    std::unique_ptr<ProgramDir> dir_;
};

void TestMainMoves::initTestCase()
{
    dir_ = std::make_unique<ProgramDir>();
}

void TestMainMoves::init()
{
    // This runs between data rows too, so a view that StartAt wrote for one magnification is not
    // there for the next row.
    ClearStore();
    QFile::remove(ClimbLogPath());  // every test starts with no climb
}

// Five turns at three magnifications, fifteen rows. The expected action and the number of arrow
// clicks are written out, so the test does not derive them from the angle by the rule it is
// checking.
void TestMainMoves::wheelNotchIsAnArrowClick_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("lines");
    const int add = QAbstractSlider::SliderSingleStepAdd, sub = QAbstractSlider::SliderSingleStepSub;
    for (int level : {1, 4, 16}) {
        const QByteArray l = QByteArray::number(level);
        QTest::newRow(l + " towards the user: down") << level << QPoint(0, -120) << 0 << false << add << 3;
        QTest::newRow(l + " away: up") << level << QPoint(0, 120) << 0 << false << sub << 3;
        // Shift makes a vertical turn scroll sideways and keeps its sign: towards the user is
        // east, as it is down without Shift.
        QTest::newRow(l + " shift, towards: east")
            << level << QPoint(0, -120) << int(Qt::ShiftModifier) << true << add << 3;
        QTest::newRow(l + " horizontal wheel: west") << level << QPoint(120, 0) << 0 << true << sub << 3;
        // With the desktop set to one line, a notch has to equal one arrow click where the other
        // rows want three. A fixed number of clicks per notch would fail here.
        QTest::newRow(l + " the desktop's one line: east") << level << QPoint(-120, 0) << 0 << true << add << 1;
    }
}

void TestMainMoves::wheelNotchIsAnArrowClick()
{
    QFETCH(int, level);
    QFETCH(QPoint, angle);
    QFETCH(int, modifiers);
    QFETCH(bool, horizontal);
    QFETCH(int, action);
    QFETCH(int, lines);
    const int desktopLines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(lines);
    // The setting belongs to the whole application. QCOMPARE and QVERIFY return from the function
    // when they fail, so the guard is what puts the desktop's value back on that path too.
    auto restore = qScopeGuard([&] { QApplication::setWheelScrollLines(desktopLines); });
    StartAt(level);
    Program arrow(dir_->path());
    QScrollBar* bar = horizontal ? arrow.w->view->hsbPic : arrow.w->view->vsbPic;
    // A horizontal click snaps before the next one starts. At 4 an eastward click asks for 18
    // units and gets 12, so three clicks end 36 units on, while 54 in one go would snap to 48. The
    // wheel has to match the clicks, not the sum.
    for (int i = 0; i < lines; ++i)
        bar->triggerAction(QAbstractSlider::SliderAction(action));

    Program wheel(dir_->path());
    const Rect before = ViewRect(*wheel.s);
    Wheel(*wheel.w, {200, 200}, angle, Qt::KeyboardModifiers(modifiers));
    // Without this, two windows that both stayed where they were would pass the comparisons below.
    QVERIFY(ViewRect(*wheel.s) != before);
    QCOMPARE(ViewRect(*wheel.s), ViewRect(*arrow.s));
    // The picture is compared as well as the numbers, so a view that changed without its redraw
    // would fail.
    QCOMPARE(wheel.image(), arrow.image());
}

// With one line per notch a full notch is one arrow click, 3 units at magnification 1. The checks
// share one window, and the remainder of a turn carries over from one to the next, so their order
// matters.
void TestMainMoves::partialNotchesAccumulate()
{
    StartAt(1);
    const int desktopLines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(1);
    auto restore = qScopeGuard([&] { QApplication::setWheelScrollLines(desktopLines); });
    Program p(dir_->path());
    QScrollBar* v = p.w->view->vsbPic;
    const int start = v->value();
    Wheel(*p.w, {200, 200}, {0, -60});
    // -60 is half a notch. It is kept back and not rounded to a step; the second half completes
    // the 120 and gives the 3 units.
    QCOMPARE(v->value(), start);
    Wheel(*p.w, {200, 200}, {0, -60});
    QCOMPARE(v->value(), start + 3);
    // A turn the other way starts afresh: half a notch back does nothing.
    Wheel(*p.w, {200, 200}, {0, -60});
    Wheel(*p.w, {200, 200}, {0, 60});
    QCOMPARE(v->value(), start + 3);
    // Touchpad pixels: 20 make a notch.
    for (int i = 0; i < 3; ++i)
        Wheel(*p.w, {200, 200}, {}, Qt::NoModifier, {0, -5});
    QCOMPARE(v->value(), start + 3);
    // Five pixels are a quarter of a notch: three of them make 0.75 and stay back, the fourth
    // completes it. Had the half notch away from the user been kept, the four together would be
    // worth only half a notch and nothing would move.
    Wheel(*p.w, {200, 200}, {}, Qt::NoModifier, {0, -5});
    QCOMPARE(v->value(), start + 6);
    // Three notches at once: three steps.
    Wheel(*p.w, {200, 200}, {0, 360});
    // 360 / 120 is three notches of 3 units, so the value goes from start + 6 to start - 3.
    QCOMPARE(v->value(), start - 3);
}

// The magnifications are 1, 4 and 16, and one notch goes one place along that row. The last two
// rows turn the wheel past either end and expect the level to stay.
void TestMainMoves::ctrlWheelZoomsLikeTheCommands_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("in");
    QTest::addColumn<int>("after");
    QTest::newRow("1 in at the centre") << 1 << QPointF(200, 200) << true << 4;
    // The frame is 100 pixels wide around the pointer. At (10, 390) it would begin at x = -40 and
    // end at y = 440, outside the view, and has to be pushed back in.
    QTest::newRow("1 in near the bottom-left corner, clamped") << 1 << QPointF(10, 390) << true << 4;
    QTest::newRow("4 in near the top-right corner, clamped") << 4 << QPointF(395, 3) << true << 16;
    // Zooming out keeps the centre of the view, so the pointer standing at (30, 40) must make no
    // difference.
    QTest::newRow("4 out") << 4 << QPointF(30, 40) << false << 1;
    QTest::newRow("16 out") << 16 << QPointF(200, 200) << false << 4;
    QTest::newRow("16 in: the limit") << 16 << QPointF(200, 200) << true << 16;
    QTest::newRow("1 out: the limit") << 1 << QPointF(200, 200) << false << 1;
}

void TestMainMoves::ctrlWheelZoomsLikeTheCommands()
{
    QFETCH(int, level);
    QFETCH(QPointF, at);
    QFETCH(bool, in);
    StartAt(level);
    Program command(dir_->path());
    // At either limit the command window is left untouched, because the wheel is expected to do
    // nothing there. The comparisons below then hold the wheel window against the starting view.
    if (level != (in ? 16 : 1)) {
        if (in) {
            command.w->mnuBig->trigger();
            // The command takes two steps, entering the frame mode and a left click at the point,
            // and one turn of the wheel has to equal both. The signal is emitted directly, so its
            // position is in drawing-area pixels, without the shift by one that Wheel adds.
            emit command.w->view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        } else {
            command.w->mnuSmall->trigger();
        }
    }
    Program wheel(dir_->path());
    Wheel(*wheel.w, at, {0, in ? 120 : -120}, Qt::ControlModifier);
    QCOMPARE(int(wheel.s->View.Ex_Level()), col<int>("after"));
    QCOMPARE(ViewRect(*wheel.s), ViewRect(*command.s));
    QCOMPARE(wheel.image(), command.image());
    QCOMPARE(wheel.w->view->hsbPic->value(), command.w->view->hsbPic->value());
    QCOMPARE(wheel.w->cmdMapBig->isEnabled(), command.w->cmdMapBig->isEnabled());
    // The marker box follows a flag kept per magnification. It would differ here if the wheel
    // changed the level without going over to the new level's flag.
    QCOMPARE(wheel.w->chkYama->isChecked(), command.w->chkYama->isChecked());
}

void TestMainMoves::dragPansThroughTheScrollValues_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QPointF>("by");
    for (int level : {1, 4, 16}) {
        const QByteArray l = QByteArray::number(level);
        QTest::newRow(l + " south-east") << level << QPointF(37, 23);
        QTest::newRow(l + " north-west") << level << QPointF(-61, -45);
        // With no movement in y the vertical value has to stay as it was, so rounding must not
        // push the view north or south.
        QTest::newRow(l + " along x only") << level << QPointF(-100, 0);
    }
}

void TestMainMoves::dragPansThroughTheScrollValues()
{
    QFETCH(int, level);
    QFETCH(QPointF, by);
    StartAt(level);
    Program p(dir_->path());
    frmMain& w = *p.w;
    State& s = *p.s;
    // Taken before the press, because the expected values are worked out from the start of the
    // drag and the whole distance. Rounding done for the first of the two moves must not show in
    // the second.
    const int h0 = w.view->hsbPic->value(), v0 = w.view->vsbPic->value();

    Drag(w, {150, 150}, by, false);
    QVERIFY(w.mapInput->dragging());
    QCOMPARE(w.view->picMap->cursor().shape(), Qt::ClosedHandCursor);

    // The values the pointer asks for, already on a whole sheet pixel.
    const QPoint want = DragValues(h0, v0, by.x(), by.y(), level, 720, 30, s.WorldX0);
    const HScrollResult h = HScrollRect(s, want.x());
    // HScrollRect can correct a value to a whole sheet pixel. That it had nothing to correct shows
    // that DragValues already chose such a value, which is why the bar can be compared with
    // want.x() as it is.
    QVERIFY(!h.snapped);
    int32_t y0, y1;
    VScrollRect(s, want.y(), y0, y1);
    QCOMPARE(ViewRect(s), (Rect{h.x0, y0, h.x1, y1}));
    QCOMPARE(w.view->hsbPic->value(), want.x());
    // The map moved with the pointer, as near as the nearest allowed view.
    QVERIFY(std::abs((s.View.DispX0() - 9720000) * level / 720.0 + by.x()) <= level / 2.0);
    // A vertical scroll unit is 60 units of latitude, or 2 * level view pixels, so the nearest
    // value can be off by level pixels. Across, a sheet pixel is level view pixels wide and the
    // error at most half of that. Example at 1: 23 pixels down ask for 690 units north, 11.5
    // scroll units, and rounding leaves 30 units, one pixel.
    QVERIFY(std::abs((150000 - s.View.DispY0()) * level / 30.0 + by.y()) <= level);

    Mouse(w, QEvent::MouseButtonRelease, QPointF(150, 150) + by, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!w.mapInput->dragging());
    QCOMPARE(w.view->picMap->cursor().shape(), Qt::OpenHandCursor);
    QVERIFY(!w.detailWindow());  // a drag is no click
    QCOMPARE(int16_t(s.View.Ex_Level()), int16_t(level));
}

void TestMainMoves::shortPressIsAClick()
{
    WriteStore({{"Disp/Ex_Level", "4"},
                {"Disp/DispX0", "9720000"},
                {"Disp/DispY0", "158400"},
                {"Disp/DispX1", "9791820"},
                {"Disp/DispY1", "155408"}});
    Program p(dir_->path());
    frmMain& w = *p.w;
    // The view written above has a summit in it, so PlotList has an entry to press on. The point
    // is copied, so it stays put if the list is filled again.
    const PlotPoint pt = p.s->PlotList[0];
    const Rect before = ViewRect(*p.s);
    // One pixel short of Qt's threshold for a drag. With the usual threshold of 10 that is 9, so
    // Drag moves by 4.5 and then 9, and neither may start a pan.
    const int below = QApplication::startDragDistance() - 1;
    Drag(w, QPointF(pt.X, pt.Y), QPointF(below, 0));
    QCOMPARE(ViewRect(*p.s), before);
    QVERIFY(w.detailWindow() && !w.detailWindow()->isHidden());  // picked as by a click
    // CurPlot is a place in PlotList and not a record number: 0 because the press was on the first
    // entry.
    QCOMPARE(p.s->CurPlot, int16_t(0));
}

void TestMainMoves::noDragInTheFrameMode()
{
    StartAt(1);
    Program command(dir_->path());
    command.w->mnuBig->trigger();
    emit command.w->view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, 100, 100);

    Program p(dir_->path());
    p.w->mnuBig->trigger();
    // The press already zooms around (100, 100). The moves and the release after it reach a window
    // that stands at 4 with the button still held, and must leave its view alone.
    Drag(*p.w, {100, 100}, {80, 80});
    // The press was the frame click: zoomed in there, nothing dragged.
    QCOMPARE(ViewRect(*p.s), ViewRect(*command.s));
    QCOMPARE(int16_t(p.s->View.Ex_Level()), int16_t(4));
}

void TestMainMoves::doubleClickZoomsIn()
{
    StartAt(1);
    Program command(dir_->path());
    command.w->mnuBig->trigger();
    emit command.w->view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, 120, 330);

    Program p(dir_->path());
    frmMain& w = *p.w;
    const QPointF at(120, 330);
    // Qt's order for a double-click is press, release, double-click, release. The first pair is an
    // ordinary click and must not change the view, or the zoom that follows would no longer match
    // the command's.
    Mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    Mouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(int16_t(p.s->View.Ex_Level()), int16_t(4));
    QCOMPARE(ViewRect(*p.s), ViewRect(*command.s));

    // A double-click whose first click was a frame click zooms once.
    w.mnuBig->trigger();
    Mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    Mouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(int16_t(p.s->View.Ex_Level()), int16_t(16));
}

void TestMainMoves::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("hSteps");  // at magnification 1
    QTest::addColumn<int>("vSteps");
    // 72 and 3 units are one arrow click at magnification 1, 720 and 30 one page, so the keys are
    // held to the steps of the scroll bars.
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << 72 << 0;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << -72 << 0;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << 0 << 3;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << 0 << -3;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << 0 << 30;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << 0 << -30;
    // Ctrl turns paging from north-south to west-east and keeps the signs: page down goes east.
    QTest::newRow("ctrl+page down") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 720 << 0;
    QTest::newRow("ctrl+page up") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << -720 << 0;
}

void TestMainMoves::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    StartAt(1);
    Program p(dir_->path());
    frmMain& w = *p.w;
    // StrongFocus takes the focus by Tab and by a click. It is checked by itself because keyClick
    // sends the key straight to the map, whether or not a user could have given it the focus.
    QCOMPARE(w.view->picMap->focusPolicy(), Qt::StrongFocus);
    const int h0 = w.view->hsbPic->value(), v0 = w.view->vsbPic->value();
    QTest::keyClick(w.view->picMap, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.view->hsbPic->value() - h0, col<int>("hSteps"));
    QCOMPARE(w.view->vsbPic->value() - v0, col<int>("vSteps"));

    // "+" and "=" zoom into the middle quarter, "-" out again.
    Program command(dir_->path());
    command.w->mnuBig->trigger();
    // The frame around (200, 200) runs from 150 to 250, the middle of the view. The zoom keys have
    // to reach the same place with no pointer position given.
    emit command.w->view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, 200, 200);
    Program keyed(dir_->path());
    // The row for the right arrow tries "=" and the other rows "+", so both keys are covered
    // without rows of their own.
    QTest::keyClick(keyed.w->view->picMap, key == Qt::Key_Right ? Qt::Key_Equal : Qt::Key_Plus);
    QCOMPARE(ViewRect(*keyed.s), ViewRect(*command.s));
    command.w->mnuSmall->trigger();
    QTest::keyClick(keyed.w->view->picMap, Qt::Key_Minus);
    QCOMPARE(ViewRect(*keyed.s), ViewRect(*command.s));
    QCOMPARE(int16_t(keyed.s->View.Ex_Level()), int16_t(1));
}

void TestMainMoves::tabReachesMapSearchButtonsAndBox()
{
    StartAt(4);  // every tool button enabled
    Program p(dir_->path());
    frmMain& w = *p.w;
    QList<QWidget*> chain;
    QWidget* at = w.view->picMap;
    for (int i = 0; i < 6; ++i) {
        at = at->nextInFocusChain();
        // The focus chain also holds widgets that Tab passes over, so those without TabFocus and
        // disabled ones are skipped, as Tab would do. A disabled button would drop out and shift
        // the list, hence the start at 4, where zooming in and out are both possible.
        while (!(at->focusPolicy() & Qt::TabFocus) || !at->isEnabled())
            at = at->nextInFocusChain();
        chain << at;
    }
    QCOMPARE(chain, (QList<QWidget*>{w.txtFind, w.cmdMapBig, w.cmdMapSmall, w.cmdDatExt, w.cmdCopy, w.chkYama}));
    // The walk begins at the map and so does not show that Tab can land on it; this does.
    QVERIFY(w.view->picMap->focusPolicy() & Qt::TabFocus);
}

void TestMainMoves::liveScrollingSnaps()
{
    StartAt(4);
    Program p(dir_->path());
    frmMain& w = *p.w;
    QScrollBar* h = w.view->hsbPic;
    // With tracking off, a scroll bar reports a new value only when the thumb is let go. The thumb
    // is held down below, so the changes checked there come during the drag.
    QVERIFY(h->hasTracking() && w.view->vsbPic->hasTracking());
    const int start = h->value();
    h->setSliderDown(true);
    // A sheet pixel is 720 / 60 = 12 scroll units, so 18 falls between the first and the second
    // and goes back to 12.
    h->setSliderPosition(start + 18);  // a thumb dragged by 18 units
    QCOMPARE(h->value(), start + 12);  // snapped to the sheet pixel
    QCOMPARE(p.s->View.DispX0() % 720, 0);
    // The position is again counted from start and not from the snapped 12, so the loss from one
    // snap must not add up over a long drag. 50 goes back to 48, four sheet pixels.
    h->setSliderPosition(start + 50);
    QCOMPARE(h->value(), start + 48);
    QCOMPARE(p.s->View.DispX0(), p.s->WorldX0 + 60 * (start + 48));
    h->setSliderDown(false);

    QScrollBar* v = w.view->vsbPic;
    const int32_t y0 = p.s->View.DispY0();
    v->setSliderDown(true);
    v->setSliderPosition(v->value() + 7);
    // The vertical bar has no snap: the 7 units arrive whole, as 420 units of latitude. Latitude
    // falls as the value rises, so the old edge comes first in the subtraction.
    QCOMPARE(y0 - p.s->View.DispY0(), 7 * 60);
    v->setSliderDown(false);
}

void TestMainMoves::centringNearEachEdge_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("lat");
    QTest::addColumn<int>("lon");
    // -1, 0, +1: the view touches the western/southern edge, is free, the
    // eastern/northern edge.
    QTest::addColumn<int>("xEdge");
    QTest::addColumn<int>("yEdge");
    for (int level : {1, 4, 16}) {
        const QByteArray l = QByteArray::number(level);
        // The coordinates are not multiples of 720 or 60, so the scroll values have to be rounded
        // and the tolerances in the test come into play.
        QTest::newRow(l + " middle") << level << 130011 << 9500123 << 0 << 0;
        QTest::newRow(l + " north-west corner") << level << 165500 << 8618500 << -1 << 1;
        QTest::newRow(l + " south-east corner") << level << 93700 << 10191500 << 1 << -1;
        QTest::newRow(l + " west edge") << level << 130000 << 8620000 << -1 << 0;
        QTest::newRow(l + " north edge") << level << 165500 << 9500000 << 0 << 1;
    }
}

void TestMainMoves::centringNearEachEdge()
{
    QFETCH(int, level);
    QFETCH(int, lat);
    QFETCH(int, lon);
    QFETCH(int, xEdge);
    QFETCH(int, yEdge);
    StartAt(level);
    Program p(dir_->path());
    State& s = *p.s;
    MapView& view = *p.w->view;
    // The summit is put at the row's place in memory, after the database has been read, so no
    // database is needed for each place.
    s.MtData[2].Lat = lat;
    s.MtData[2].Lon = lon;
    const int refreshes = view.canvas.refreshCount();
    CentreOnMountain(s, view, 2);
    QVERIFY(view.canvas.refreshCount() > refreshes);  // redrawn by the scroll handling

    QCOMPARE(s.View.DispX0() % 720, 0);  // through the horizontal snap
    QVERIFY(s.View.DispX0() >= s.WorldX0 && s.View.DispY0() <= s.WorldY0);
    // Both sides are yes or no, so touching the edge when the row calls it free fails as much as
    // the reverse. The vertical bar counts from the north, so its 0 goes with yEdge > 0 further
    // down.
    QCOMPARE(view.hsbPic->value() == 0, xEdge < 0);
    // The largest value the snap leaves: the last whole sheet pixel.
    QCOMPARE(view.hsbPic->value() > view.hsbPic->maximum() - 12, xEdge > 0);
    QCOMPARE(view.vsbPic->value() == 0, yEdge > 0);
    QCOMPARE(view.vsbPic->value() == view.vsbPic->maximum(), yEdge < 0);
    const QPoint m = MountainPixel(s, view, 2);
    // 199 is the middle of pixels 0 to 399, rounded down. The integer division allows 1, 2 and 8
    // pixels at 1, 4 and 16.
    if (xEdge == 0)  // half a sheet pixel either side
        QVERIFY2(std::abs(m.x() - 199) <= (level + 1) / 2, qPrintable(QString::number(m.x())));
    if (yEdge == 0)  // half a scroll unit either side
        QVERIFY2(std::abs(m.y() - 199) <= level, qPrintable(QString::number(m.y())));
    // Once centred, centring again changes nothing.
    const QPoint values = CentreScrollValues(s, view, 2);
    // The values worked out from the centred view have to be those the bars hold already, or the
    // map would creep with repeated centring.
    QCOMPARE(values, QPoint(view.hsbPic->value(), view.vsbPic->value()));
}

void TestMainMoves::searchCentresLabelsAndRings()
{
    StartAt(4);
    Program p(dir_->path());
    frmMain& w = *p.w;
    State& s = *p.s;
    // isVisible() is true only when the window itself is shown, and the list and the ring are
    // checked with it here. Tests that use isHidden() can do without showing the window.
    w.show();
    QVERIFY(w.txtFind->isEnabled() && w.mnuFind->isEnabled());
    QCOMPARE(w.mnuFind->text(), QStringLiteral("山を検索(&F)"));
    QCOMPARE(w.mnuFind->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    w.mnuFind->trigger();

    Type(w.txtFind, QStringLiteral("旭"));
    QTreeWidget* list = w.txtFind->results();
    QVERIFY(list->isVisible());
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("旭岳"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("あさひだけ"));
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("2291m"));
    QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("北海道"));

    // Esc closes the list before the window's Esc sees it; a key down opens
    // it again.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.txtFind, Qt::Key_Escape);
    QVERIFY(!list->isVisible());
    QTest::keyClick(w.txtFind, Qt::Key_Down);
    QVERIFY(list->isVisible());

    QTest::keyClick(w.txtFind, Qt::Key_Return);
    const QPoint m = MountainPixel(s, *w.view, 0);
    // The tolerances of centringNearEachEdge at 4: (4 + 1) / 2 = 2 pixels across and 4 down.
    QVERIFY(std::abs(m.x() - 199) <= 2 && std::abs(m.y() - 199) <= 4);
    QVERIFY(!w.view->lblMt->isHidden());
    QCOMPARE(w.view->lblMt->text(), QStringLiteral("旭岳"));
    QVERIFY(w.findRing->isVisible());
    QCOMPARE(w.findRing->centre(), m);

    // The ring lies over the view on the screen, never in its image: a copy
    // made meanwhile holds the map alone.
    w.actCopy->trigger();
    QCOMPARE(p.platform.clipboard, p.image());
    const QImage onScreen = w.view->picMap->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(onScreen.copy(1, 1, 399, 399) != p.image());
    // The name label goes with the ring.
    w.findRing->hide();
    QVERIFY(w.view->lblMt->isHidden());

    // Enter again: the detail window with this record.
    QTest::keyClick(w.txtFind, Qt::Key_Return);
    QVERIFY(w.detailWindow() && !w.detailWindow()->isHidden());
    // CurPlot gives the place in PlotList and Index the record there. The search chose record 0,
    // wherever its marker stands in the list.
    QCOMPARE(s.PlotList[s.CurPlot].Index, int16_t(0));
    // A climb ticked in a window opened this way is drawn at once.
    QCOMPARE(p.count(kClimbedMarkerColour), 0);
    w.detailWindow()->climb->chkTozan->click();
    QVERIFY(p.count(kClimbedMarkerColour) > 0);

    // The ring goes with any move of the view, and after three seconds.
    w.view->vsbPic->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QVERIFY(!w.findRing->isVisible());

    // Nothing matching: one grey row that cannot be chosen.
    w.txtFind->clear();
    Type(w.txtFind, QStringLiteral("富士"));
    QVERIFY(list->isVisible());
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("該当する山はありません"));
    QCOMPARE(list->topLevelItem(0)->flags(), Qt::NoItemFlags);
    QTest::keyClick(w.txtFind, Qt::Key_Return);
    // Emitted by hand, past the item flags that would keep a real double-click from choosing the
    // row, so the box has to turn it away itself.
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    QCOMPARE(w.txtFind->chosen(), -1);
}

void TestMainMoves::hiddenByExtractionIsListedGreyed()
{
    StartAt(16);
    Program p(dir_->path());
    frmMain& w = *p.w;
    State& s = *p.s;
    s.ExtCount = 1;  // only 旭岳 passes
    // The extraction is set straight in the state, with no dialog. The list has to work out its
    // marking from ExtCount and ExtIndex.
    s.ExtIndex[0] = 0;
    w.show();
    w.txtFind->setFocus();
    Type(w.txtFind, QStringLiteral("羅臼"));
    QTreeWidget* list = w.txtFind->results();
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(4), QStringLiteral("抽出条件外"));
    QVERIFY(list->topLevelItem(0)->foreground(0) != list->palette().brush(QPalette::Active, QPalette::Text));

    // Marked again when the box gets the focus back after an extraction.
    s.ExtCount = 3;
    for (int i = 0; i < 3; ++i)
        s.ExtIndex[i] = int16_t(i);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    // Sent by hand, so the test does not depend on the window system to move the focus. The typed
    // text stays as it is; what has to be renewed is the marking of the row already listed.
    QApplication::sendEvent(w.txtFind, &focusIn);
    QCOMPARE(list->topLevelItem(0)->text(4), QString());
    s.ExtCount = 1;
    QApplication::sendEvent(w.txtFind, &focusIn);
    QCOMPARE(list->topLevelItem(0)->text(4), QStringLiteral("抽出条件外"));

    // Chosen by a click: centred all the same, with no marker to pick.
    emit list->itemClicked(list->topLevelItem(0), 0);
    const QPoint m = MountainPixel(s, *w.view, 2);
    // The tolerances of centring at 16: (16 + 1) / 2 = 8 pixels across and 16 down.
    QVERIFY(std::abs(m.x() - 199) <= 8 && std::abs(m.y() - 199) <= 16);
    for (int i = 0; i < s.PlotCount; ++i)
        QVERIFY(s.PlotList[i].Index != 2);

    // A double-click opens the detail window on its record.
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    QVERIFY(w.detailWindow() && !w.detailWindow()->isHidden());
    QCOMPARE(w.detailWindow()->pnlSanmei1->text(), QStringLiteral("羅臼岳"));
    QVERIFY(!list->isVisible());
}

void TestMainMoves::noDatabaseDisablesTheBox()
{
    WriteStore({{"Kumoro/InitReadData", "0"}});
    Program p(dir_->path());
    QCOMPARE(p.s->MtCount, int16_t(0));
    QVERIFY(!p.w->txtFind->isEnabled());
    QVERIFY(!p.w->mnuFind->isEnabled());
    QVERIFY(p.w->txtFind->toolTip().contains(QStringLiteral("読み込まれていない")));

    // The answer has to be queued before the command runs, as it is used up where a user would
    // pick a file.
    p.platform.openFileAnswers << dir_->path() + "Yamdat.csv";
    p.w->mnuFile_Read->trigger();
    // The box has to come alive with the reading itself and not at the next start.
    QVERIFY(p.w->txtFind->isEnabled());
    QVERIFY(p.w->mnuFind->isEnabled());
}

void TestMainMoves::gpxNamedAndConfirmedInALine()
{
    StartAt(1);
    Program p(dir_->path());
    frmMain& w = *p.w;
    w.show();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("peaks.gpx"));
    p.platform.saveFileAnswers << path;
    w.mnuGpx->trigger();
    // The number of requests is checked before the first is looked at: on a failure QCOMPARE
    // returns, so the index below is not used on an empty list.
    QCOMPARE(p.platform.saveFileRequests.size(), size_t(1));
    QCOMPARE(p.platform.saveFileRequests[0].initialName, QStringLiteral("kumoro_") + today + QStringLiteral(".gpx"));
    QVERIFY(QFile::exists(path));
    // One line over the foot of the map, not a message box; nothing moved.
    QVERIFY(p.platform.messages.empty());
    QVERIFY(w.statusNote->isVisible());
    QVERIFY(w.statusNote->toolTip().startsWith(QStringLiteral("GPXファイルに書き出しました（")));
    QVERIFY(w.statusNote->toolTip().endsWith(path));
    // The lowest row of the map, height() - 1, is its one-pixel border, and bottom() is the last
    // row inside a rectangle. So the note ends on the last row of the drawing area.
    QCOMPARE(w.statusNote->geometry().bottom(), w.view->picMap->height() - 2);

    // The next one starts where the last went, named after the list extracted.
    p.s->ExMeizan = kTrue;
    // The two fields are set without an extraction being run: the suggested name has to follow
    // what they hold when the export starts.
    p.s->MeizanLevel = 1;
    w.mnuGpx->trigger();
    QCOMPARE(p.platform.saveFileRequests.size(), size_t(2));
    QCOMPARE(p.platform.saveFileRequests[1].initialDir, out.path());
    QCOMPARE(p.platform.saveFileRequests[1].initialName, QStringLiteral("百名山_") + today + QStringLiteral(".gpx"));
}

// The macro supplies main() with a QApplication. The .moc include after it is needed because a
// Q_OBJECT class defined in a .cpp file has to be compiled together with moc's output for it.
QTEST_MAIN(TestMainMoves)
#include "tst_frmMain_moves.moc"
