// The climb log in the windows: the detail window's row, the extraction
// dialog's criterion and the record window.
#include "child_widget.h"
#include "core/climb_log.h"
#include "core/climb_log_file.h"
#include "core/climb_log_watch.h"
#include "core/climb_store.h"
#include "core/extraction.h"
#include "core/state.h"
#include "dialogs/climb_controls.h"
#include "dialogs/frmClimbs.h"
#include "dialogs/frmDatExt.h"
#include "dialogs/frmMtDat.h"
#include "dialogs/window_geometry.h"
#include "recording_platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Builds a mountain from the values the tests care about; the remaining fields are the same in
// every record. Two mountains may share a name and still differ in latitude, height and Meizan,
// which is how the tests get two separate 駒ヶ岳.
MtRecord Record(const QString& name, int32_t lat, float hyoko, int16_t meizan)
{
    MtRecord r;
    r.Sanmei = name;
    r.Yomi = QStringLiteral("よみ");
    r.Hyoko = hyoko;
    r.Ken1 = QStringLiteral("長野県");
    r.Ken2 = QStringLiteral("*");
    r.Ken3 = QStringLiteral("*");
    r.Meizan = meizan;
    r.Lat = lat;
    // Longitudes are held as seconds of arc times 19, the scale do2dot yields for them. 500000
    // seconds is 138 degrees 53 minutes 20 seconds.
    r.Lon = 500000 * 19;
    return r;
}

// A file that cannot be opened gives an empty array, so the failure shows up in the caller's
// comparisons.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Runs the real windows against a small State and a platform that records messages, help calls and
// file dialogs instead of showing them. init builds everything anew before each slot, and cleanup
// destroys the windows after it. Most slots change the log through MarkClimbed or through a
// window's own controls, then check up to three places: the controls, s->Climbs in memory and the
// file read back from disk.
class TestClimbWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void detailRowMarksAndUnmarks();
    void detailRowFollowsTheRecord();
    void detailRowKeepsAnEditWhenTheWindowCloses();
    void detailRowFollowsAnotherInstance();
    void detailRowSaysWhyItCannotSave();
    void detailRowLiesBelowTheGuide();
    void detailRowShowsALongMessageInFull();
    void extractionCriterion();
    void extractionCriterionLeavesTheOtherControls();
    void recordWindowShowsProgressAndTable();
    void recordWindowSortsAndCentres();
    void recordWindowWritesCsv();
    void wholeDateTyped_data();
    void wholeDateTyped();
    void f1AndEscapeLikeTheDialogs_data();
    void f1AndEscapeLikeTheDialogs();

private:
    void clickDetail(int plot);

    // One folder serves all slots, so init has to clear away the log left by the slot before.
    QTemporaryDir dir;
    QString logFile;
    std::unique_ptr<State> s;
    RecordingPlatform platform;
    // Parent of the windows that are made with new, so resetting it destroys them. It is declared
    // last and therefore goes first when the test object is destroyed, while s and platform still
    // exist.
    std::unique_ptr<QWidget> main;
};

void TestClimbWindows::init()
{
    logFile = dir.filePath(QStringLiteral("Kumoro/climbs.csv"));
    // The name may belong to a folder holding a log or, if the slot that blocks saving stopped
    // early, to a plain file. Each of the two calls removes one of these and does nothing for the
    // other.
    QDir(dir.filePath(QStringLiteral("Kumoro"))).removeRecursively();
    QFile::remove(dir.filePath(QStringLiteral("Kumoro")));
    s = std::make_unique<State>();
    // The last argument sets the lists a mountain counts for: records 0 and 1 are 百名山, record 3 is
    // a 二百名山 and record 2 is neither. The progress and extraction counts expected further down
    // follow from this.
    s->MtData[0] = Record(QStringLiteral("木曽駒ヶ岳"), 128870, 2956, 1);
    s->MtData[1] = Record(QStringLiteral("駒ヶ岳"), 128710, 2967, 1);
    s->MtData[2] = Record(QStringLiteral("駒ヶ岳"), 128000, 1131, 0);
    s->MtData[3] = Record(QStringLiteral("空木岳"), 128500, 2864, 2);
    s->MtCount = 4;
    ExtractAll(*s);
    s->PlotCount = 4;
    // Plot point i stands for record i, so clickDetail(i) opens MtData[i].
    for (int16_t i = 0; i < 4; ++i)
        s->PlotList[i] = PlotPoint{i, int16_t(10 * i), int16_t(10 * i)};
    s->CurPlot = -1;
    s->MtDatWindow.Top = 240;
    s->MtDatWindow.Left = 360;
    s->MtDatWindow.Height = 4668;
    s->MtDatWindow.Width = 6096;
    s->MeizanLevel = 1;
    s->HyokoH = 4000;
    s->Sanmei = QStringLiteral("*");
    // Keeps the saves inside the temporary folder, away from the log of whoever runs the test.
    s->ClimbLogFile = logFile;
    platform.clear();
    main = std::make_unique<QWidget>();
}

void TestClimbWindows::cleanup()
{
    // The windows must go while s is alive: init replaces s before it replaces main, and a window
    // with a pending edit still writes to the log as it is destroyed.
    main.reset();
}

// Opens the detail window on a plot point, or moves the open one to it. Reusing the form keeps a
// caller's pointers to its controls valid across calls. CurPlot is set first because
// Form_Activate, called directly here, takes the record from it.
void TestClimbWindows::clickDetail(int plot)
{
    auto* form = main->findChild<frmMtDat*>();
    if (!form)
        form = new frmMtDat(*s, platform, main.get());
    s->CurPlot = int16_t(plot);
    form->show();
    form->Form_Activate();
}

void TestClimbWindows::detailRowMarksAndUnmarks()
{
    clickDetail(1);
    auto* form = main->findChild<frmMtDat*>();
    QSignalSpy changed(form, &frmMtDat::climbLogChanged);
    ClimbControls* row = form->climb;
    QVERIFY(!row->chkTozan->isChecked());
    QCOMPARE(row->dtpTozan->date(), QDate::currentDate());

    row->dtpTozan->setDate(QDate(2025, 8, 11));  // not climbed yet: nothing written
    // Without the check mark there is no entry to change. The date only waits in the field and is
    // taken over when the box is clicked, as the check of find below shows.
    QVERIFY(!QFile::exists(logFile));
    row->chkTozan->click();
    QCOMPARE(changed.count(), 1);
    QVERIFY(s->Climbs.isClimbed(s->MtData[1]));
    // The name alone does not identify a summit: marking one 駒ヶ岳 must leave the other unmarked.
    QVERIFY(!s->Climbs.isClimbed(s->MtData[2]));  // the other 駒ヶ岳
    QCOMPARE(s->Climbs.find(s->MtData[1])->Date, QDate(2025, 8, 11));

    row->txtMemo->setFocus();
    row->txtMemo->setText(QStringLiteral("雨"));
    // setText clears the modified flag that real typing would set, so it is raised by hand before
    // Return ends the edit.
    row->txtMemo->setModified(true);  // as typing leaves it
    QTest::keyClick(row->txtMemo, Qt::Key_Return);
    QCOMPARE(changed.count(), 2);
    // Steps of the date (a wheel turned over it) are written once, when
    // they settle; no day after today can be chosen.
    for (int day = 12; day <= 20; ++day)
        row->dtpTozan->setDate(QDate(2025, 8, day));
    // The loop made nine date changes without returning to the event loop, and none of them has
    // been written so far.
    QCOMPARE(changed.count(), 2);
    QTRY_COMPARE(changed.count(), 3);
    // Leaves time for a surplus write to appear; the nine steps together must count as one change.
    QTest::qWait(700);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(row->dtpTozan->maximumDate(), QDate::currentDate());
    // Read back from disk, because s->Climbs alone would not show that the save took place.
    const ClimbLogReadResult onDisk = ReadClimbLog(logFile);
    QCOMPARE(onDisk.log.size(), 1);
    QCOMPARE(onDisk.log.entries()[0].Memo, QStringLiteral("雨"));
    QCOMPARE(onDisk.log.entries()[0].Date, QDate(2025, 8, 20));

    // Typing too is written once it settles.
    QTest::keyClicks(row->txtMemo, QStringLiteral("abc"));
    QCOMPARE(changed.count(), 3);
    QTRY_COMPARE(changed.count(), 4);
    // setText left the cursor at the end, so the typed letters follow the 雨 already there.
    QCOMPARE(ReadClimbLog(logFile).log.entries()[0].Memo, QStringLiteral("雨abc"));

    row->chkTozan->click();
    QCOMPARE(changed.count(), 5);
    // Taking the mark away removes the whole entry, memo and date included, both in memory and in
    // the file.
    QCOMPARE(s->Climbs.size(), 0);
    QCOMPARE(ReadClimbLog(logFile).log.size(), 0);
}

void TestClimbWindows::detailRowFollowsTheRecord()
{
    QVERIFY(MarkClimbed(*s, s->MtData[3], QDate(2020, 10, 1), QStringLiteral("紅葉")).ok);
    clickDetail(3);
    ClimbControls* row = main->findChild<frmMtDat*>()->climb;
    QVERIFY(row->chkTozan->isChecked());
    QCOMPARE(row->dtpTozan->date(), QDate(2020, 10, 1));
    QCOMPARE(row->txtMemo->text(), QStringLiteral("紅葉"));
    // The same window moves on to a record without an entry. The date and memo of the previous one
    // must not stay behind, or they could be saved for the wrong mountain.
    clickDetail(0);
    QVERIFY(!row->chkTozan->isChecked());
    QCOMPARE(row->dtpTozan->date(), QDate::currentDate());
    QCOMPARE(row->txtMemo->text(), QString());
    QVERIFY(row->chkTozan->isEnabled());
}

void TestClimbWindows::detailRowKeepsAnEditWhenTheWindowCloses()
{
    QVERIFY(MarkClimbed(*s, s->MtData[3], QDate(2020, 10, 1), QString()).ok);
    clickDetail(3);
    ClimbControls* row = main->findChild<frmMtDat*>()->climb;
    QTest::keyClicks(row->txtMemo, QStringLiteral("momiji"));
    row->dtpTozan->setDate(QDate(2020, 10, 2));
    // Destroying main destroys the window with both edits still waiting, so they have to be
    // written on the way out.
    main.reset();  // before the edit settled
    // Copied and not bound by reference, since the log it comes from is a temporary that ends with
    // this statement.
    const ClimbEntry entry = ReadClimbLog(logFile).log.entries()[0];
    QCOMPARE(entry.Memo, QStringLiteral("momiji"));
    QCOMPARE(entry.Date, QDate(2020, 10, 2));
}

void TestClimbWindows::detailRowFollowsAnotherInstance()
{
    clickDetail(1);
    ClimbControls* row = main->findChild<frmMtDat*>()->climb;
    ClimbLogWatch watch(*s);
    connect(&watch, &ClimbLogWatch::changed, row, &ClimbControls::followLog);
    QSignalSpy changed(&watch, &ClimbLogWatch::changed);
    watch.watch();  // no folder yet: nothing to watch until a save makes it

    // Another Kumoro over the same file.
    auto other = std::make_unique<State>();
    // The log path is all this State needs, because the mountains passed to MarkClimbed come from
    // s.
    other->ClimbLogFile = logFile;
    QVERIFY(MarkClimbed(*other, s->MtData[1], QDate(2024, 9, 1), QStringLiteral("他")).ok);
    // The save just above created the folder, so this second call has something to watch.
    watch.watch();
    QVERIFY(MarkClimbed(*other, s->MtData[3], QDate(2024, 9, 2), QString()).ok);
    // Waits in the event loop until the watch has read the file again. The first mark was made
    // before the folder could be watched, yet it must arrive along with this one.
    QTRY_VERIFY(s->Climbs.isClimbed(s->MtData[3]));
    QVERIFY(row->chkTozan->isChecked());
    QCOMPARE(row->txtMemo->text(), QStringLiteral("他"));

    // And again after a save replaced the file.
    QVERIFY(UnmarkClimbed(*other, s->MtData[1]).ok);
    // A file watch can be lost when a save puts a new file in place of the watched one, so a
    // further change has to be noticed too.
    QTRY_VERIFY(!row->chkTozan->isChecked());
    QVERIFY(changed.count() >= 2);
}

void TestClimbWindows::detailRowSaysWhyItCannotSave()
{
    // Whoever runs the test (root passes permissions), a file where the
    // log's folder should be stops the writing.
    QFile blocker(dir.filePath(QStringLiteral("Kumoro")));
    // An empty plain file is enough: no folder of the same name can be created beside it, and
    // climbs.csv then has nowhere to go.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    clickDetail(0);
    auto* form = main->findChild<frmMtDat*>();
    QSignalSpy changed(form, &frmMtDat::climbLogChanged);
    ClimbControls* row = form->climb;
    row->chkTozan->click();
    QCOMPARE(changed.count(), 0);  // the map is not redrawn
    // A failed save is taken back in full: the box returns to unchecked and, as checked below,
    // memory keeps no entry the file lacks.
    QVERIFY(!row->chkTozan->isChecked());
    QVERIFY(row->lblTozanError->isVisible());
    QVERIFY2(row->lblTozanError->text().startsWith(QStringLiteral("保存できません: ")),
             qPrintable(row->lblTozanError->text()));
    QVERIFY(row->lblTozanError->text().contains(QStringLiteral("Kumoro")));
    QCOMPARE(s->Climbs.size(), 0);
    QVERIFY(platform.messages.empty());

    // The next record starts clean; a successful change clears the line.
    QVERIFY(blocker.remove());
    // Opening another record is enough to hide the message, before anything is saved.
    clickDetail(1);
    QVERIFY(!row->lblTozanError->isVisible());
    row->chkTozan->click();
    QCOMPARE(changed.count(), 1);
    QVERIFY(!row->lblTozanError->isVisible());
}

void TestClimbWindows::detailRowShowsALongMessageInFull()
{
    s->ClimbLogBlocked = QStringLiteral("登頂記録のファイルが読めないため保存できません: ")
        + QStringLiteral("/home/someone/a/folder/with/a/rather/long/name/").repeated(4);
    // The reason for the block shows as soon as the window opens, with no attempt to save.
    clickDetail(0);
    auto* form = main->findChild<frmMtDat*>();
    QLabel* label = form->climb->lblTozanError;
    QVERIFY(label->isVisible());
    // Makes sure the text really wraps past two lines at this width; a shorter one would prove
    // nothing about the height.
    QVERIFY(label->heightForWidth(label->width()) > TwipsToPixels(480));  // more than two lines
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    // The label sits inside the row, so its position is translated into the form's coordinates
    // before the two are compared.
    const QRect inForm(label->mapTo(form, QPoint(0, 0)), label->size());
    QVERIFY(form->rect().contains(inForm));

    s->ClimbLogBlocked.clear();
    clickDetail(1);
    QVERIFY(!label->isVisible());
    // The room made for the long message is given back once it is gone.
    QCOMPARE(form->minimumHeight(), TwipsToPixels(5232));
}

void TestClimbWindows::detailRowLiesBelowTheGuide()
{
    clickDetail(0);
    auto* form = main->findChild<frmMtDat*>();
    const QRect guide = form->txtGuide->geometry();
    QCOMPARE(guide, QRect(18, 234, 468, 119));  // where it always was
    const QRect row = form->climb->geometry();
    QVERIFY(row.top() > guide.bottom());
    QVERIFY(form->height() >= row.bottom());
    for (QWidget* w : {static_cast<QWidget*>(form->climb->chkTozan), static_cast<QWidget*>(form->climb->dtpTozan),
                       static_cast<QWidget*>(form->climb->txtMemo)})
        QVERIFY(form->rect().contains(w->geometry().translated(row.topLeft())));
}

void TestClimbWindows::extractionCriterion()
{
    QVERIFY(MarkClimbed(*s, s->MtData[1], QDate(2020, 1, 1), QString()).ok);
    {
        frmDatExt dialog(*s, platform, main.get());
        auto* cbo = Child<QComboBox>(&dialog, QStringLiteral("cboTozan"));
        QCOMPARE(cbo->count(), 3);
        QCOMPARE(cbo->itemText(0), QStringLiteral("すべて"));
        QCOMPARE(cbo->itemText(1), QStringLiteral("未登頂のみ"));
        QCOMPARE(cbo->itemText(2), QStringLiteral("登頂済みのみ"));
        QCOMPARE(cbo->currentIndex(), 0);
        // Changes the control only. The dialog is destroyed at the closing brace, and s must still
        // hold the old criterion.
        cbo->setCurrentIndex(1);
        // Closed without "抽出": nothing taken over.
    }
    QCOMPARE(int(s->ExTozan), int(ClimbFilter::All));
    {
        frmDatExt dialog(*s, platform, main.get());
        auto* cbo = Child<QComboBox>(&dialog, QStringLiteral("cboTozan"));
        cbo->setCurrentIndex(1);
        Child<QCheckBox>(&dialog, QStringLiteral("chkMeizan"))->setChecked(true);
        Child<QPushButton>(&dialog, QStringLiteral("cmdExt"))->click();
        QCOMPARE(int(s->ExTozan), int(ClimbFilter::NotClimbed));
        // The criteria combine: 百名山 leaves records 0 and 1, and record 1 is already climbed, so
        // one remains.
        QCOMPARE(int(s->ExtCount), 1);  // 百名山, not climbed: 木曽駒ヶ岳
        QCOMPARE(Child<QWidget>(&dialog, QStringLiteral("pnlExtNum"))->property("text").toString(),
                 QStringLiteral("抽出データ件数　 1件"));
    }
    {
        // Remembered; "全データ" switches it off with the others.
        frmDatExt dialog(*s, platform, main.get());
        auto* cbo = Child<QComboBox>(&dialog, QStringLiteral("cboTozan"));
        // This is a new dialog, so the choice can only have come back through s.
        QCOMPARE(cbo->currentIndex(), 1);
        Child<QPushButton>(&dialog, QStringLiteral("cmdAllData"))->click();
        QCOMPARE(cbo->currentIndex(), 0);
        QCOMPARE(int(s->ExTozan), int(ClimbFilter::All));
        QCOMPARE(int(s->ExtCount), 4);
    }
}

void TestClimbWindows::extractionCriterionLeavesTheOtherControls()
{
    frmDatExt dialog(*s, platform, main.get());
    // The last of the existing controls keeps its place; the new row is below it.
    const QRect moto = Child<QWidget>(&dialog, QStringLiteral("pnlMotoNum"))->geometry();
    QCOMPARE(moto, QRect(108, 300, 319, 43));
    const QRect cbo = Child<QComboBox>(&dialog, QStringLiteral("cboTozan"))->geometry();
    QVERIFY(cbo.top() > moto.bottom());
    QVERIFY(dialog.rect().contains(cbo));
}

void TestClimbWindows::recordWindowShowsProgressAndTable()
{
    QVERIFY(MarkClimbed(*s, s->MtData[1], QDate(2021, 7, 1), QStringLiteral("甲斐駒")).ok);
    QVERIFY(MarkClimbed(*s, s->MtData[2], QDate(2019, 5, 1), QString()).ok);
    frmClimbs window(*s, platform, main.get());
    QCOMPARE(int(window.lblProgress.size()), 3);
    // Two records are 百名山 and one of them is climbed. The total below also counts record 2, which
    // is on neither list, and so reaches 2.
    QCOMPARE(window.lblProgress[0]->text(), QStringLiteral("日本百名山 1 / 2"));
    QCOMPARE(window.lblProgress[1]->text(), QStringLiteral("日本二百名山 0 / 1"));
    QCOMPARE(window.lblProgress[2]->text(), QStringLiteral("登頂した山 合計 2"));
    QCOMPARE(window.grdClimbs->rowCount(), 2);
    // Where each summit lies, as the database writes it.
    window.grdClimbs->sortItems(frmClimbs::ColDate, Qt::DescendingOrder);
    // The newest climb comes first, which is record 1. Its latitude is 128710 seconds: 35 * 3600 +
    // 45 * 60 + 10, written 35.4510.
    QCOMPARE(window.grdClimbs->item(0, frmClimbs::ColLat)->text(), QStringLiteral("35.4510"));
    QCOMPARE(window.grdClimbs->item(0, frmClimbs::ColLon)->text(), LonText(s->MtData[1].Lon));

    QVERIFY(MarkClimbed(*s, s->MtData[3], QDate(2022, 9, 1), QString()).ok);
    window.Refresh();
    // Refresh must bring the existing labels up to date and not add a second set.
    QCOMPARE(int(window.lblProgress.size()), 3);
    QCOMPARE(window.lblProgress[1]->text(), QStringLiteral("日本二百名山 1 / 1"));
    QCOMPARE(window.grdClimbs->rowCount(), 3);
}

void TestClimbWindows::recordWindowSortsAndCentres()
{
    QVERIFY(MarkClimbed(*s, s->MtData[1], QDate(2021, 7, 1), QString()).ok);
    QVERIFY(MarkClimbed(*s, s->MtData[2], QDate(2019, 5, 1), QString()).ok);
    QVERIFY(MarkClimbed(*s, s->MtData[3], QDate(2022, 9, 1), QString()).ok);
    frmClimbs window(*s, platform, main.get());
    QSignalSpy centre(&window, &frmClimbs::centreRequested);
    QTableWidget* grid = window.grdClimbs;

    grid->sortItems(frmClimbs::ColHyoko, Qt::AscendingOrder);  // as numbers: 1131 before 2864
    QCOMPARE(grid->item(0, frmClimbs::ColHyoko)->text(), QStringLiteral("1131"));
    QCOMPARE(grid->item(2, frmClimbs::ColHyoko)->text(), QStringLiteral("2967"));
    grid->sortItems(frmClimbs::ColDate, Qt::DescendingOrder);
    QCOMPARE(grid->item(0, frmClimbs::ColName)->text(), QStringLiteral("空木岳"));

    // The signal is emitted by hand, so the test does not depend on where the cell lies on the
    // screen. With the newest date on top, row 2 is the climb of 2019.
    emit grid->cellDoubleClicked(2, frmClimbs::ColName);  // the low 駒ヶ岳, 2019
    QCOMPARE(centre.count(), 1);
    QCOMPARE(centre.at(0).at(0).toInt(), 2);
}

void TestClimbWindows::recordWindowWritesCsv()
{
    QVERIFY(MarkClimbed(*s, s->MtData[1], QDate(2021, 7, 1), QString()).ok);
    QVERIFY(MarkClimbed(*s, s->MtData[3], QDate(2022, 9, 1), QString()).ok);
    frmClimbs window(*s, platform, main.get());
    window.grdClimbs->sortItems(frmClimbs::ColDate, Qt::DescendingOrder);

    const QString out = dir.filePath(QStringLiteral("records.csv"));
    // Queues the path that the next save dialog answers with.
    platform.saveFileAnswers << out;
    window.cmdCsv->click();
    QCOMPARE(platform.saveFileRequests.size(), size_t(1));
    QCOMPARE(platform.saveFileRequests[0].pattern, QStringLiteral("*.csv"));
    const QStringList lines = QString::fromUtf8(FileBytes(out)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A heading and two climbs. The climbs follow the order of the grid, newest first, although
    // the older one was marked first.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[1].startsWith(QStringLiteral("\"2022-09-01\",\"空木岳\"")));
    QVERIFY(lines[2].startsWith(QStringLiteral("\"2021-07-01\",\"駒ヶ岳\"")));
    // Confirmed in the window's own line, not in a message box.
    QVERIFY(platform.messages.empty());
    QVERIFY(window.lblStatus->toolTip().startsWith(QStringLiteral("CSVファイルに書き出しました（2山）：")));
    QVERIFY(window.lblStatus->toolTip().endsWith(out));

    // Cancel writes nothing; the next dialog starts in the folder used last.
    window.cmdCsv->click();
    // No answer is queued this time, which the recording platform treats as a cancelled dialog.
    QCOMPARE(platform.saveFileRequests.size(), size_t(2));
    QCOMPARE(platform.saveFileRequests[1].initialDir, dir.path());
    // A folder as target gives a message and no confirmation.
    platform.saveFileAnswers << dir.path();
    window.cmdCsv->click();
    QCOMPARE(platform.messages.size(), size_t(1));
    // The earlier confirmation must go, or it would stand there as if this export had worked.
    QVERIFY(window.lblStatus->text().isEmpty());
}

void TestClimbWindows::wholeDateTyped_data()
{
    QTest::addColumn<int>("section");  // where the typing begins
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("date");
    const int year = QDateTimeEdit::YearSection, day = QDateTimeEdit::DaySection;
    QTest::newRow("ISO, in the day") << day << "2023-08-10" << QDate(2023, 8, 10);
    QTest::newRow("ISO, in the year") << year << "2023-08-10" << QDate(2023, 8, 10);
    QTest::newRow("slashes, short month") << day << "2023/8/10" << QDate(2023, 8, 10);
    // Enter ends the typing with a one-digit day, which could otherwise still grow into 10 to 19.
    QTest::newRow("short day, then Enter") << day << "2023/8/1\n" << QDate(2023, 8, 1);
    QTest::newRow("full-width") << day << "２０２３／８／１０" << QDate(2023, 8, 10);
    // The stray 9 and the blank come before a whole date, and the whole date must win.
    QTest::newRow("after a slip") << day << "9 2019-05-03" << QDate(2019, 5, 3);
    // Two digits change the day only; year and month stay those of the record, July 2021.
    QTest::newRow("the day alone, as before") << day << "15" << QDate(2021, 7, 15);
}

void TestClimbWindows::wholeDateTyped()
{
    QFETCH(int, section);
    QFETCH(QString, keys);
    QFETCH(QDate, date);
    QVERIFY(MarkClimbed(*s, s->MtData[1], QDate(2021, 7, 1), QString()).ok);
    clickDetail(1);
    QDateEdit* edit = main->findChild<frmMtDat*>()->climb->dtpTozan;
    QCOMPARE(edit->date(), QDate(2021, 7, 1));
    edit->setFocus();
    edit->setSelectedSection(QDateTimeEdit::Section(section));
    // Three ways to send a character: a newline becomes the Return key, ASCII goes through
    // keyClick, and the full-width characters travel as the text of an event with an unknown key,
    // since no key code stands for them.
    for (QChar c : keys) {
        if (c == u'\n')
            QTest::keyClick(edit, Qt::Key_Return);
        else if (c.unicode() < 0x80)
            QTest::keyClick(edit, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // The field shows the date at once, while the log gets it only after the edit has settled;
    // hence the plain comparison here and the waiting one below.
    QCOMPARE(edit->date(), date);
    // Written to the log as any change of the date is, once it settles.
    QTRY_COMPARE(s->Climbs.find(s->MtData[1])->Date, date);
}

void TestClimbWindows::f1AndEscapeLikeTheDialogs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("topic");
    QTest::newRow("detail window") << QStringLiteral("frmMtDat") << 20;
    QTest::newRow("record window") << QStringLiteral("frmClimbs") << 22;
}

void TestClimbWindows::f1AndEscapeLikeTheDialogs()
{
    QFETCH(QString, window);
    QFETCH(int, topic);
    QVERIFY(MarkClimbed(*s, s->MtData[1], QDate(2021, 7, 1), QString()).ok);
    QWidget* form = nullptr;
    QWidget* focus = nullptr;
    if (window == QLatin1String("frmMtDat")) {
        clickDetail(1);
        form = main->findChild<frmMtDat*>();
        focus = form->findChild<QPlainTextEdit*>();
    } else {
        // Owned by main, so cleanup destroys it. It is made with new because it has to outlive
        // this branch.
        auto* climbs = new frmClimbs(*s, platform, main.get());
        climbs->show();
        form = climbs;
        focus = climbs->grdClimbs;
    }
    QVERIFY(QTest::qWaitForWindowExposed(form));
    focus->setFocus();
    // The key goes to a child that handles keys itself, a text field or the grid, and must still
    // reach the window's help and closing.
    QTest::keyClick(focus, Qt::Key_F1);
    QCOMPARE(platform.helps.size(), size_t(1));
    QCOMPARE(platform.helps[0].window, window);
    QCOMPARE(platform.helps[0].command, HelpCommand::Context);
    QCOMPARE(platform.helps[0].data, topic);
    // Help must leave the window open; only Escape, sent next, closes it.
    QVERIFY(form->isVisible());

    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
}

// Widgets need a full QApplication, which the guiless main of the core tests does not create.
QTEST_MAIN(TestClimbWindows)
#include "tst_climb_windows.moc"
