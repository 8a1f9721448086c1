// 表示 > 山名を表示 and 表示 > 縮尺ﾊﾞｰ in the main window: what they switch,
// what the map shows, and what is remembered.
#include "main_window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

using namespace MainFixture;

class TestMainNames : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramDir> dir_;

private slots:
    void initTestCase() { dir_ = std::make_unique<ProgramDir>(); }
    void init() { ClearStore(); }

    void firstStartDrawsNeither()
    {
        Program p(dir_->path());
        emit p.w->mnuDisp->aboutToShow();
        QVERIFY(!p.w->mnuSanmei->isChecked());
        QVERIFY(!p.w->mnuScaleBar->isChecked());
        QVERIFY((p.s->View.options().Sanmei == std::array{false, false, false}));
        QVERIFY(!p.s->View.options().ScaleBar);
    }

    void namesFollowTheCurrentMagnification()
    {
        // A stored view at 4 over two of the summits: Ex_Level alone keeps
        // the first-run near corner, where the fixture has none.
        WriteStore(ViewAt4());
        Program p(dir_->path());
        const int triangles = p.count(kMountainBlue);
        QVERIFY(triangles > 0);

        p.w->mnuSanmei->trigger();
        QVERIFY((p.s->View.options().Sanmei == std::array{false, true, false}));
        QVERIFY(p.count(kMountainBlue) > triangles);  // the names, in the triangles' blue
        p.w->cmdCopy->click();
        QCOMPARE(p.platform.clipboardWrites, 1);
        QCOMPARE(p.platform.clipboard, p.image());  // 複写 copies the names too

        // At 1 the item shows that magnification's own flag.
        p.w->cmdMapSmall->click();
        emit p.w->mnuDisp->aboutToShow();
        QVERIFY(!p.w->mnuSanmei->isChecked());

        p.w->close();
        QCOMPARE(ReadStore("Overlay/Sanmei4"), QStringLiteral("-1"));
        QCOMPARE(ReadStore("Overlay/Sanmei1"), QString());  // off and never stored: not written
    }

    void scaleBarAtEveryMagnification()
    {
        Program p(dir_->path());
        const QImage before = p.image();
        p.w->mnuScaleBar->trigger();
        QVERIFY(p.s->View.options().ScaleBar);
        const QImage bar = p.image();
        const int bottom = bar.height() - 11;
        QCOMPARE(bar.pixel(10, bottom), kTextColour);
        QVERIFY(before.pixel(10, bottom) != kTextColour);

        p.w->mnuScaleBar->trigger();
        QVERIFY(!p.s->View.options().ScaleBar);
        QCOMPARE(p.image(), before);
        p.w->mnuScaleBar->trigger();
        p.w->close();
        QCOMPARE(ReadStore("Overlay/ScaleBar"), QStringLiteral("-1"));
    }

    void storedSwitchesComeBack()
    {
        WriteStore({{"Disp/Ex_Level", "16"}, {"Overlay/Sanmei16", "-1"}, {"Overlay/ScaleBar", "-1"}});
        Program p(dir_->path());
        emit p.w->mnuDisp->aboutToShow();
        QVERIFY(p.w->mnuSanmei->isChecked());
        QVERIFY(p.w->mnuScaleBar->isChecked());

        // Turned off, a stored switch is written off.
        p.w->mnuScaleBar->trigger();
        p.w->close();
        QCOMPARE(ReadStore("Overlay/ScaleBar"), QStringLiteral("0"));
        QCOMPARE(ReadStore("Overlay/Sanmei16"), QStringLiteral("-1"));
    }
};

QTEST_MAIN(TestMainNames)
#include "tst_frmMain_names.moc"
