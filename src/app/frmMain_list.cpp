// The mountain list beside the map: its menu item and button, the window
// growing to make room for it, choosing a summit from it, its export, and
// refilling it whenever the extracted summits or the climb log change.
#include "app/frmMain.h"

#include "core/gpx_writer.h"
#include "core/mountain_list_model.h"
#include "core/platform.h"
#include "core/save_file.h"
#include "core/state.h"
#include "dialogs/frame_geometry.h"
#include "dialogs/mountain_list_dock.h"
#include "view/map_view.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

namespace {
// Under the search box "山を検索".
constexpr QRect kListButton(426, 316, 61, 24);
constexpr int kDefaultListWidth = 360;
constexpr int kMinListWidth = 160;
}  // namespace

void frmMain::BuildList()
{
    dockList = new MountainListDock(s_, this);
    addDockWidget(Qt::RightDockWidgetArea, dockList);
    dockList->hide();
    dockList->addExportActions({actListCsv, actListGpx});
    listSettle_.setSingleShot(true);
    connect(&listSettle_, &QTimer::timeout, this, [this] { listPendingWidth_ = 0; });

    cmdList = new QToolButton(centralWidget());
    cmdList->setText(QCoreApplication::translate("frmMain", "一覧"));
    cmdList->setCheckable(true);
    cmdList->setGeometry(kListButton);
    AddToToolColumn(cmdList);
    cmdList->setFocusPolicy(Qt::TabFocus);
    connect(cmdList, &QToolButton::clicked, mnuList, &QAction::trigger);
    connect(mnuList, &QAction::toggled, cmdList, &QToolButton::setChecked);

    connectHandler(mnuList, &QAction::toggled, &frmMain::mnuList_Toggled);
    // Opened by the user, the list takes the typing.
    connect(mnuList, &QAction::triggered, this, [this](bool on) {
        if (on)
            dockList->filter()->setFocus(Qt::ShortcutFocusReason);
    });
    connectHandler(dockList, &MountainListDock::mountainChosen, &frmMain::FoundMountain_Choose);
    connectHandler(dockList, &MountainListDock::detailRequested, &frmMain::FoundMountain_Detail);
    // The dock's own close button.
    connect(dockList, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible && !dockList->isHidden())
            return;  // only covered, not closed
        if (mnuList->isChecked() != visible && !listChanging_)
            mnuList->setChecked(visible);
    });

    setTabOrder(chkYama, cmdList);
    setTabOrder(cmdList, dockList->filter());
    setTabOrder(dockList->filter(), dockList->table());
}

void frmMain::ApplyListSettings()
{
    const int column =
        s_.ListSortColumn >= -1 && s_.ListSortColumn < MountainListModel::ColumnCount ? s_.ListSortColumn : -1;
    dockList->table()->sortByColumn(column, s_.ListSortOrder == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (s_.ListShown == kTrue)
        mnuList->setChecked(true);
}

void frmMain::RecordListSettings()
{
    s_.ListShown = dockList->isVisible() ? kTrue : kFalse;
    if (dockList->isVisible())
        s_.ListWidth = ListWidthToStore();
    s_.ListSortColumn = int16_t(dockList->model()->sortColumn());
    s_.ListSortOrder = dockList->model()->sortOrder() == Qt::DescendingOrder ? 1 : 0;
}

int16_t frmMain::ListWidthToStore() const
{
    // The width the list asked for while the window manager has not yet
    // granted it.
    const int shown = listPendingWidth_ > 0 ? listPendingWidth_ : dockList->width();
    return int16_t(std::clamp(shown, kMinListWidth, 4000));
}

int frmMain::listWidthGrown() const
{
    return dockList && dockList->isVisible() ? listGrown_ : 0;
}

void frmMain::mnuList_Toggled(bool on)
{
    if (on == dockList->isVisible() && (on || listGrown_ == 0))
        return;
    listChanging_ = true;
    const bool placed = isVisible() && !isMaximized() && !isFullScreen();
    if (on) {
        // The window grows to make room for the list and the separator
        // beside it, as far as the screen allows (moving left when only that
        // leaves room), so that the map and the tools keep their size.
        const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
        const int wanted = s_.ListWidth >= kMinListWidth ? s_.ListWidth : kDefaultListWidth;
        const QRect frame = frameGeometry();
        const QRect room = screen() ? screen()->availableGeometry() : QRect();
        const int grow = std::min(wanted + separator, room.width() - frame.width());
        const bool grows = placed && grow - separator >= kMinListWidth;
        listGrown_ = grows ? grow : 0;
        const int widthBefore = width();
        if (grows) {
            // Through the frame's placement: at start-up the window manager
            // may not have framed the window yet, and the stored place waiting
            // for the frame must not take the room back.
            QRect outer = frame;
            outer.setWidth(frame.width() + grow);
            outer.moveLeft(std::min(frame.x(), room.right() + 1 - outer.width()));
            PlaceFrame(this, outer);
        }
        dockList->show();
        // Laid out before and after: the width is taken only by a dock that
        // has a place, and the client area must not keep the old one.
        layout()->activate();
        if (grows) {
            listPendingWidth_ = grow - separator;
            widthBeforeList_ = widthBefore;
            GiveGrowthToList();
        } else {
            resizeDocks({dockList}, {wanted}, Qt::Horizontal);
            layout()->activate();
        }
        dockList->refill();
    } else {
        s_.ListWidth = ListWidthToStore();
        dockList->hide();
        // Laid out without the list at once, also while the dock's own close
        // button is still hiding it: the map has its room back, and the
        // window's minimum size no longer holds the list.
        layout()->invalidate();
        layout()->activate();
        // Back to the width before the list while the window manager has
        // not yet granted the growth; else the user's own resizing is kept.
        if (listGrown_ > 0 && placed)
            resize(listPendingWidth_ > 0 ? widthBeforeList_ : width() - listGrown_, height());
        listPendingWidth_ = 0;
        listSettle_.stop();
        listGrown_ = 0;
    }
    listChanging_ = false;
}

void frmMain::ListWindowResized()
{
    if (listPendingWidth_ > 0 && dockList->isVisible())
        GiveGrowthToList();
}

void frmMain::GiveGrowthToList()
{
    // A window manager grants the growth on its own time, sometimes in
    // several steps (even narrower again on the way, as openbox does), and
    // each step first goes to the client area. Until the window has held
    // still for a while, the list takes what the client area can spare, up
    // to its width. (The client area's width before the list is no measure:
    // at the start it may be taken before the window manager framed it.)
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const int spare = width() - separator - centralWidget()->minimumWidth();
    const int room = std::max(std::min(spare, listPendingWidth_), dockList->minimumSizeHint().width());
    resizeDocks({dockList}, {room}, Qt::Horizontal);
    layout()->activate();
    listSettle_.start(kListSettleMs);
}

void frmMain::RefillList()
{
    if (dockList)
        dockList->refill();
}

void frmMain::HoverList(int plot)
{
    if (dockList && dockList->isVisible())
        dockList->highlight(plot >= 0 && plot < s_.PlotCount ? s_.PlotList[size_t(plot)].Index : -1);
}

void frmMain::mnuListCsv_Click()
{
    const QString path = AskExportPath(QCoreApplication::translate("frmMain", "(CSV形式)"), QStringLiteral("*.csv"),
                                       QCoreApplication::translate("frmMain", "山リスト.csv"),
                                       QCoreApplication::translate("frmMain", "CSVで書き出し"), s_.LastCsvFolder);
    if (!path.isEmpty())
        ShowExportResult(SaveWholeFile(path, dockList->model()->csvBytes()), path, s_.LastCsvFolder,
                         QCoreApplication::translate("frmMain", "CSVファイルに書き出しました（%1山）：%2")
                             .arg(dockList->model()->rowCount())
                             .arg(path));
}

void frmMain::mnuListGpx_Click()
{
    const QString path = AskExportPath(QCoreApplication::translate("frmMain", "(GPX形式)"), QStringLiteral("*.gpx"),
                                       GpxFileName(s_, QDate::currentDate()),
                                       QCoreApplication::translate("frmMain", "GPXで書き出し"), s_.LastGpxFolder);
    const std::vector<int> shown = dockList->model()->shownIndices();
    if (!path.isEmpty())
        ShowExportResult(WriteGpx(path, s_, shown), path, s_.LastGpxFolder,
                         QCoreApplication::translate("frmMain", "GPXファイルに書き出しました（%1山）：%2")
                             .arg(shown.size())
                             .arg(path));
}

MountainListDock* frmMain::listDock() const
{
    return dockList;
}
