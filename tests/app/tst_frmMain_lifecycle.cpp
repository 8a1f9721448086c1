// The main window's start-up, activation handling, check box, commands and
// shut-down, run offscreen on a fixture program directory.
#include "main_window_fixture.h"

#include "core/units.h"
#include "dialogs/frmDispSet.h"
#include "dialogs/frmFileSet.h"
#include "dialogs/window_geometry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <initializer_list>

using namespace MainFixture;

namespace {

// Compared with the recorded message character by character, the "\r\n" included.
const QString kRefusal =
    QStringLiteral("山を表示するには、まず ﾌｧｲﾙ-ﾃﾞｰﾀ読み込み コマンドで\r\n山岳データベースを読み込んで下さい");

using Store = QList<QPair<QString, QString>>;

}  // namespace

// The tests share one program directory, made in initTestCase, while init empties the settings
// store before each test function and each data row. A test therefore writes the settings it needs
// first and creates its Program afterwards, since Form_Load runs in the Program constructor unless
// told otherwise. The recording platform then shows which messages, file requests, clipboard
// writes and help calls the window made.
class TestMainLifecycle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void layoutAndCaptions();
    void firstStartWithEmptyStore();
    void storeWithDispAlways();
    void zoomButtonsByStoredLevel_data();
    void zoomButtonsByStoredLevel();
    void displayMenuMirrorsTheButtons();
    void activationRoundTrips_data();
    void activationRoundTrips();
    void displaySettingsDialogIsFollowedByActivation();
    void uncheckAndCheckWithData();
    void refusedCheckKeepsSettingsAndDoesNotRepeat_data();
    void refusedCheckKeepsSettingsAndDoesNotRepeat();
    void readCommand_data();
    void readCommand();
    void copyTakesTheImageWithTheFrame();
    void exitRecordsGeometryCloseBoxDoesNot();
    void settingsRoundTripThroughStartAndExit();
    void exitWarnsOfTheStoreThenClosesHelp_data();
    void exitWarnsOfTheStoreThenClosesHelp();
    void aboutBoxAndFileSettingsOpen();
    void helpRequests_data();
    void helpRequests();

private:
    // Made in initTestCase, so that the QVERIFY checks in its constructor run inside a test
    // function. The temporary directory lasts as long as this object.
    std::unique_ptr<ProgramDir> dir_;
};

void TestMainLifecycle::initTestCase()
{
    dir_ = std::make_unique<ProgramDir>();
}

void TestMainLifecycle::init()
{
    ClearStore();
}

void TestMainLifecycle::layoutAndCaptions()
{
    Program p(dir_->path());
    frmMain& w = *p.w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Kumoro"));
    QCOMPARE(w.font().family(), QStringLiteral("IPAGothic"));
    QCOMPARE(w.font().pixelSize(), 15);
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0xc0, 0xc0, 0xc0));
    QVERIFY(!w.windowIcon().isNull());

    // The view starts at the central widget's origin.
    QCOMPARE(w.view->mapTo(&w, QPoint(0, 0)), w.centralWidget()->mapTo(&w, QPoint(0, 0)));
    QCOMPARE(w.view->picMap->geometry(), QRect(0, 0, 401, 401));
    // The vertical bar begins where the 401-pixel map ends, and the horizontal bar begins just
    // below the map.
    QCOMPARE(w.view->vsbPic->geometry(), QRect(401, 0, 20, 401));
    QCOMPARE(w.view->hsbPic->geometry(), QRect(0, 401, 401, 22));
    const QList<QPair<QToolButton*, QString>> buttons{{w.cmdMapBig, QStringLiteral("拡大")},
                                                      {w.cmdMapSmall, QStringLiteral("縮小")},
                                                      {w.cmdDatExt, QStringLiteral("抽出")},
                                                      {w.cmdCopy, QStringLiteral("複写")}};
    for (int i = 0; i < buttons.size(); ++i) {
        // The buttons are 61 pixels high but placed every 60, so neighbours share one pixel row.
        // The fourth covers rows 180 to 240, which leaves it clear of the check box at 258.
        QCOMPARE(buttons[i].first->geometry(), QRect(432, 60 * i, 61, 61));
        QCOMPARE(buttons[i].first->text(), buttons[i].second);
        QCOMPARE(buttons[i].first->iconSize(), QSize(32, 32));
    }
    QCOMPARE(w.chkYama->geometry(), QRect(426, 258, 79, 25));
    QCOMPARE(w.chkYama->text(), QStringLiteral("山を表示"));

    // Shrunk as far as it goes, the window still holds every control; it
    // can still grow.
    w.resize(100, 100);
    // Lets pending layout and resize events run before the geometry is read.
    QCoreApplication::processEvents();
    const QRect client = w.centralWidget()->rect();
    for (const QWidget* c :
         std::initializer_list<const QWidget*>{w.view, w.cmdMapBig, w.cmdMapSmall, w.cmdDatExt, w.cmdCopy, w.chkYama})
        QVERIFY2(client.contains(c->geometry()), qPrintable(c->objectName() + c->metaObject()->className()));
    // The smallest client area is set by the outermost controls: the check box ends at 426 + 79 =
    // 505 and the horizontal scroll bar at 401 + 22 = 423.
    QCOMPARE(client.size(), QSize(505, 423));
    w.resize(800, 700);
    QCOMPARE(w.size(), QSize(800, 700));

    // Flattens the menu bar into one list: menu titles as they are, items indented by two spaces,
    // separators as "-". One comparison then covers texts, order and grouping. Submenus are not
    // entered, so the language menu counts as a single item.
    QStringList menus;
    for (QAction* top : w.menuBar()->actions()) {
        menus << top->text();
        for (QAction* item : top->menu()->actions())
            menus << (item->isSeparator() ? QStringLiteral("-") : QStringLiteral("  ") + item->text());
    }
    QCOMPARE(menus,
             QStringList({"ﾌｧｲﾙ(&F)",
                          "  ﾃﾞｰﾀ読み込み(&D)...",
                          "  GPXで書き出し(&G)...",
                          "  地図を画像で保存(&P)...",
                          "  GPSログを開く(&T)...",
                          "-",
                          "  終了(&X)",
                          "表示(&V)",
                          "  地図拡大(&B)",
                          "  地図縮小(&S)",
                          "-",
                          "  抽出(&E)",
                          "  登頂記録(&K)...",
                          "  GPSログ(&G)",
                          "-",
                          "  山を検索(&F)",
                          "-",
                          "  山名を表示(&N)",
                          "  縮尺ﾊﾞｰ(&M)",
                          "  山リスト(&L)",
                          "設定(&O)",
                          "  ﾌｧｲﾙ(&M)...",
                          "  表示(&D)...",
                          "  言語 / Language(&L)",
                          "ﾍﾙﾌﾟ(&H)",
                          "  目次(&C)",
                          "  キーワードによる検索(&S)",
                          "-",
                          "  バージョン情報(&A)"}));
}

void TestMainLifecycle::firstStartWithEmptyStore()
{
    // Loading is held back so that the check box can be watched before Form_Load touches it.
    Program p(dir_->path(), false);
    // What the state holds when the box changes: it must happen during the
    // first activation, before the towns and the database are read.
    QList<QList<int>> changes;
    // Each entry holds the new check state, the town count and the mountain count at the moment of
    // the change.
    connect(p.w->chkYama, &QCheckBox::toggled, p.w.get(), [&](bool on) {
        changes << QList<int>{on, p.s->TownCount, p.s->MtCount};
    });
    p.w->Form_Load();

    // The exit test stores 60 pixels as 720, which is 12 twips a pixel. The height and width here
    // are thus 474 and 558 pixels.
    const TwipsGeometry g = RecordWindowTwips(p.w.get());
    QCOMPARE(g.Top, int16_t(0));
    QCOMPARE(g.Left, int16_t(0));
    QCOMPARE(g.Height, int16_t(5688));
    QCOMPARE(g.Width, int16_t(6696));

    // Exactly one change, to unchecked, while both counts were still 0. As toggled is emitted only
    // when the state differs, the box must have been checked before Form_Load.
    QCOMPARE(changes, (QList<QList<int>>{{0, 0, 0}}));
    QCOMPARE(p.w->yamaOn(), kFalse);
    QVERIFY(!p.w->chkYama->isChecked());
    QCOMPARE(p.s->TownCount, int16_t(2));
    QCOMPARE(p.s->MtCount, int16_t(3));
    QVERIFY(p.hasTowns());
    QVERIFY(!p.hasMarkers());
    // The flags stand for levels 1, 4 and 16 in that order. The first start is at level 1, whose
    // flag is off, and so the box ends unchecked although the database has been read.
    QVERIFY((p.s->View.Shukushaku() == std::array{false, true, true}));
    QVERIFY(p.platform.messages.empty());
    QVERIFY(!p.platform.busy);
    // SetScroll counts whole scroll units from the world's west and north edges. A vertical value
    // of 0 means that the view's north edge is less than one unit below WorldY0, or not below it.
    QCOMPARE(p.w->view->hsbPic->value(), 17100);
    QCOMPARE(p.w->view->vsbPic->value(), 0);
}

void TestMainLifecycle::storeWithDispAlways()
{
    // Display mode 2 means always, and InitReadData 0 leaves the database unread at start-up.
    WriteStore({{"Disp/Disp", "2"}, {"Kumoro/InitReadData", "0"}});
    Program p(dir_->path());
    // The box may stand checked with no mountains loaded. Start-up accepts this without the
    // refusal message that a click on the box would bring.
    QVERIFY(p.w->chkYama->isChecked());
    QCOMPARE(p.w->yamaOn(), kTrue);
    QCOMPARE(p.s->MtCount, int16_t(0));
    QVERIFY(p.hasTowns());
    QVERIFY(!p.hasMarkers());

    // Reading a database through the File menu draws its markers.
    p.platform.openFileAnswers << dir_->path() + "Yamdat.csv";
    p.w->mnuFile_Read->trigger();
    QCOMPARE(p.s->MtCount, int16_t(3));
    QCOMPARE(p.s->PlotCount, int16_t(3));
    QVERIFY(p.hasMarkers());
    QVERIFY(p.hasTowns());
    // Covers the start-up as well as the read, since the recorder has not been cleared in between.
    QVERIFY(p.platform.messages.empty());
}

void TestMainLifecycle::zoomButtonsByStoredLevel_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("big");
    QTest::addColumn<bool>("small");
    // At level 1 one can only zoom in and at level 16 only zoom out; level 4 allows both.
    QTest::newRow("1") << "1" << 1 << true << false;
    QTest::newRow("4") << "4" << 4 << true << true;
    QTest::newRow("16") << "16" << 16 << false << true;
    // A stored number that is none of the three levels falls back to level 1, buttons included.
    QTest::newRow("3 becomes 1") << "3" << 1 << true << false;
}

void TestMainLifecycle::zoomButtonsByStoredLevel()
{
    QFETCH(QString, stored);
    QFETCH(int, level);
    QFETCH(bool, big);
    QFETCH(bool, small);
    WriteStore({{"Disp/Ex_Level", stored}});
    Program p(dir_->path());
    QCOMPARE(int(p.s->View.Ex_Level()), level);
    QCOMPARE(p.w->cmdMapBig->isEnabled(), big);
    QCOMPARE(p.w->cmdMapSmall->isEnabled(), small);
}

void TestMainLifecycle::displayMenuMirrorsTheButtons()
{
    // Level 16 has the zoom-in button disabled and the zoom-out button enabled. The items are then
    // set the other way round, so a missing copy would show.
    WriteStore({{"Disp/Ex_Level", "16"}});
    Program p(dir_->path());
    // Whatever the items held before, opening the menu copies the buttons.
    p.w->mnuBig->setEnabled(true);
    p.w->mnuSmall->setEnabled(false);
    // Emitting the signal runs the handler without a popup having to open.
    emit p.w->mnuDisp->aboutToShow();
    QVERIFY(!p.w->mnuBig->isEnabled());
    QVERIFY(p.w->mnuSmall->isEnabled());
}

void TestMainLifecycle::activationRoundTrips_data()
{
    QTest::addColumn<Store>("store");
    QTest::addColumn<int>("newDisp");
    // -1 sets the flag, 0 clears it. The columns from "checked" on are what must hold after the
    // activation.
    QTest::addColumn<int>("newFlag");  // the current level's flag, -2 unchanged
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("towns");
    QTest::addColumn<bool>("markers");
    QTest::addColumn<int>("messages");

    // This store gives no flags, so level 4 uses its default, which is on, and the program starts
    // with the box checked. An empty store starts at level 1, whose flag is off, with the box
    // unchecked.
    const Store shownAt4 = ViewAt4();
    QTest::newRow("never while shown: bare map") << shownAt4 << 0 << -2 << false << false << false << 0;
    QTest::newRow("flag cleared while shown: bare map") << shownAt4 << 1 << 0 << false << false << false << 0;
    QTest::newRow("always while hidden: markers over the view") << Store{} << 2 << -2 << true << true << true << 0;
    QTest::newRow("flag set while hidden") << Store{} << 1 << -1 << true << true << true << 0;
    // The refusal unchecks the box again, and unchecking leaves the bare map, so the town names
    // are expected to be gone as well.
    QTest::newRow("always, no data: refused once")
        << Store{{"Kumoro/InitReadData", "0"}} << 2 << -2 << false << false << false << 1;
    // Mode 1, by level, is already the default, so this row sets the value that is there.
    QTest::newRow("nothing changed: no redraw") << shownAt4 << 1 << -2 << true << true << true << 0;
}

void TestMainLifecycle::activationRoundTrips()
{
    QFETCH(Store, store);
    QFETCH(int, newDisp);
    QFETCH(int, newFlag);
    WriteStore(store);
    Program p(dir_->path());
    // Taken after start-up, so that only redraws caused by the activation are counted.
    const int refreshes = p.w->view->canvas.refreshCount();

    // The settings are changed in the view model alone. The box and the picture must stay behind
    // until the activation brings them into line.
    p.s->View.setDisp(MountainDisplay(newDisp));
    if (newFlag != -2)
        p.s->View.setShukushaku(ZoomIndex(p.s->View.Ex_Level()), newFlag == kTrue);
    Activate(*p.w);

    QCOMPARE(p.w->chkYama->isChecked(), col<bool>("checked"));
    QCOMPARE(p.hasTowns(), col<bool>("towns"));
    QCOMPARE(p.hasMarkers(), col<bool>("markers"));
    QCOMPARE(int(p.platform.messages.size()), col<int>("messages"));
    // Bringing the box into line runs its own change handling, which must not overwrite the mode
    // just chosen. In the refused row it stays 2 although the box ends unchecked.
    QCOMPARE(int(p.s->View.Disp()), newDisp);  // the user's choice stands
    // Comparing with a QByteArray compares the tag's characters; two plain char pointers would
    // compare addresses.
    if (QTest::currentDataTag() == QByteArray("nothing changed: no redraw"))
        QCOMPARE(p.w->view->canvas.refreshCount(), refreshes);

    // A second activation changes nothing and asks nothing.
    const QImage before = p.image();
    // In the refused row this shows that the message is not repeated: the count must still be 1,
    // not 2.
    Activate(*p.w);
    QCOMPARE(int(p.platform.messages.size()), col<int>("messages"));
    QCOMPARE(p.image(), before);
}

void TestMainLifecycle::displaySettingsDialogIsFollowedByActivation()
{
    WriteStore(ViewAt4());
    Program p(dir_->path());
    QVERIFY(p.w->chkYama->isChecked());
    int activations = 0;
    // Counts changes of the check box, not window activations.
    connect(p.w->chkYama, &QCheckBox::toggled, p.w.get(), [&] { ++activations; });
    // Choose "山を表示しない" and confirm, once the dialog is up.
    QTimer::singleShot(0, p.w.get(), [] {
        // The timer is queued before the menu command and fires in the dialog's own event loop,
        // when the dialog is the active modal widget.
        auto* dialog = qobject_cast<frmDispSet*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        for (auto* option : dialog->findChildren<QRadioButton*>())
            if (option->text() == QStringLiteral("山を表示しない"))
                option->click();
        for (auto* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("設定"))
                button->click();
    });
    // Returns only after the queued function has confirmed the dialog, so the checks below see the
    // finished state.
    p.w->mnuSetDisp->trigger();
    QTest::qWait(50);  // a late activation event must change nothing more
    QCOMPARE(int16_t(p.s->View.Disp()), int16_t(0));
    QVERIFY(!p.w->chkYama->isChecked());
    QCOMPARE(p.w->yamaOn(), kFalse);
    // The box changed once, even with a late activation event: the second pass found box and
    // settings in agreement.
    QCOMPARE(activations, 1);
    QVERIFY(!p.hasMarkers());
    QVERIFY(!p.hasTowns());
}

void TestMainLifecycle::uncheckAndCheckWithData()
{
    WriteStore(ViewAt4());
    Program p(dir_->path());
    QVERIFY(p.hasMarkers());

    p.w->chkYama->setChecked(false);
    QCOMPARE(p.w->yamaOn(), kFalse);
    // Unchecking by hand clears the flag of the current level, here index 1 for level 4.
    QCOMPARE(p.s->View.Shukushaku()[1], false);
    QVERIFY(!p.hasMarkers());
    QVERIFY(!p.hasTowns());  // the map alone

    p.w->chkYama->setChecked(true);
    QCOMPARE(p.w->yamaOn(), kTrue);
    QCOMPARE(p.s->View.Shukushaku()[1], true);
    QVERIFY(p.hasMarkers());
    // Checking draws the markers onto the picture as it is. The town names went with the
    // unchecking and are not brought back by it.
    QVERIFY(!p.hasTowns());  // still without town names
    QVERIFY(p.platform.messages.empty());

    // Setting the state it already shows runs nothing.
    const int refreshes = p.w->view->canvas.refreshCount();
    // setChecked with the present state emits no toggled signal, so the handling and its redraw do
    // not run.
    p.w->chkYama->setChecked(true);
    QCOMPARE(p.w->view->canvas.refreshCount(), refreshes);
}

void TestMainLifecycle::refusedCheckKeepsSettingsAndDoesNotRepeat_data()
{
    // "disp" is the stored mode. The other two columns are the mode and the level 1 flag after the
    // refused click, with -1 for on and 0 for off.
    QTest::addColumn<int>("disp");
    QTest::addColumn<int>("expectedDisp");
    QTest::addColumn<int>("expectedFlag");
    // The nested unchecking records 0 first; the outer handling then records
    // the user's request, which the next activation agrees with.
    QTest::newRow("by level") << 1 << 1 << -1;
    // From mode 0, never, the request turns the mode to 2, always, and the level's flag stays off.
    // In the row above the mode stays 1 and the flag is switched on instead.
    QTest::newRow("never") << 0 << 2 << 0;
}

void TestMainLifecycle::refusedCheckKeepsSettingsAndDoesNotRepeat()
{
    QFETCH(int, disp);
    // No database is read, which is what makes the click below be refused.
    WriteStore({{"Kumoro/InitReadData", "0"}, {"Disp/Disp", QString::number(disp)}});
    Program p(dir_->path());
    QVERIFY(!p.w->chkYama->isChecked());
    bool checkedDuringMessage = false;
    // Called while the message is up, to catch the box's state at that moment: it must still be
    // checked, and be unchecked only afterwards.
    p.platform.onMessage = [&](const QString&) { checkedDuringMessage = p.w->chkYama->isChecked(); };

    // click() goes the way of a user's click and toggles the box.
    p.w->chkYama->click();

    QCOMPARE(int(p.platform.messages.size()), 1);
    QCOMPARE(p.platform.messages[0].text, kRefusal);
    QCOMPARE(p.platform.messages[0].icon, MsgIcon::Exclamation);
    QVERIFY(checkedDuringMessage);
    QVERIFY(!p.w->chkYama->isChecked());
    // yamaOn keeps the user's request and may differ from the box. Here it is on while the box is
    // off, which is why the markers appear as soon as a database is read.
    QCOMPARE(p.w->yamaOn(), kTrue);
    QCOMPARE(int(p.s->View.Disp()), col<int>("expectedDisp"));
    QCOMPARE(p.s->View.Shukushaku()[0] ? -1 : 0, col<int>("expectedFlag"));

    // An activation compares settings and request. As both say on, it must not try to check the
    // box again, or the message would come back at every return to the window.
    Activate(*p.w);
    Activate(*p.w);
    QCOMPARE(int(p.platform.messages.size()), 1);

    // Once data is read, the markers follow the user's request.
    p.platform.openFileAnswers << dir_->path() + "Yamdat.csv";
    p.w->mnuFile_Read->trigger();
    QVERIFY(p.hasMarkers());
}

void TestMainLifecycle::readCommand_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestMainLifecycle::readCommand()
{
    QFETCH(bool, chosen);
    // Mode always with no database: the box is checked but nothing is plotted, so markers can only
    // come from the read command.
    WriteStore({{"Kumoro/InitReadData", "0"}, {"Disp/Disp", "2"}});
    Program p(dir_->path());
    const QString path = dir_->path() + "Yamdat.csv";
    if (chosen)
        p.platform.openFileAnswers << path;
    // With no answer queued the file request counts as cancelled, and the file name must then stay
    // at this value.
    const QString before = p.s->MtDataFile;
    const int refreshes = p.w->view->canvas.refreshCount();

    p.w->mnuFile_Read->trigger();

    QCOMPARE(int(p.platform.openFileRequests.size()), 1);
    const OpenFileRequest& r = p.platform.openFileRequests[0];
    QCOMPARE(r.initialDir, dir_->path());
    QCOMPARE(r.filterDescription, QStringLiteral("(CSV形式)"));
    QCOMPARE(r.pattern, QStringLiteral("*.csv"));
    QCOMPARE(p.s->MtDataFile, chosen ? path : before);
    QCOMPARE(p.s->MtCount, int16_t(chosen ? 3 : 0));
    // A read redraws the view exactly once, and a cancelled request not at all.
    QCOMPARE(p.w->view->canvas.refreshCount(), refreshes + (chosen ? 1 : 0));
    QCOMPARE(p.hasMarkers(), chosen);
}

void TestMainLifecycle::copyTakesTheImageWithTheFrame()
{
    Program p(dir_->path());
    // Starts the zoom-in mode. init has emptied the store, so the level is 1 and the command is
    // enabled.
    p.w->mnuBig->trigger();
    // Emitted directly in place of a real pointer move. It makes the 100 x 100 frame be drawn
    // around (200, 200).
    emit p.w->view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, 200, 200);
    p.w->actCopy->trigger();
    QCOMPARE(p.platform.clipboardWrites, 1);
    // The picture is the 401-pixel map control less its one-pixel border on each side.
    QCOMPARE(p.platform.clipboard.size(), QSize(399, 399));
    QCOMPARE(p.platform.clipboard, p.image());
    // The two points lie 49 pixels either side of the pointer, on opposite corners of the frame.
    // The constant for the towns' red serves here as the frame's red too.
    QCOMPARE(p.platform.clipboard.pixel(151, 151), QRgb(kTownRed));  // the frame's outer ring
    QCOMPARE(p.platform.clipboard.pixel(249, 249), QRgb(kTownRed));
}

void TestMainLifecycle::exitRecordsGeometryCloseBoxDoesNot()
{
    for (bool byExit : {true, false}) {
        // init runs once for the whole function, so the second pass has to clear what the first
        // one stored.
        ClearStore();
        WriteStore({{"Window/Kumoro_Top", "120"}, {"Window/Kumoro_Left", "240"}});
        Program p(dir_->path());
        QSignalSpy unloaded(p.w.get(), &frmMain::unloaded);
        // At 12 twips a pixel, x = 50 becomes a Left of 600 and y = 60 a Top of 720. These reach
        // the store only through the exit command; after the close box the values written above
        // remain.
        p.w->move(50, 60);
        if (byExit)
            p.w->mnuExit->trigger();
        else
            p.w->close();
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(p.w->isHidden());
        QCOMPARE(ReadStore("Window/Kumoro_Top"), byExit ? QStringLiteral("720") : QStringLiteral("120"));
        QCOMPARE(ReadStore("Window/Kumoro_Left"), byExit ? QStringLiteral("600") : QStringLiteral("240"));
        // Height and width were not put into the store above, yet they must be there with their
        // first-run values after either way of closing.
        QCOMPARE(ReadStore("Window/Kumoro_Height"), QStringLiteral("5688"));
        QCOMPARE(ReadStore("Window/Kumoro_Width"), QStringLiteral("6696"));
        // The help viewer is told, last, that it is no longer needed.
        QCOMPARE(p.platform.helps.back().command, HelpCommand::Quit);
        QCOMPARE(p.platform.helps.back().data, 0);
    }
}

void TestMainLifecycle::settingsRoundTripThroughStartAndExit()
{
    const Store stored{
        {"Kumoro/MapDir", dir_->path()},
        {"Kumoro/MtDataFile", dir_->path() + "Yamdat.csv"},
        {"Kumoro/InitReadData", "-1"},
        {"Kumoro/TownDataFile", dir_->path() + "Town.csv"},
        {"Window/Kumoro_Top", "720"},
        {"Window/Kumoro_Left", "1200"},
        {"Window/Kumoro_Height", "6000"},
        {"Window/Kumoro_Width", "7200"},
        {"Window/MtDat_Top", "36"},
        {"Window/MtDat_Left", "-12"},
        {"Window/MtDat_Height", "4000"},
        {"Window/MtDat_Width", "5000"},
        {"Disp/Disp", "1"},
        {"Disp/Shukushaku1", "-1"},
        {"Disp/Shukushaku4", "0"},
        {"Disp/Shukushaku16", "-1"},
        {"Disp/Ex_Level", "4"},
        {"Disp/DispX0", "9700560"},
        {"Disp/DispY0", "158400"},
        {"Disp/DispX1", "9772380"},
        {"Disp/DispY1", "155408"},
        {"Overlay/Sanmei1", "0"},
        {"Overlay/Sanmei4", "-1"},
        {"Overlay/Sanmei16", "0"},
        {"Overlay/ScaleBar", "-1"},
    };
    // The list names every key the program writes, with values that must come back unchanged apart
    // from the view's far corner. Switches are stored as -1 and 0.
    WriteStore(stored);
    Program p(dir_->path());
    QCOMPARE(int16_t(p.s->View.Ex_Level()), int16_t(4));
    QVERIFY(!p.w->chkYama->isChecked());  // the flag for 4 is off
    p.w->mnuExit->trigger();
    std::unique_ptr<QSettings> store(OpenStore());
    // Catches a key that is added or lost; the loop below looks only at the listed ones.
    QCOMPARE(store->allKeys().size(), stored.size());
    // The window is larger than at the first run: so is the view, and the
    // far corner follows it.
    const int W = p.s->View.W(), H = p.s->View.H();
    // The stored 7200 x 6000 twips are 600 x 500 pixels, against 558 x 474 at the first run, where
    // the picture is 399 pixels square.
    QVERIFY(W > 399 && H > 399);
    for (const auto& [key, value] : stored) {
        // At level 4 a pixel covers 720 / 4 = 180 units across and 30 / 4 = 7.5 down. For 399
        // pixels this gives 9700560 + 71820 = 9772380, the stored DispX1, and 158400 - 2992.5 =
        // 155407.5, which rounds to the even 155408, the stored DispY1. A larger view moves both
        // corners by the same rule.
        if (key == "Disp/DispX1")
            QCOMPARE(store->value(key).toString(), QString::number(9700560 + W * 720 / 4));
        else if (key == "Disp/DispY1")
            QCOMPARE(store->value(key).toString(), QString::number(RoundEven32(158400 - H * 30 / 4.0)));
        else
            QCOMPARE(store->value(key).toString(), value);
    }
}

void TestMainLifecycle::exitWarnsOfTheStoreThenClosesHelp_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("writable store") << true;
    QTest::newRow("unwritable store") << false;
}

void TestMainLifecycle::exitWarnsOfTheStoreThenClosesHelp()
{
    QFETCH(bool, writable);
    // Started before the directory is blocked, so that start-up is the same in both rows and only
    // the saving at exit meets the obstacle.
    Program p(dir_->path());
    const QString dir = QFileInfo(SettingsFilePath()).path();
    // Runs on every way out of the function, a failed check included, and gives later tests a
    // usable settings directory again.
    const auto restore = qScopeGuard([&] {
        QFile::remove(dir);
        QDir().mkpath(dir);
    });
    if (!writable) {
        // A plain file where the settings directory belongs.
        QVERIFY(QDir(dir).removeRecursively());
        QFile blocker(dir);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // Drops what start-up recorded, so the event list below holds the exit alone.
    p.platform.clear();
    p.w->mnuExit->trigger();

    // The warning, when there is one, comes before the help viewer is closed.
    QCOMPARE(p.platform.events, writable ? QStringList{"help"} : QStringList({"message", "help"}));
    if (!writable) {
        // The message ends with the path of the settings file, so the user can see which file was
        // meant.
        QCOMPARE(p.platform.messages[0].text, QStringLiteral("設定を保存できませんでした。\r\n") + SettingsFilePath());
        QCOMPARE(p.platform.messages[0].icon, MsgIcon::Exclamation);
    }
    const RecordedHelp& h = p.platform.helps.back();
    QCOMPARE(h.window, QStringLiteral("frmMain"));
    QCOMPARE(h.helpFile, p.s->HelpFile);
    QCOMPARE(h.command, HelpCommand::Quit);
    QCOMPARE(h.data, 0);
}

void TestMainLifecycle::aboutBoxAndFileSettingsOpen()
{
    Program p(dir_->path());
    QString modal;
    // The About box blocks inside trigger(), so its class name is noted and the box closed from a
    // queued call. Without the close, trigger() would not return.
    QTimer::singleShot(0, p.w.get(), [&] {
        modal = QApplication::activeModalWidget()->metaObject()->className();
        QApplication::activeModalWidget()->close();
    });
    p.w->mnuHelpVersion->trigger();
    QCOMPARE(modal, QStringLiteral("frmAbout"));

    // One file settings dialog, brought back on a second use.
    p.w->mnuMapFile->trigger();
    // A QPointer turns null when its dialog is deleted, which lets the test watch for the
    // deletion.
    QPointer<frmFileSet> first = p.w->fileSettings();
    QVERIFY(first && !first->isHidden());
    p.w->mnuMapFile->trigger();
    // The same object must come back, not a second dialog.
    QCOMPARE(p.w->fileSettings(), first.data());
    first->close();
    // The deletion happens later, from the event loop, so the check is repeated until it holds or
    // times out.
    QTRY_VERIFY(!first);  // deleted on close
    p.w->mnuMapFile->trigger();
    // The window must have noticed the deletion and made a new dialog rather than hand out the old
    // pointer.
    QVERIFY(p.w->fileSettings());
}

void TestMainLifecycle::helpRequests_data()
{
    // Either the text of a Help menu item or "F1" for the key.
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("data");
    QTest::newRow("contents") << "目次(&C)" << int(HelpCommand::Contents) << 0;
    QTest::newRow("keyword search") << "キーワードによる検索(&S)" << int(HelpCommand::Finder) << 0;
    // Only the key asks for a context topic, here number 4; the menu items pass 0.
    QTest::newRow("F1") << "F1" << int(HelpCommand::Context) << 4;
}

void TestMainLifecycle::helpRequests()
{
    QFETCH(QString, trigger);
    Program p(dir_->path());
    if (trigger == "F1") {
        p.w->activateWindow();
        // The key press is sent once the window is active, as shortcuts depend on the active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(p.w.get()));
        QTest::keyClick(p.w.get(), Qt::Key_F1);
    } else {
        for (QAction* item : p.w->mnuHelp->actions())
            if (item->text() == trigger)
                item->trigger();
    }
    // Exactly one request also shows that start-up made none. A caption that matched no menu item
    // would leave the list empty and fail here.
    QCOMPARE(int(p.platform.helps.size()), 1);
    const RecordedHelp& h = p.platform.helps[0];
    QCOMPARE(h.window, QStringLiteral("frmMain"));
    QCOMPARE(h.helpFile, p.s->HelpFile);
    QCOMPARE(int(h.command), col<int>("command"));
    QCOMPARE(h.data, col<int>("data"));
}

// Q_OBJECT stands in a .cpp file here, so the generated .moc has to be included after the class.
QTEST_MAIN(TestMainLifecycle)
#include "tst_frmMain_lifecycle.moc"
