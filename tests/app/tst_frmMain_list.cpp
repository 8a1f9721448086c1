// The mountain list beside the map, in the main window: its command and
// button, the room it takes, choosing from it, the map's hover, its refills
// and what of it is remembered.
#include "main_window_fixture.h"

#include "core/climb_log_file.h"
#include "core/extraction.h"
#include "core/mountain_list_model.h"
#include "core/settings_keys.h"
#include "core/units.h"
#include "dialogs/climb_controls.h"
#include "dialogs/engraved.h"
#include "dialogs/frmMtDat.h"
#include "dialogs/mountain_list_dock.h"
#include "dialogs/mountain_search_box.h"
#include "view/centre_on.h"
#include "view/map_view.h"
#include "view/mark_ring.h"
#include "view/picking.h"
#include "view/status_note.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using namespace MainFixture;

namespace {

// Clears the store first, so nothing a previous test or program left there reaches the next start.
// The second corner is worked out from the first by the level: at 4, X1 is 9720000 + 399 * 720 / 4
// = 9791820, and Y1 is 150000 - 399 * 30 / 4 = 147007.5 before rounding. Y falls from the first
// corner to the second while X rises. Call it before constructing the Program that is to start
// from these values.
void StartAt(int level)
{
    ClearStore();
    WriteStore({{"Disp/Ex_Level", QString::number(level)},
                {"Disp/DispX0", "9720000"},
                {"Disp/DispY0", "150000"},
                {"Disp/DispX1", QString::number(RoundEven32(9720000 + 399.0 * 720 / level))},
                {"Disp/DispY1", QString::number(RoundEven32(150000 - 399.0 * 30 / level))}});
}

// Sends one key press per QChar straight to the widget, so the widget needs no focus and has
// handled all the text on return. The key code is Key_unknown, so only the event's text carries
// the character. No releases are sent.
void Type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

// A program started at magnification 4, shown, with the list open.
std::unique_ptr<Program> WithList(const QString& dir)
{
    // The cleared store leaves the list closed at the start, which the trigger below relies on:
    // the command is a toggle and would close a list that was already open.
    StartAt(4);
    auto p = std::make_unique<Program>(dir);
    p->w->show();
    p->w->mnuList->trigger();
    return p;
}

// What a choice leaves visible, gathered into one value so that two ways of choosing can be
// compared with a single QCOMPARE. The defaulted operator compares every field, so a field added
// here joins the comparison by itself.
struct Seen {
    int hsb = 0, vsb = 0;
    QString label;
    bool ringShown = false;
    QPoint ring;
    bool operator==(const Seen&) const = default;
};

// A hidden label counts as empty text, so a name left over in it cannot make two states differ or
// agree. The ring is asked with isVisible(), which is also false while the window itself is not
// shown, so show the window first.
Seen SeenIn(const frmMain& w)
{
    return {w.view->hsbPic->value(), w.view->vsbPic->value(),
            w.view->lblMt->isHidden() ? QString() : w.view->lblMt->text(), w.findRing->isVisible(),
            w.findRing->centre()};
}

// Finds the row by exact name in the model's present order, or -1 when the name is not listed. The
// row is good only until the next sort, filter or refill.
int RowOf(const frmMain& w, const QString& name)
{
    const MountainListModel& m = *w.listDock()->model();
    for (int row = 0; row < m.rowCount(); ++row) {
        if (m.index(row, MountainListModel::ColName).data().toString() == name)
            return row;
    }
    return -1;
}

}  // namespace

// Each test builds its own Program after StartAt, directly or through WithList, so the tests do
// not depend on their order. Rows and mountain indices are different numbers here: selected(),
// highlighted(), select() and rowOf() speak of the index into MtData, where 旭岳 is 0 and 羅臼岳 is 2,
// while a row changes with sorting and filtering.
class TestMainList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { dir_ = std::make_unique<ProgramDir>(); }
    void init() { QFile::remove(ClimbLogPath()); }  // every test starts with no climb
    void commandButtonAndRoom();
    void maximisedTheListTakesTheMapsRoom();
    void choosingARowIsChoosingInTheSearch();
    void enterOpensTheDetailWindow();
    void hoverLightsTheRow();
    void refillsAfterExtractionAndClimbKeepingTheChoice();
    void exportsWriteTheShownRows();
    void rememberedInItsOwnSection();

private:
    // Made once before the first test and shared by all of them; it has to outlive every Program
    // given its path.
    std::unique_ptr<ProgramDir> dir_;
};

void TestMainList::commandButtonAndRoom()
{
    StartAt(4);
    Program p(dir_->path());
    frmMain& w = *p.w;
    QCOMPARE(w.mnuList->text(), QStringLiteral("山リスト(&L)"));
    QCOMPARE(w.mnuList->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    QVERIFY(w.mnuList->isCheckable() && !w.mnuList->isChecked());
    QVERIFY(w.listDock()->isHidden());
    QCOMPARE(w.cmdList->text(), QStringLiteral("一覧"));
    QVERIFY(w.cmdList->geometry().top() >= w.txtFind->geometry().bottom());

    const QSize before = w.size();
    const QRect mapBefore = w.view->geometry();
    const QRect listButtonBefore = w.cmdList->geometry();
    w.cmdList->click();
    QVERIFY(w.mnuList->isChecked() && w.cmdList->isChecked());
    QVERIFY(w.listDock()->isVisible());
    QCOMPARE(w.listDock()->countLabel()->text(), QStringLiteral("抽出 3 山 / 全 3 山"));
    QCOMPARE(w.listDock()->model()->rowCount(), 3);
    // The screen has room: the window grows, the map and the tools keep
    // their places and sizes.
    QVERIFY(w.listWidthGrown() >= w.listDock()->width());
    QCOMPARE(w.size(), QSize(before.width() + w.listWidthGrown(), before.height()));
    QCOMPARE(w.view->geometry(), mapBefore);
    QCOMPARE(w.cmdList->geometry(), listButtonBefore);
    QCOMPARE(p.s->View.W(), ViewModel::kLeastWidth);
    w.mnuList->trigger();
    QVERIFY(w.listDock()->isHidden() && !w.cmdList->isChecked());
    QCOMPARE(w.size(), before);

    // The dock's own close button unchecks the command and gives the room back.
    w.mnuList->trigger();
    // Closing the dock directly does not pass through the command, so the check mark has to follow
    // the dock's own state.
    w.listDock()->close();
    QVERIFY(!w.mnuList->isChecked());
    QCOMPARE(w.size(), before);
}

// A maximised window cannot grow: the list takes its room from the map,
// which keeps at least its least size, and gives it back.
void TestMainList::maximisedTheListTakesTheMapsRoom()
{
    StartAt(4);
    Program p(dir_->path());
    frmMain& w = *p.w;
    w.showMaximized();
    // Maximising may be completed later by the window system, so this polls. The extra 200 makes
    // sure the map has width to give up; at its least width it could not shrink, and the
    // comparison below would fail.
    QTRY_VERIFY(w.isMaximized() && w.view->width() > MapView::kLeastOuterWidth + 200);
    const QSize window = w.size();
    const QRect map = w.view->geometry();
    w.mnuList->trigger();
    QCOMPARE(w.size(), window);
    QCOMPARE(w.listWidthGrown(), 0);
    QVERIFY(w.view->width() >= MapView::kLeastOuterWidth && w.view->width() < map.width());
    // The view model's width grows pixel for pixel with the widget beyond its least outer width.
    // At exactly that least the sum is kLeastWidth, as in the unmaximised test.
    QCOMPARE(p.s->View.W(), w.view->width() - MapView::kLeastOuterWidth + ViewModel::kLeastWidth);
    QVERIFY(w.cmdList->geometry().right() < w.centralWidget()->width());
    w.mnuList->trigger();
    QCOMPARE(w.size(), window);
    QCOMPARE(w.view->geometry(), map);
}

void TestMainList::choosingARowIsChoosingInTheSearch()
{
    StartAt(4);
    // Declared outside the block because the first program must be gone before the second starts.
    // WithList resets the store, so both choices begin from the same map.
    Seen bySearch;
    {
        Program p(dir_->path());
        p.w->show();
        p.w->mnuFind->trigger();
        Type(p.w->txtFind, QStringLiteral("羅臼"));
        QTest::keyClick(p.w->txtFind, Qt::Key_Return);
        bySearch = SeenIn(*p.w);
        QVERIFY(bySearch.ringShown);
        QCOMPARE(bySearch.label, QStringLiteral("羅臼岳"));
    }
    const auto p = WithList(dir_->path());
    frmMain& w = *p->w;
    QTableView* table = w.listDock()->table();
    const int row = RowOf(w, QStringLiteral("羅臼岳"));
    QVERIFY(row >= 0);
    table->setFocus();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 0)).center());
    QCOMPARE(SeenIn(w), bySearch);
    // The mountain's index, not the clicked row.
    QCOMPARE(w.listDock()->selected(), 2);
}

// Sorted by elevation, highest first: Enter opens the first row's details.
void TestMainList::enterOpensTheDetailWindow()
{
    const auto p = WithList(dir_->path());
    frmMain& w = *p->w;
    QTableView* table = w.listDock()->table();
    table->horizontalHeader()->setSortIndicator(MountainListModel::ColElevation, Qt::DescendingOrder);
    table->setFocus();
    // With no current row, Down goes to the first one, which the next check confirms before Enter
    // is sent.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(w.listDock()->selected(), w.listDock()->model()->mtIndexAt(0));
    QTest::keyClick(table, Qt::Key_Return);
    QVERIFY(w.detailWindow() && !w.detailWindow()->isHidden());
    QCOMPARE(w.detailWindow()->pnlSanmei1->text(), p->s->MtData[size_t(w.listDock()->model()->mtIndexAt(0))].Sanmei);
}

void TestMainList::hoverLightsTheRow()
{
    const auto p = WithList(dir_->path());
    frmMain& w = *p->w;
    State& s = *p->s;
    w.listDock()->table()->selectRow(1);  // トムラウシ山 centred, 旭岳 beside it
    const int chosen = w.listDock()->selected();
    // Read after the row is selected, since choosing centres the map and the plotted positions
    // change with it. The loop keeps the last plotted summit other than the chosen one; the check
    // after it makes sure that this is 旭岳.
    PlotPoint plot;
    for (int i = 0; i < s.PlotCount; ++i) {
        if (s.PlotList[size_t(i)].Index != chosen)
            plot = s.PlotList[size_t(i)];
    }
    QCOMPARE(plot.Index, int16_t(0));
    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, plot.X, plot.Y);
    QCOMPARE(w.listDock()->highlighted(), 0);
    QVERIFY(!w.view->lblMt->isHidden());
    QCOMPARE(w.view->lblMt->text(), QStringLiteral("旭岳"));
    QCOMPARE(w.listDock()->selected(), chosen);  // lit, not chosen
    // A point away from the plotted summits puts the light out again.
    emit w.view->picMap->mouseMoved(Qt::NoButton, Qt::NoModifier, 398, 398);
    QCOMPARE(w.listDock()->highlighted(), -1);
}

void TestMainList::refillsAfterExtractionAndClimbKeepingTheChoice()
{
    const auto p = WithList(dir_->path());
    frmMain& w = *p->w;
    State& s = *p->s;
    MountainListDock& dock = *w.listDock();
    // Chosen by mountain index, so the sort that follows may move the row but must not change the
    // choice.
    dock.select(1);
    dock.table()->horizontalHeader()->setSortIndicator(MountainListModel::ColName, Qt::AscendingOrder);
    QCOMPARE(dock.selected(), 1);

    // A climb ticked in the detail window shows in the list at once.
    emit dock.detailRequested(1);
    QVERIFY(w.detailWindow());
    w.detailWindow()->climb->chkTozan->click();
    // Looked up only after the click, because the list is sorted by name and a row number held
    // from before could be out of date after a refill.
    const int row = dock.model()->rowOf(1);
    QVERIFY(!dock.model()->index(row, MountainListModel::ColClimbed).data().toString().isEmpty());
    QCOMPARE(dock.selected(), 1);

    // 抽出 of the unclimbed: the climbed summit leaves the list.
    s.ExTozan = ClimbFilter::NotClimbed;
    ExtractData(s);
    // Queued before the trigger, which does not return while its modal dialog is open; the
    // dialog's own event loop fires the timer and rejects it. The extraction was already done
    // above, so the list must refill even though the dialog is cancelled.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    w.mnuDispExtract->trigger();
    QCOMPARE(dock.countLabel()->text(), QStringLiteral("抽出 2 山 / 全 3 山"));
    QCOMPARE(dock.model()->rowOf(1), -1);
    // The chosen summit is no longer listed, so the choice is dropped rather than passed to a
    // neighbour.
    QCOMPARE(dock.selected(), -1);
}

// The rows as filtered and sorted, said in the line over the map; the next
// export of a kind starts in the folder last written to by that kind.
void TestMainList::exportsWriteTheShownRows()
{
    const auto p = WithList(dir_->path());
    frmMain& w = *p->w;
    MountainListDock& dock = *w.listDock();
    dock.table()->horizontalHeader()->setSortIndicator(MountainListModel::ColElevation, Qt::DescendingOrder);
    Type(dock.filter(), QStringLiteral("岳"));
    const int shown = dock.model()->rowCount();
    // 旭岳 and 羅臼岳 contain the typed character; トムラウシ山 does not.
    QCOMPARE(shown, 2);

    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("list.csv"));
    // The answer must be queued before the trigger, which asks for the file name at once.
    p->platform.saveFileAnswers << csv;
    w.actListCsv->trigger();
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), dock.model()->csvBytes());
    QVERIFY(p->platform.messages.empty());
    QCOMPARE(w.statusNote->toolTip(), QStringLiteral("CSVファイルに書き出しました（%1山）：%2").arg(shown).arg(csv));

    const QString gpx = out.filePath(QStringLiteral("list.gpx"));
    p->platform.saveFileAnswers << gpx;
    w.actListGpx->trigger();
    QFile gpxFile(gpx);
    QVERIFY(gpxFile.open(QIODevice::ReadOnly));
    // One waypoint element per shown row; the trailing space makes the count take opening tags
    // only.
    QCOMPARE(gpxFile.readAll().count("<wpt "), qsizetype(shown));
    QCOMPARE(w.statusNote->toolTip(), QStringLiteral("GPXファイルに書き出しました（%1山）：%2").arg(shown).arg(gpx));

    // A folder that cannot be written: the reason, and nothing remembered.
    p->platform.saveFileAnswers << out.filePath(QStringLiteral("missing/list.csv"));
    w.actListCsv->trigger();
    // The dialog was offered the folder of the first CSV export, and the failed one below leaves
    // that folder as it was.
    QCOMPARE(p->platform.saveFileRequests.back().initialDir, out.path());
    QCOMPARE(p->platform.messages.size(), size_t(1));
    QCOMPARE(p->s->LastCsvFolder, out.path());
}

void TestMainList::rememberedInItsOwnSection()
{
    StartAt(4);
    {
        Program p(dir_->path());
        p.w->mnuList->trigger();
        p.w->listDock()->table()->horizontalHeader()->setSortIndicator(MountainListModel::ColElevation,
                                                                       Qt::DescendingOrder);
        p.w->mnuExit->trigger();
    }
    // The store is read only after the first program has exited and been destroyed. "-1" stands
    // for shown, "2" is the elevation column, and "1" is Qt::DescendingOrder.
    QCOMPARE(ReadStore(QStringLiteral("List/Shown")), QStringLiteral("-1"));
    QCOMPARE(ReadStore(QStringLiteral("List/SortColumn")), QStringLiteral("2"));
    QCOMPARE(ReadStore(QStringLiteral("List/SortOrder")), QStringLiteral("1"));
    QVERIFY(ReadStore(QStringLiteral("List/Width")).toInt() >= 160);
    // The stored window is the map's, without the list's room.
    QCOMPARE(ReadStore(QStringLiteral("Window/Kumoro_Width")).toInt(), DefaultOf(Key::Kumoro_Width));
    {
        // No StartAt here: this program has to start from what the first one left in the store.
        Program p(dir_->path());
        QVERIFY(p.w->listDock()->isVisible() && p.w->mnuList->isChecked());
        QCOMPARE(p.w->listDock()->model()->sortColumn(), int(MountainListModel::ColElevation));
        QCOMPARE(p.w->listDock()->model()->sortOrder(), Qt::DescendingOrder);
        QCOMPARE(p.w->listDock()->model()->mtIndexAt(0), 0);  // 旭岳, the highest
    }
}

QTEST_MAIN(TestMainList)
#include "tst_frmMain_list.moc"
