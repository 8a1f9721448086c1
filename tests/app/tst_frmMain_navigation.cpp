// Scrolling, the zoom frame, zooming and picking in the main window.
#include "main_window_fixture.h"

#include "core/units.h"
#include "dialogs/frmMtDat.h"
#include "view/navigation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

using namespace MainFixture;

namespace {

using Store = QList<QPair<QString, QString>>;

int ringPixels()
{
    // A square outline n pixels on a side has 4 * (n - 1) pixels: sides of 99 and 97 give 392 and
    // 384, 776 together. The map can hold other pixels of this colour, so tests use the sum as a
    // threshold or as an increase over an earlier count.
    return 4 * 98 + 4 * 96;  // the two red outlines of one frame
}

}  // namespace

// The tests drive picMap mainly by emitting its signals, with positions in drawing-area pixels, so
// no event passes through the widget. mouseEventsReachTheHandlers alone sends mouse events, to
// check the link between the two.
class TestMainNavigation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void scrollSteps_data();
    void scrollSteps();
    void largestScrollValues();
    void zoomInFromAFrameAndOutAgain();
    void zoomOutAtTheEastEdge();
    void zoomThatTurnsTheMarkersOnRedrawsOnce();
    void frameModeStateTable_data();
    void frameModeStateTable();
    void redrawByAnotherCommandForgetsTheFrame_data();
    void redrawByAnotherCommandForgetsTheFrame();
    void mouseEventsReachTheHandlers();
    void hoverShowsAndHidesTheName();
    void clickOpensTheDetailWindow();
    void exitRecordsTheDetailWindowGeometry();
    void closeBoxClosesTheDetailWindow();

private:
    std::unique_ptr<ProgramDir> dir_;
};

void TestMainNavigation::initTestCase()
{
    dir_ = std::make_unique<ProgramDir>();
}

void TestMainNavigation::init()
{
    // Tests that write nothing to the store rely on this: they get the first-start view, at
    // magnification 1 with the markers off.
    ClearStore();
}

void TestMainNavigation::scrollSteps_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("steps");       // the scroll value's change after the snap
    QTest::addColumn<int>("viewPixels");  // how far the map moves in the view
    const int arrow = QAbstractSlider::SliderSingleStepAdd, page = QAbstractSlider::SliderPageStepAdd;
    // A scroll unit is 60 units on both axes, against 720 / level across and 30 / level down for a
    // view pixel. So 72 units at 1 are 4320 / 720 = 6 pixels, and 3 units down are 180 / 30 = 6 as
    // well.
    QTest::newRow("1 h arrow") << 1 << true << arrow << 72 << 6;
    QTest::newRow("1 h page") << 1 << true << page << 720 << 60;
    QTest::newRow("1 v arrow") << 1 << false << arrow << 3 << 6;
    QTest::newRow("1 v page") << 1 << false << page << 30 << 60;
    // A sheet pixel is 12 scroll units, so 18 falls to 12, and further down 40 falls to 36 and 200
    // to 192. The distance expected is that of the snapped value: 12 * 60 / 180 = 4 view pixels.
    QTest::newRow("4 h arrow, 18 snapped to 12") << 4 << true << arrow << 12 << 4;
    QTest::newRow("4 h page") << 4 << true << page << 180 << 60;
    QTest::newRow("4 v arrow") << 4 << false << arrow << 1 << 8;
    QTest::newRow("4 v page") << 4 << false << page << 10 << 80;
    QTest::newRow("16 h arrow, 40 snapped to 36") << 16 << true << arrow << 36 << 48;
    QTest::newRow("16 h page, 200 snapped to 192") << 16 << true << page << 192 << 256;
    // One unit is the smallest step a scroll bar has, and at 16 it already moves the map by 60 /
    // 1.875 = 32 view pixels.
    QTest::newRow("16 v arrow") << 16 << false << arrow << 1 << 32;
}

void TestMainNavigation::scrollSteps()
{
    QFETCH(int, level);
    QFETCH(bool, horizontal);
    QFETCH(int, action);
    // Only the magnification is stored; the edges of the view are left to the program's start.
    WriteStore({{"Disp/Ex_Level", QString::number(level)}});
    Program p(dir_->path());
    State& s = *p.s;
    QScrollBar* bar = horizontal ? p.w->view->hsbPic : p.w->view->vsbPic;
    const int before = bar->value();
    const int32_t x0 = s.View.DispX0(), y0 = s.View.DispY0();

    bar->triggerAction(QAbstractSlider::SliderAction(action));

    QCOMPARE(bar->value() - before, col<int>("steps"));
    const double unitsPerViewPixel = horizontal ? 720.0 / level : 30.0 / level;
    // Both bars count upwards, but X grows to the east while Y falls to the south. Turning the
    // second subtraction round gives a positive distance on either axis.
    const int32_t moved = horizontal ? s.View.DispX0() - x0 : y0 - s.View.DispY0();
    QCOMPARE(moved / unitsPerViewPixel, double(col<int>("viewPixels")));
    if (horizontal) {
        QCOMPARE(s.View.DispX0() % 720, 0);  // the west edge on a whole sheet pixel
        // The snap applies to the west edge alone. The east edge follows from the width and may
        // fall inside a sheet pixel: at 16 the width is 17955, which is no multiple of 720.
        QCOMPARE(s.View.DispX1(), RoundEven32(s.View.DispX0() + 399.0 * 720 / level));
    } else {
        QCOMPARE(s.View.DispY1(), RoundEven32(s.View.DispY0() - 399.0 * 30 / level));
    }
}

void TestMainNavigation::largestScrollValues()
{
    Program p(dir_->path());
    State& s = *p.s;
    p.w->view->vsbPic->setValue(p.w->view->vsbPic->maximum());
    p.w->view->hsbPic->setValue(p.w->view->hsbPic->maximum());
    QCOMPARE(p.w->view->vsbPic->value(), 1000);
    QCOMPARE(s.View.DispY0(), 105600);
    // 105600 less the height of the view at 1, 399 * 30 = 11970.
    QCOMPARE(s.View.DispY1(), 93630);
    // 21408 is 1784 * 12, a whole sheet pixel. It is compared with a number and not with
    // maximum(), since the snap can end below the largest value asked for.
    QCOMPARE(p.w->view->hsbPic->value(), 21408);
    QVERIFY(s.View.DispX1() <= s.WorldX1);
    QVERIFY(s.View.DispY1() >= s.WorldY1);
}

void TestMainNavigation::zoomInFromAFrameAndOutAgain()
{
    Program p(dir_->path());
    frmMain& w = *p.w;
    State& s = *p.s;
    QVERIFY(!w.chkYama->isChecked());  // no markers at 1 on a first start
    // Kept because the click replaces the view, and the expected corners can only be worked out
    // from the rectangle the frame was drawn in.
    const int32_t x0 = s.View.DispX0(), y0 = s.View.DispY0(), x1 = s.View.DispX1(), y1 = s.View.DispY1();

    // Other red on the map has the frame's colour, so the frame is measured as an increase over
    // this count.
    const int townRed = p.count(kWakuColour);
    w.mnuBig->trigger();
    QVERIFY(!w.view->lblMessage->isHidden());
    QCOMPARE(w.view->lblMessage->text(), QStringLiteral("拡大するエリアを指定して下さい"));
    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, 190, 300);
    QVERIFY(w.view->lblMessage->isHidden());
    QCOMPARE(p.count(kWakuColour), townRed + ringPixels());  // no town flag under the frame
    emit w.view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, 190, 300);

    // The frame at (140, 250), around two summits: a quarter of the view.
    int32_t ex0, ey0, ex1, ey1;
    // Pix2Pos goes by the view in the state it is given. A copy with the old rectangle put back
    // turns the frame's corners into positions without disturbing the running window.
    State old = s;
    old.View.setRect({x0, y0, x1, y1});
    Pix2Pos(old, 140, 250, ex0, ey0);
    Pix2Pos(old, 240, 350, ex1, ey1);
    QCOMPARE(int16_t(s.View.Ex_Level()), int16_t(4));
    QCOMPARE((QList<int32_t>{s.View.DispX0(), s.View.DispY0(), s.View.DispX1(), s.View.DispY1()}),
             (QList<int32_t>{ex0, ey0, ex1, ey1}));
    QVERIFY(!w.zoomFrame().on());
    // -1 stands for no frame drawn. It is separate from on(): the mode can be on with no frame
    // yet, while it waits for the first mouse move.
    QCOMPARE(w.zoomFrame().WakuX(), int16_t(-1));
    QVERIFY(w.chkYama->isChecked());  // the flag for 4 is on
    QCOMPARE(w.yamaOn(), kTrue);
    QVERIFY(w.cmdMapBig->isEnabled() && w.mnuBig->isEnabled());
    QVERIFY(w.cmdMapSmall->isEnabled() && w.mnuSmall->isEnabled());
    QCOMPARE(w.view->hsbPic->value(), int(std::floor((s.View.DispX0() - s.WorldX0) / 60.0)));
    // A quarter of the 72 used at 1. As 18 is no multiple of the 12 units of a sheet pixel, an
    // arrow click at 4 has to be snapped.
    QCOMPARE(w.view->hsbPic->singleStep(), 18);
    QVERIFY(p.hasMarkers());

    // On to 16 without a mouse move: the frame the click would have drawn.
    w.mnuBig->trigger();
    emit w.view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, 390, 10);
    QCOMPARE(int16_t(s.View.Ex_Level()), int16_t(16));
    QVERIFY(!w.cmdMapBig->isEnabled() && !w.mnuBig->isEnabled());
    QVERIFY(w.cmdMapSmall->isEnabled());

    // Out twice: four times the size around the same centre each time.
    for (int16_t level : {int16_t(4), int16_t(1)}) {
        int32_t ox0 = s.View.DispX0(), oy0 = s.View.DispY0(), ox1 = s.View.DispX1(), oy1 = s.View.DispY1();
        // ZoomOutRect works on the four values in place and starts from the current view, so it
        // has to run before the command replaces that view.
        ZoomOutRect(s, ox0, oy0, ox1, oy1);
        w.mnuSmall->trigger();
        QCOMPARE(int16_t(s.View.Ex_Level()), level);
        QCOMPARE((QList<int32_t>{s.View.DispX0(), s.View.DispY0(), s.View.DispX1(), s.View.DispY1()}),
                 (QList<int32_t>{ox0, oy0, ox1, oy1}));
        QVERIFY(w.cmdMapBig->isEnabled());
        // At 4 there is still a step left to go out; at 1 both the button and the menu item have
        // to go off.
        QCOMPARE(w.cmdMapSmall->isEnabled(), level == 4);
        QCOMPARE(w.mnuSmall->isEnabled(), level == 4);
    }
    QVERIFY(!w.chkYama->isChecked());  // back at 1, whose flag is off
    QCOMPARE(w.yamaOn(), kFalse);
    QVERIFY(p.platform.messages.empty());
    QVERIFY(!p.platform.busy);
}

void TestMainNavigation::zoomOutAtTheEastEdge()
{
    WriteStore({{"Disp/Ex_Level", "4"},
                {"Disp/DispX0", "10119780"},
                {"Disp/DispX1", "10191600"},
                {"Disp/DispY0", "140000"},
                {"Disp/DispY1", "137008"}});
    Program p(dir_->path());
    p.w->mnuSmall->trigger();
    QCOMPARE(int16_t(p.s->View.Ex_Level()), int16_t(1));
    QCOMPARE(p.s->View.DispX1(), p.s->WorldX1);
    // Four times the width around the old centre would reach 1.5 * 71820 = 107730 past the east
    // edge. The view has to be moved west instead and keep its full width of 287280.
    QCOMPARE(p.s->View.DispX0(), p.s->WorldX1 - 4 * 71820);
    QCOMPARE(p.w->view->hsbPic->value(), p.w->view->hsbPic->maximum());
}

void TestMainNavigation::zoomThatTurnsTheMarkersOnRedrawsOnce()
{
    Program p(dir_->path());
    frmMain& w = *p.w;
    QVERIFY(!w.chkYama->isChecked());
    w.mnuBig->trigger();
    // Cleared after the mode was entered, so that the list compared below holds only what the
    // click causes.
    p.platform.events.clear();
    emit w.view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, 190, 300);
    // The box follows the flag for 4 without drawing the triangles itself:
    // the busy pointer goes on and off once, for the one redraw.
    QVERIFY(w.chkYama->isChecked());
    QVERIFY(p.hasMarkers());
    QCOMPARE(p.platform.events, QStringList({QStringLiteral("busy"), QStringLiteral("default")}));
}

void TestMainNavigation::frameModeStateTable_data()
{
    // Steps: big, move x y, scroll, left x y, right, small. Expected after
    // the last step: the mode, whether a frame is drawn, the prompt.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("mode");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<int>("level");
    QTest::newRow("off, zoom-in command") << QStringList{"big"} << true << false << true << 1;
    // The second command brings the prompt back without erasing the frame. This is the one row
    // where mode, frame and prompt are on together.
    QTest::newRow("on, zoom-in again keeps the frame")
        << QStringList{"big", "move 200 200", "big"} << true << true << true << 1;
    QTest::newRow("on, mouse move draws") << QStringList{"big", "move 200 200"} << true << true << false << 1;
    QTest::newRow("on, moves again") << QStringList{"big", "move 200 200", "move 20 380"} << true << true << false << 1;
    // The scroll redraws the map, which takes the frame and its position but not the mode. The
    // next row goes on from there: the following mouse move draws a new frame.
    QTest::newRow("on, scroll forgets") << QStringList{"big", "move 200 200", "scroll"} << true << false << false << 1;
    QTest::newRow("on, scroll then move")
        << QStringList{"big", "move 200 200", "scroll", "move 100 100"} << true << true << false << 1;
    QTest::newRow("on, left click zooms")
        << QStringList{"big", "move 200 200", "left 200 200"} << false << false << false << 4;
    QTest::newRow("on, other button erases")
        << QStringList{"big", "move 200 200", "right"} << false << false << false << 1;
    QTest::newRow("off, other button changes nothing") << QStringList{"right"} << false << false << false << 1;
    QTest::newRow("on, Esc erases") << QStringList{"big", "move 200 200", "esc"} << false << false << false << 1;
    QTest::newRow("on, Esc before a move takes the prompt")
        << QStringList{"big", "esc"} << false << false << false << 1;
    QTest::newRow("off, Esc changes nothing") << QStringList{"esc"} << false << false << false << 1;
    // The left click comes without a move before it and takes the view to 4, so the 1 at the end
    // is the work of the last step and not the level the test started with.
    QTest::newRow("on, zoom-out command")
        << QStringList{"big", "left 200 200", "big", "move 50 50", "small"} << false << false << false << 1;
}

// The picture is held to the same answer as the state: a frame means at least ringPixels() red
// pixels. Other red on the map may add to that, and anything less counts as no frame.
void TestMainNavigation::frameModeStateTable()
{
    QFETCH(QStringList, steps);
    Program p(dir_->path());
    frmMain& w = *p.w;
    for (const QString& step : steps) {
        // Only "move" and "left" read the second and third part, so a row has to give them both
        // numbers. A word that matches no branch does nothing, so a new kind of step needs its
        // branch below.
        const QStringList a = step.split(' ');
        if (a[0] == "big")
            w.mnuBig->trigger();
        else if (a[0] == "small")
            w.mnuSmall->trigger();
        else if (a[0] == "move")
            emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, a[1].toDouble(), a[2].toDouble());
        else if (a[0] == "left")
            emit w.view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, a[1].toDouble(), a[2].toDouble());
        else if (a[0] == "right")
            emit w.view->picMap->mousePressed(Qt::RightButton, Qt::NoModifier, 10, 10);
        else if (a[0] == "esc")
            w.actLeaveFrame->trigger();
        else if (a[0] == "scroll")
            w.view->vsbPic->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    QCOMPARE(w.zoomFrame().on(), col<bool>("mode"));
    QCOMPARE(w.zoomFrame().WakuX() >= 0, col<bool>("frame"));
    QCOMPARE(!w.view->lblMessage->isHidden(), col<bool>("prompt"));
    QCOMPARE(int(p.s->View.Ex_Level()), col<int>("level"));
    // A drawn frame is exactly two red rings; otherwise none is left over.
    QCOMPARE(p.count(kWakuColour) >= ringPixels(), col<bool>("frame"));
}

void TestMainNavigation::redrawByAnotherCommandForgetsTheFrame_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("unchecking the box") << "uncheck";
    QTest::newRow("checking the box: markers over the frame") << "check";
    QTest::newRow("activation after a settings change") << "activate";
    QTest::newRow("reading a database") << "read";
    QTest::newRow("the extraction dialog") << "extract";
}

void TestMainNavigation::redrawByAnotherCommandForgetsTheFrame()
{
    QFETCH(QString, command);
    WriteStore(ViewAt4());
    Program p(dir_->path());
    frmMain& w = *p.w;
    // setChecked sends no signal when the box is ticked already. Clearing it first, before the
    // frame is drawn, makes the later tick a real change that redraws.
    if (command == "check")
        w.chkYama->setChecked(false);
    w.mnuBig->trigger();
    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, 200, 200);
    QVERIFY(w.zoomFrame().WakuX() >= 0);

    if (command == "uncheck") {
        w.chkYama->setChecked(false);
    } else if (command == "check") {
        w.chkYama->setChecked(true);
        QVERIFY(p.hasMarkers());
    } else if (command == "activate") {
        // The setting is changed in the state by hand, which draws nothing by itself; activating
        // the window has to notice the change and redraw.
        p.s->View.setDisp(MountainDisplay::Never);
        Activate(w);
    } else if (command == "read") {
        p.platform.openFileAnswers << dir_->path() + "Yamdat.csv";
        w.mnuFile_Read->trigger();
    } else {
        // The dialog runs its own event loop inside trigger(), so the timer has to be set first.
        // It fires in that loop and closes the dialog; set afterwards, it would never be reached.
        QTimer::singleShot(0, &w, [] { QApplication::activeModalWidget()->close(); });
        w.mnuDispExtract->trigger();
    }
    QVERIFY(w.zoomFrame().on());  // the mode stays on
    // The position has to be forgotten although the mode stays on: the pixels the frame covered
    // belong to a picture that has been replaced.
    QCOMPARE(w.zoomFrame().WakuX(), int16_t(-1));
    const QImage redrawn = p.image();
    QVERIFY(p.count(kWakuColour) < ringPixels());  // no frame left in the image

    // The next moves draw and move one frame; nothing stale comes back.
    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, 100, 300);
    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, 300, 100);
    emit w.view->picMap->mousePressed(Qt::RightButton, Qt::NoModifier, 0, 0);
    // The frame puts back what it covered when it moves and when the right button ends the mode.
    // Had it kept pixels from before the redraw, they would show here as a difference.
    QCOMPARE(p.image(), redrawn);
}

void TestMainNavigation::mouseEventsReachTheHandlers()
{
    Program p(dir_->path());
    frmMain& w = *p.w;
    const QImage before = p.image();
    w.cmdMapBig->click();
    QVERIFY(w.zoomFrame().on());
    // picMap reports drawing-area pixels: its border is one pixel.
    const QPointF at(201, 201);
    QMouseEvent move(QEvent::MouseMove, at, w.view->picMap->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w.view->picMap, &move);
    // (201, 201) in the widget is (200, 200) in the drawing area, and the frame starts 50 pixels
    // before that. With the border left in, this would be 151.
    QCOMPARE(w.zoomFrame().WakuX(), int16_t(150));
    QCOMPARE(w.zoomFrame().WakuY(), int16_t(150));
    QMouseEvent press(QEvent::MouseButtonPress, at, w.view->picMap->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w.view->picMap, &press);
    QVERIFY(!w.zoomFrame().on());
    QCOMPARE(p.image(), before);

    // The scroll bars' page clicks reach their handlers.
    const int32_t y0 = p.s->View.DispY0();
    w.view->vsbPic->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // One page at 1 is 30 scroll units of 60, southwards.
    QCOMPARE(y0 - p.s->View.DispY0(), 1800);
}

void TestMainNavigation::hoverShowsAndHidesTheName()
{
    WriteStore({{"Disp/Ex_Level", "4"},
                {"Disp/DispX0", "9720000"},
                {"Disp/DispY0", "158400"},
                {"Disp/DispX1", "9791820"},
                {"Disp/DispY1", "155408"}});
    Program p(dir_->path());
    frmMain& w = *p.w;
    State& s = *p.s;
    QVERIFY(s.PlotCount >= 1);
    // Copied and not referenced, as redraws further down can fill PlotList anew while this point
    // is still in use.
    const PlotPoint pt = s.PlotList[0];
    const QString name = s.MtData[pt.Index].Sanmei;

    // Three pixels to the right and two up still pick the marker, while ten to the right further
    // down do not. The test does not fix the reach any closer than that.
    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, pt.X + 3, pt.Y - 2);
    QCOMPARE(s.CurPlot, int16_t(0));
    QVERIFY(!w.view->lblMt->isHidden());
    QCOMPARE(w.view->lblMt->text(), name);

    // The label lies over the map and reports the pointer through a signal of its own, so hiding
    // it does not go through picMap.
    emit w.view->lblMt->mouseMoved();  // moving onto the label hides it
    QVERIFY(w.view->lblMt->isHidden());
    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, pt.X, pt.Y);
    QVERIFY(!w.view->lblMt->isHidden());

    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, pt.X + 10, pt.Y);
    QCOMPARE(s.CurPlot, int16_t(-1));
    QVERIFY(w.view->lblMt->isHidden());

    // The pointer leaving the map, and every full redraw, take the label.
    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, pt.X, pt.Y);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.view->picMap, &leave);
    QVERIFY(w.view->lblMt->isHidden());
    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, pt.X, pt.Y);
    w.view->vsbPic->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QVERIFY(w.view->lblMt->isHidden());
    QVERIFY(s.PlotCount >= 1);
    // The scroll has moved the markers, so the position is read from the list again and not taken
    // from the earlier copy.
    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, s.PlotList[0].X, s.PlotList[0].Y);
    QVERIFY(!w.view->lblMt->isHidden());
    p.platform.openFileAnswers << dir_->path() + "Yamdat.csv";
    w.mnuFile_Read->trigger();
    QVERIFY(w.view->lblMt->isHidden());

    // In the frame mode the label keeps its state.
    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, pt.X, pt.Y);
    w.mnuBig->trigger();
    // Outside the frame mode a move this far away would hide the label. In the mode it only drives
    // the frame, and CurPlot keeps its value as well.
    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, pt.X + 50, pt.Y);
    QVERIFY(!w.view->lblMt->isHidden());
    QCOMPARE(s.CurPlot, int16_t(0));
    // The right button ends the mode without a zoom, so the part below meets ordinary hovering
    // again in the same view.
    emit w.view->picMap->mousePressed(Qt::RightButton, Qt::NoModifier, 0, 0);

    // With the markers hidden hovering shows nothing.
    w.chkYama->setChecked(false);
    QVERIFY(w.view->lblMt->isHidden());
    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, pt.X, pt.Y);
    QVERIFY(w.view->lblMt->isHidden());
}

void TestMainNavigation::clickOpensTheDetailWindow()
{
    WriteStore({{"Disp/Ex_Level", "4"},
                {"Disp/DispX0", "9720000"},
                {"Disp/DispY0", "158400"},
                {"Disp/DispX1", "9791820"},
                {"Disp/DispY1", "155408"}});
    Program p(dir_->path());
    frmMain& w = *p.w;
    State& s = *p.s;
    const PlotPoint pt = s.PlotList[0];

    // No marker in reach: nothing opens.
    emit w.view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, pt.X + 10, pt.Y + 10);
    QCOMPARE(s.CurPlot, int16_t(-1));
    // detailWindow() stays null until a marker has been hit for the first time; from then on the
    // one window is hidden and shown again.
    QVERIFY(!w.detailWindow());

    // Start-up has recorded events of its own, or may have; cleared here, the first entry in the
    // list belongs to the click.
    p.platform.events.clear();
    emit w.view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, pt.X, pt.Y);
    QCOMPARE(s.CurPlot, int16_t(0));
    QVERIFY(w.detailWindow());
    QVERIFY(!w.detailWindow()->isHidden());
    QCOMPARE(s.MtDatLoaded, kTrue);
    // value(0) gives an empty string when nothing was recorded, so the check fails plainly instead
    // of reading past the end of the list.
    QCOMPARE(p.platform.events.value(0), QStringLiteral("busy"));
    QVERIFY(!p.platform.busy);  // the detail window has reset it

    // A click beside every marker leaves the open window as it is.
    frmMtDat* detail = w.detailWindow();
    emit w.view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, 5, 5);
    QCOMPARE(w.detailWindow(), detail);

    // Hidden by "戻る", shown again by the next click: the same window.
    detail->cmdExit->click();
    QVERIFY(detail->isHidden());
    emit w.view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, pt.X, pt.Y);
    QCOMPARE(w.detailWindow(), detail);
    QVERIFY(!detail->isHidden());

    // With the markers hidden a click opens nothing.
    detail->hide();
    w.chkYama->setChecked(false);
    emit w.view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, pt.X, pt.Y);
    QVERIFY(detail->isHidden());
}

void TestMainNavigation::exitRecordsTheDetailWindowGeometry()
{
    WriteStore({{"Disp/Ex_Level", "4"},
                {"Disp/DispX0", "9720000"},
                {"Disp/DispY0", "158400"},
                {"Disp/DispX1", "9791820"},
                {"Disp/DispY1", "155408"}});
    Program p(dir_->path());
    const PlotPoint pt = p.s->PlotList[0];
    emit p.w->view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, pt.X, pt.Y);
    frmMtDat* detail = p.w->detailWindow();
    QVERIFY(detail);
    detail->cmdExit->click();  // hidden, still loaded
    // Moved while hidden, so the values stored at exit have to come from the window as it is then
    // and not from its last place on the screen.
    detail->move(100, 50);
    p.w->mnuExit->trigger();
    QVERIFY(detail->isHidden());
    // The geometry is stored at 12 units to the pixel: a top of 50 gives 600 and a left of 100
    // gives 1200.
    QCOMPARE(ReadStore("Window/MtDat_Top"), QStringLiteral("600"));
    QCOMPARE(ReadStore("Window/MtDat_Left"), QStringLiteral("1200"));
    // The size depends on the window system's frame, so it is compared with the live
    // frameGeometry() and not with fixed numbers.
    QCOMPARE(ReadStore("Window/MtDat_Height").toInt(), detail->frameGeometry().height() * 12);
    QCOMPARE(ReadStore("Window/MtDat_Width").toInt(), detail->frameGeometry().width() * 12);
}

void TestMainNavigation::closeBoxClosesTheDetailWindow()
{
    WriteStore({{"Disp/Ex_Level", "4"},
                {"Disp/DispX0", "9720000"},
                {"Disp/DispY0", "158400"},
                {"Disp/DispX1", "9791820"},
                {"Disp/DispY1", "155408"}});
    Program p(dir_->path());
    const PlotPoint pt = p.s->PlotList[0];
    emit p.w->view->picMap->mousePressed(Qt::LeftButton, Qt::NoModifier, pt.X, pt.Y);
    // A QPointer turns null if its object is deleted. The checks after close() count on the window
    // still being there, hidden and no longer loaded.
    QPointer<frmMtDat> detail = p.w->detailWindow();
    QVERIFY(detail && !detail->isHidden());
    // A spy counts from the moment it is made, so it has to exist before close().
    QSignalSpy unloaded(p.w.get(), &frmMain::unloaded);
    p.w->close();
    QVERIFY(detail->isHidden());
    QVERIFY(!detail->isLoaded());
    // Closing the detail window along with the main one must not report the main window's end a
    // second time.
    QCOMPARE(unloaded.count(), 1);
}

QTEST_MAIN(TestMainNavigation)
#include "tst_frmMain_navigation.moc"
