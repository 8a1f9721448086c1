// The main window against a damaged map sheet and a hand-edited settings
// file: one warning per click, no lasting repeat of a scroll arrow, no end of
// the program, and a window the user can reach.
#include "main_window_fixture.h"

#include "app/window_placement.h"
#include "dialogs/window_geometry.h"

#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>

using namespace MainFixture;

namespace {

using Store = QList<QPair<QString, QString>>;

// Each recorded message stands for a real modal box the user reads for a
// while: the box is open for that long, then closed. A runaway repeat would
// open boxes inside boxes; after a few the recorder only counts.
void ShowEveryMessageFor(RecordingPlatform& platform, int milliseconds)
{
    platform.onMessage = [&platform, milliseconds](const QString& text) {
        if (platform.messages.size() > 4)
            return;
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Kumoro"), text);
        QTimer::singleShot(milliseconds, &box, &QDialog::accept);
        box.exec();
    };
}

}  // namespace

class TestHostileFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { dir_ = std::make_unique<ProgramDir>(); }
    void init() { ClearStore(); }

    void oneClickOnAnArrowGivesOneWarning();
    void unusableStoredValuesAreReplaced_data();
    void unusableStoredValuesAreReplaced();

private:
    std::unique_ptr<ProgramDir> dir_;
};

void TestHostileFaults::oneClickOnAnArrowGivesOneWarning()
{
    // The first-run view lies on sheet 1, cut short here.
    QTemporaryDir bad;
    const QString appDir = bad.path() + u'/';
    QVERIFY(SheetFixture::writeSheets(appDir));
    QByteArray sheet1 = SheetFixture::encodeBmp(SheetFixture::makeSheetImage(1));
    QVERIFY(SheetFixture::writeSheetBytes(appDir, 1, sheet1.left(sheet1.size() / 2)));
    WriteCp932File(bad, QStringLiteral("Town.csv"), TownFile());
    WriteStore({{"Kumoro/InitReadData", "0"}});

    Program p(appDir);
    QCOMPARE(p.platform.messages.size(), size_t(1));  // once at start-up, for both redraws
    p.platform.clear();
    ShowEveryMessageFor(p.platform, 1500);

    // Pressed; the button goes up while the box is open, where the scroll
    // bar never sees it.
    QScrollBar* bar = p.w->view->vsbPic;
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 5));
    QTest::qWait(800);  // past the first repeat, had one been left running

    QCOMPARE(p.platform.messages.size(), size_t(1));
    QCOMPARE(bar->value(), bar->singleStep());
    QCOMPARE(p.s->View.DispY0(), 165600 - 60 * bar->singleStep());

    // Exit is reachable and saves the view of one step.
    p.w->mnuExit->trigger();
    QCOMPARE(ReadStore(QStringLiteral("Disp/DispY0")), QString::number(p.s->View.DispY0()));
}

void TestHostileFaults::unusableStoredValuesAreReplaced_data()
{
    QTest::addColumn<Store>("store");
    QTest::addColumn<bool>("towns");  // the view holds towns
    QTest::newRow("view at the 32-bit limits") << Store{{"Disp/DispX0", "-2147483648"},
                                                        {"Disp/DispY0", "2147483647"},
                                                        {"Disp/DispX1", "2147483647"},
                                                        {"Disp/DispY1", "-2147483648"}}
                                               << true;
    // The first-run view at 4: the sea off the northern tip.
    QTest::newRow("view of the whole world at 4") << Store{{"Disp/Ex_Level", "4"},
                                                           {"Disp/DispX0", "8618400"},
                                                           {"Disp/DispY0", "165600"},
                                                           {"Disp/DispX1", "10191600"},
                                                           {"Disp/DispY1", "93600"}}
                                                  << false;
    QTest::newRow("window far off the screen")
        << Store{{"Window/Kumoro_Top", "-30000"}, {"Window/Kumoro_Left", "-30000"}} << true;
    QTest::newRow("window of no size") << Store{{"Window/Kumoro_Height", "0"}, {"Window/Kumoro_Width", "-5000"}}
                                       << true;
    QTest::newRow("Shukushaku 3") << Store{{"Disp/Shukushaku1", "3"}} << true;
    QTest::newRow("Disp 7") << Store{{"Disp/Disp", "7"}} << true;
}

void TestHostileFaults::unusableStoredValuesAreReplaced()
{
    QFETCH(Store, store);
    WriteStore(store);
    Program p(dir_->path());  // a fatal end would throw out of the start

    QVERIFY(p.platform.messages.empty());
    QVERIFY(p.platform.fatals.empty());
    // The box shows what the view shows (the first-run view at 4 holds no
    // mountain to mark).
    QCOMPARE(p.w->chkYama->isChecked(), p.s->View.MountainsShown());
    if (!p.w->chkYama->isChecked())
        QVERIFY(!p.hasMarkers());
    QCOMPARE(p.hasTowns(), col<bool>("towns"));
    const QRect frame = p.w->frameGeometry();
    QVERIFY2(
        TitleBarReachable(frame.x(), frame.y(), frame.width(), AvailableScreenAreas()),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    QVERIFY(frame.width() * kTwipsPerPixel >= kMinWindowWidthTwips);
    QVERIFY(frame.height() * kTwipsPerPixel >= kMinWindowHeightTwips);

    // What is saved at Exit starts the program the same way again.
    p.w->mnuExit->trigger();
    Program again(dir_->path());
    QVERIFY(again.platform.messages.empty());
    QCOMPARE(again.s->View.DispX0(), p.s->View.DispX0());
    QCOMPARE(again.s->View.DispY1(), p.s->View.DispY1());
}

QTEST_MAIN(TestHostileFaults)
#include "tst_hostile_faults.moc"
