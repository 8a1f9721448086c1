// The mountain detail window: panels from the clicked record, alias and
// prefecture panels shown or hidden, widths, "戻る" and activation.
#include "core/state.h"
#include "dialogs/engraved.h"
#include "dialogs/frmMtDat.h"
#include "dialogs/panel_fit.h"
#include "dialogs/window_geometry.h"
#include "recording_platform.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

// Takes as arguments what the tests vary and fills the rest with fixed text. A "*" for ken2 or
// ken3 means that there is no such prefecture, and an empty alias gets an empty reading, so the
// two come as a pair.
MtRecord Record(const QString& name, const QString& alias, const QString& ken2, const QString& ken3, float hyoko,
                int16_t sankaku, int16_t meizan)
{
    MtRecord r;
    r.Sanmei = name;
    r.Yomi = QStringLiteral("よみ");
    r.Sanmei2 = alias;
    r.Yomi2 = alias.isEmpty() ? QString() : QStringLiteral("べつよみ");
    r.Hyoko = hyoko;
    r.Ken1 = QStringLiteral("長野県");
    r.Ken2 = ken2;
    r.Ken3 = ken3;
    r.Sankaku = sankaku;
    r.Meizan = meizan;
    r.Map25 = QStringLiteral("穂高岳");
    r.Map5 = QStringLiteral("上高地");
    r.Map20 = QStringLiteral("高山");
    r.Guide = QStringLiteral("案内文");
    return r;
}

}  // namespace

// Each test has its own State, main window and detail window. init() builds them, click() plays
// the part of the map, and cleanup() takes the windows down before the State is replaced.
class TestFrmMtDat : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void recordFillsPanels_data();
    void recordFillsPanels();
    void nameWidthHasMinimum_data();
    void nameWidthHasMinimum();
    void aliasPanelsFollowTheRecord();
    void panelsShowTheirWholeText_data();
    void panelsShowTheirWholeText();
    void panelWithoutRoomElidesWithTooltip();
    void unknownCodesGiveEmptyPanels();
    void activationWithoutPlottedPointKeepsContents();
    void firstShowLoadsAtStoredGeometry();
    void withoutStoredPlaceBesideTheMainWindow();
    void returnHidesAndRecordsTopLeftThenRefills();
    void recordGeometryTakesAllFour();

private:
    void click(int record);  // the map's click: CurPlot, busy pointer, show

    std::unique_ptr<State> s;
    RecordingPlatform platform;
    // Owns the detail window as its parent, so form below is a plain pointer that must not be
    // deleted separately.
    std::unique_ptr<QWidget> main;
    frmMtDat* form = nullptr;
};

void TestFrmMtDat::init()
{
    s = std::make_unique<State>();
    // The three records cover the panel cases between them: an alias with two prefectures, no
    // alias with one prefecture, and no alias with three.
    s->MtData[0] = Record(QStringLiteral("奥穂高岳"), QStringLiteral("穂高岳"), QStringLiteral("岐阜県"),
                          QStringLiteral("*"), 3190, 10, 1);
    s->MtData[1] = Record(QStringLiteral("槍ヶ岳"), QString(), QStringLiteral("*"), QStringLiteral("*"), 3180, 2, 2);
    s->MtData[2] =
        Record(QStringLiteral("三国山"), QString(), QStringLiteral("群馬県"), QStringLiteral("新潟県"), 2899.5f, 4, 3);
    s->MtCount = 3;
    s->PlotCount = 3;
    // Plot point i refers to record i, which is why click() can use a record number as CurPlot.
    for (int16_t i = 0; i < 3; ++i)
        s->PlotList[i] = PlotPoint{i, int16_t(10 * i), int16_t(10 * i)};
    s->CurPlot = -1;
    // The stored geometry has 12 units to the pixel: 240 and 360 mean top 20 and left 30, while
    // 5640 and 6096 mean a frame 470 high and 508 wide.
    s->MtDatWindow.Top = 240;
    s->MtDatWindow.Left = 360;
    s->MtDatWindow.Height = 5640;  // tall enough for the climb log's row below the guide
    s->MtDatWindow.Width = 6096;
    platform.clear();
    main = std::make_unique<QWidget>();
    form = new frmMtDat(*s, platform, main.get());
}

void TestFrmMtDat::cleanup()
{
    // The State is still alive at this point, so the window never outlives the State it was given
    // by reference.
    main.reset();  // deletes the detail window with it
    form = nullptr;
}

void TestFrmMtDat::click(int record)
{
    s->CurPlot = int16_t(record);
    // Switched on as the map would do it, so that the tests can see the window switch it off
    // again.
    platform.setBusy(true);
    form->show();
    // Called directly, so the panels are filled even where the window system does not give the new
    // window the focus.
    form->Form_Activate();
}

void TestFrmMtDat::recordFillsPanels_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("hyoko");
    QTest::addColumn<QString>("sankaku");
    QTest::addColumn<QString>("meizan");
    QTest::addColumn<bool>("ken2Shown");
    QTest::addColumn<bool>("ken3Shown");
    QTest::addColumn<bool>("aliasShown");
    // The height has a leading blank, and a whole number of metres shows no decimals.
    QTest::newRow("alias, one extra prefecture") << 0 << " 3190m"
                                                 << "一等三角本点"
                                                 << "日本百名山" << true << false << true;
    QTest::newRow("no alias, one prefecture") << 1 << " 3180m"
                                              << "二等三角点"
                                              << "日本二百名山" << false << false << false;
    // 2899.5 has an exact float value, so the text shows one decimal and no stray digits.
    QTest::newRow("three prefectures, fraction") << 2 << " 2899.5m"
                                                 << "四等三角点"
                                                 << "日本三百名山" << true << true << false;
}

void TestFrmMtDat::recordFillsPanels()
{
    QFETCH(int, record);
    QFETCH(QString, hyoko);
    QFETCH(QString, sankaku);
    QFETCH(QString, meizan);
    QFETCH(bool, ken2Shown);
    QFETCH(bool, ken3Shown);
    QFETCH(bool, aliasShown);
    click(record);
    const MtRecord& r = s->MtData[record];
    QCOMPARE(form->pnlSanmei1->text(), r.Sanmei);
    QCOMPARE(form->pnlYomi1->text(), r.Yomi);
    QCOMPARE(form->pnlHyoko->text(), hyoko);
    QCOMPARE(form->pnlSankaku->text(), sankaku);
    QCOMPARE(form->pnlMeizan->text(), meizan);
    QCOMPARE(form->pnlKen1->text(), r.Ken1);
    QVERIFY(form->pnlKen1->isVisible());
    QCOMPARE(form->pnlKen2->isVisible(), ken2Shown);
    QCOMPARE(form->pnlKen3->isVisible(), ken3Shown);
    // The text is compared for a panel in view; what a hidden one holds is left open.
    if (ken2Shown)
        QCOMPARE(form->pnlKen2->text(), r.Ken2);
    if (ken3Shown)
        QCOMPARE(form->pnlKen3->text(), r.Ken3);
    QCOMPARE(form->pnlSanmei2->isVisible(), aliasShown);
    QCOMPARE(form->pnlYomi2->isVisible(), aliasShown);
    QCOMPARE(form->lblBetumei1->isVisible(), aliasShown);
    QCOMPARE(form->lblBetumei2->isVisible(), aliasShown);
    if (aliasShown) {
        QCOMPARE(form->pnlSanmei2->text(), r.Sanmei2);
        QCOMPARE(form->pnlYomi2->text(), r.Yomi2);
        // 28 pixels a character, no minimum, or what the reading needs.
        QCOMPARE(form->pnlSanmei2->width(),
                 std::max(28 * int(r.Sanmei2.size()), PanelTextWidth(form->pnlYomi2, r.Yomi2)));
        QCOMPARE(form->pnlYomi2->width(), form->pnlSanmei2->width());
    }
    QCOMPARE(form->pnl25map->text(), r.Map25);
    QCOMPARE(form->pnl5map->text(), r.Map5);
    QCOMPARE(form->pnl20map->text(), r.Map20);
    QCOMPARE(form->txtGuide->toPlainText(), r.Guide);
    QVERIFY(!platform.busy);
    // Restoring the pointer has to be the last platform event of a click, after the panels are
    // filled.
    QCOMPARE(platform.events.last(), QStringLiteral("default"));
}

void TestFrmMtDat::nameWidthHasMinimum_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    // 3 characters need 84 pixels, which the minimum of 160 overrides.
    QTest::newRow("3 characters") << QStringLiteral("三国山") << 160;
    // 5 characters come to 140, still below the minimum; 6 make 168 and are the first to exceed
    // it.
    QTest::newRow("5 characters") << QStringLiteral("奥穂高岳北") << 160;
    QTest::newRow("6 characters") << QStringLiteral("一二三四五六") << 168;
    QTest::newRow("8 characters") << QStringLiteral("一二三四五六七八") << 224;
    QTest::newRow("empty") << QString() << 160;
    // Each of these six characters takes two UTF-16 units, so size() is 12 and would give 336
    // pixels. The expected 168 is 6 times 28, which counts characters.
    QTest::newRow("outside the basic plane") << QStringLiteral("𠮷𠮷𠮷𠮷𠮷𠮷") << 168;
}

void TestFrmMtDat::nameWidthHasMinimum()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    // The reading stays よみ, short enough to leave the width to the name.
    s->MtData[1].Sanmei = name;
    click(1);
    QCOMPARE(form->pnlSanmei1->width(), width);
    QCOMPARE(form->pnlYomi1->width(), width);
}

void TestFrmMtDat::aliasPanelsFollowTheRecord()
{
    click(0);
    QVERIFY(form->pnlSanmei2->isVisible());
    click(1);  // no alias: all four hidden
    QVERIFY(!form->pnlSanmei2->isVisible());
    QVERIFY(!form->pnlYomi2->isVisible());
    QVERIFY(!form->lblBetumei1->isVisible());
    QVERIFY(!form->lblBetumei2->isVisible());
    // Record 2 starts without an alias. It gets one after the panels were hidden for record 1, so
    // this checks that hiding them is undone.
    s->MtData[2].Sanmei2 = QStringLiteral("みくにやま別");
    s->MtData[2].Yomi2 = QStringLiteral("みくにやまべつ");
    click(2);  // shown again, sized to the new alias
    QVERIFY(form->pnlSanmei2->isVisible());
    QVERIFY(form->lblBetumei1->isVisible());
    QCOMPARE(form->pnlSanmei2->text(), QStringLiteral("みくにやま別"));
    QCOMPARE(form->pnlSanmei2->width(), 6 * 28);
    // The reading has 7 characters to the alias's 6, but fits into the same 168 pixels, so it does
    // not widen the pair.
    QCOMPARE(form->pnlYomi2->width(), 6 * 28);
}

void TestFrmMtDat::panelsShowTheirWholeText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("yomi");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("yomi2");
    QTest::addColumn<QString>("map25");
    QTest::newRow("reading longer than the name") << "丹沢山<蛭ヶ岳>"
                                                  << "たんざわさん<ひるがたけ>"
                                                  << ""
                                                  << ""
                                                  << "大山";
    QTest::newRow("alias reading longer than the alias") << "水晶岳"
                                                         << "すいしょうだけ"
                                                         << "黒岳"
                                                         << "くろだけ"
                                                         << "薬師岳";
    // Tests a panel that has a width of its own from the layout and must grow for this one long
    // sheet name.
    QTest::newRow("sheet name longer than its panel") << "槍ヶ岳"
                                                      << "やりがたけ"
                                                      << ""
                                                      << ""
                                                      << "上高地北部東部南部西部";
}

void TestFrmMtDat::panelsShowTheirWholeText()
{
    QFETCH(QString, name);
    QFETCH(QString, yomi);
    QFETCH(QString, alias);
    QFETCH(QString, yomi2);
    QFETCH(QString, map25);
    MtRecord& r = s->MtData[1];
    r.Sanmei = name;
    r.Yomi = yomi;
    r.Sanmei2 = alias;
    r.Yomi2 = yomi2;
    r.Map25 = map25;
    click(1);
    const QList<TextPanel*> panels{form->pnlYomi1, form->pnlSanmei1, form->pnlYomi2, form->pnlSanmei2, form->pnl25map};
    for (const TextPanel* panel : panels) {
        // Without an alias its two panels are hidden, and their width means nothing.
        if (!panel->isVisible())
            continue;
        QVERIFY2(panel->width() >= PanelTextWidth(panel, panel->text()), qPrintable(panel->objectName()));
        // A tooltip appears when a text is cut, so an empty one confirms that the whole text fits.
        QVERIFY(panel->toolTip().isEmpty());
    }
    QCOMPARE(form->pnlYomi1->width(), form->pnlSanmei1->width());
    // A lower bound, not an exact width, because a long reading may widen the name panel as well.
    QVERIFY(form->pnlSanmei1->width() >= std::max(160, 28 * int(name.size())));
    QVERIFY(form->pnl25map->width() >= 169);  // never below its laid-out width
}

void TestFrmMtDat::panelWithoutRoomElidesWithTooltip()
{
    // Room for about 21 characters right of the reading panel's left edge.
    s->MtData[1].Yomi = QString(40, QChar(u'や'));
    click(1);
    // The panel grows to the right edge of the window and stops there, although 40 characters
    // would need more.
    QCOMPARE(form->pnlYomi1->x() + form->pnlYomi1->width(), form->width());
    QCOMPARE(form->pnlYomi1->toolTip(), s->MtData[1].Yomi);
    QCOMPARE(form->pnlYomi1->text(), s->MtData[1].Yomi);  // elided only when drawn
    // A short reading next, to show that neither the tooltip nor the extra width is left over from
    // the previous record.
    s->MtData[1].Yomi = QStringLiteral("やり");
    click(1);
    QVERIFY(form->pnlYomi1->toolTip().isEmpty());
    QCOMPARE(form->pnlYomi1->width(), 160);
}

void TestFrmMtDat::unknownCodesGiveEmptyPanels()
{
    // Fills the panels with real text first, so that finding them empty later proves they were
    // cleared and not just never set.
    click(0);
    QVERIFY(!form->pnlSankaku->text().isEmpty());
    // Codes without a text: 5 lies between the known 4 and 10 for Sankaku, and 0 is just below the
    // 1 to 3 used for Meizan. The second round tries -1 and, just above that range, 4.
    s->MtData[1].Sankaku = 5;
    s->MtData[1].Meizan = 0;
    click(1);
    QCOMPARE(form->pnlSankaku->text(), QString());
    QCOMPARE(form->pnlMeizan->text(), QString());
    s->MtData[1].Sankaku = -1;
    s->MtData[1].Meizan = 4;
    // Puts text back into the panels, so the second pair of codes is also tested against filled
    // ones.
    click(0);
    click(1);
    QCOMPARE(form->pnlSankaku->text(), QString());
    QCOMPARE(form->pnlMeizan->text(), QString());
}

void TestFrmMtDat::activationWithoutPlottedPointKeepsContents()
{
    click(0);
    // With PlotCount at 3 the valid indexes are 0 to 2, so 3 is the first one past the end and -1
    // means that nothing was clicked.
    for (int16_t cur : {int16_t(-1), int16_t(3), int16_t(999)}) {
        s->CurPlot = cur;
        // The busy pointer has to go even when there is nothing to load, or it would stay on after
        // such a click.
        platform.setBusy(true);
        form->Form_Activate();
        QCOMPARE(form->pnlSanmei1->text(), QStringLiteral("奥穂高岳"));
        QCOMPARE(form->pnlSanmei2->text(), QStringLiteral("穂高岳"));
        QVERIFY(!platform.busy);
    }
}

void TestFrmMtDat::firstShowLoadsAtStoredGeometry()
{
    main->show();
    // Building the window in init() does not load it; the first show does, and it is then that the
    // stored geometry is read.
    QCOMPARE(s->MtDatLoaded, kFalse);
    click(2);
    QCOMPARE(s->MtDatLoaded, kTrue);
    QVERIFY(form->isLoaded());
    // Left 360 / 12 = 30 and top 240 / 12 = 20.
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(30, 20));
    // The stored size is that of the frame, 6096 / 12 = 508 by 5640 / 12 = 470, not that of the
    // area inside it.
    QCOMPARE(form->frameGeometry().size(), QSize(508, 470));
    QCOMPARE(form->pnlSanmei1->text(), QStringLiteral("三国山"));

    // Closed through its frame: loaded again at the next show.
    form->close();
    QVERIFY(!form->isLoaded());
    // 600 / 12 = 50. The new left edge shows that loading again reads the State afresh and does
    // not reuse the old place.
    s->MtDatWindow.Left = 600;
    click(1);
    QVERIFY(form->isLoaded());
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(50, 20));
}

void TestFrmMtDat::withoutStoredPlaceBesideTheMainWindow()
{
    // The first run's place (0, 0): beside the main window, never over it.
    s->MtDatWindow.Top = 0;
    s->MtDatWindow.Left = 0;
    main->setGeometry(10, 10, 200, 150);
    main->show();
    // The frame's size is known for certain only once the window is on the screen, and the
    // expected place is worked out from it.
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    click(2);
    const QRect screen = main->screen()->availableGeometry();
    const QRect frame = form->frameGeometry();
    QCOMPARE(frame.topLeft(), PlaceBeside(main->frameGeometry(), frame.size(), screen));
    // The line above takes its expected value from PlaceBeside() itself, so this check and the
    // next test the result independently of that function.
    QVERIFY(!frame.intersects(main->frameGeometry()));
    QVERIFY(screen.contains(frame));

    // A place of its own is kept, even over the main window.
    form->close();
    // This place is (30, 20), inside the main window that starts at (10, 10), so an overlap alone
    // must not cause a move.
    s->MtDatWindow.Top = 240;
    s->MtDatWindow.Left = 360;
    click(1);
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(30, 20));
}

void TestFrmMtDat::returnHidesAndRecordsTopLeftThenRefills()
{
    click(0);
    form->move(100, 70);
    // Differs from the stored 508 by 470, so the later checks can tell whether the stored size was
    // left alone and whether the window kept its own.
    form->resize(520, 460);
    const int height = s->MtDatWindow.Height;
    const int width = s->MtDatWindow.Width;
    QTest::mouseClick(form->cmdExit, Qt::LeftButton);
    QVERIFY(!form->isVisible());
    // 100 pixels times 12 is 1200, and 70 times 12 is 840.
    QCOMPARE(int(s->MtDatWindow.Left), 1200);
    QCOMPARE(int(s->MtDatWindow.Top), 840);
    QCOMPARE(int(s->MtDatWindow.Height), height);  // size is not captured by "戻る"
    QCOMPARE(int(s->MtDatWindow.Width), width);
    QCOMPARE(form->pnlSanmei1->text(), QStringLiteral("奥穂高岳"));  // hidden, not unloaded

    click(2);
    QVERIFY(form->isVisible());
    QCOMPARE(form->pnlSanmei1->text(), QStringLiteral("三国山"));
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(100, 70));  // where it was
    // The window was hidden and not unloaded, so showing it again does not apply the stored size.
    QCOMPARE(form->size(), QSize(520, 460));
}

void TestFrmMtDat::recordGeometryTakesAllFour()
{
    click(0);
    form->move(25, 35);  // the frame's top-left
    form->resize(480, 450);
    form->RecordGeometry();
    // 25 times 12 is 300, and 35 times 12 is 420.
    QCOMPARE(int(s->MtDatWindow.Left), 300);
    QCOMPARE(int(s->MtDatWindow.Top), 420);
    // Compared with the frame and not with the 480 by 450 set above, which leaves out the borders.
    // Loading takes the stored size as the frame's, so recording anything else would make the
    // window change size at each start.
    QCOMPARE(int(s->MtDatWindow.Width), form->frameGeometry().width() * 12);
    QCOMPARE(int(s->MtDatWindow.Height), form->frameGeometry().height() * 12);
}

QTEST_MAIN(TestFrmMtDat)
#include "tst_frmMtDat.moc"
