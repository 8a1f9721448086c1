/*
 * Shows the climb log in a window of its own, with progress labels above a sortable table, and
 * writes that table to CSV. Refresh is the one place that fills labels and table, from s_; the
 * constructor runs it once the widgets exist, and it has to run again when the log or database
 * changes. Each date item carries two hidden numbers, the row's place in ClimbRows and the
 * summit's index, so that a double click and the CSV export still find their data after the user
 * has sorted the table.
 */
#include "dialogs/frmClimbs.h"

#include "core/climb_log.h"
#include "core/climb_report.h"
#include "core/data_dirs.h"
#include "core/platform.h"
#include "core/save_file.h"
#include "core/state.h"
#include "dialogs/dialog_fonts.h"
#include "dialogs/window_keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Index of the row in ClimbRows, kept with the date item through sorting.
constexpr int kRowRole = Qt::UserRole;
// Index of the summit that centreRequested passes on. A negative one marks a row with no elevation
// to show and nothing to centre on.
constexpr int kIndexRole = Qt::UserRole + 1;

// Leaves out Qt::ItemIsEditable, so a double click on a cell opens no editor and serves only to
// centre the map.
QTableWidgetItem* Item(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

frmClimbs::frmClimbs(State& s, Platform& platform, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), s_(s), platform_(platform)
{
    setObjectName(QStringLiteral("frmClimbs"));
    setWindowTitle(QCoreApplication::translate("frmClimbs", "登頂記録"));
    setFont(PGothicFont(15));
    resize(680, 420);

    auto* layout = new QVBoxLayout(this);
    progressLayout_ = new QVBoxLayout;
    layout->addLayout(progressLayout_);

    grdClimbs = new QTableWidget(0, ColumnCount, this);
    grdClimbs->setObjectName(QStringLiteral("grdClimbs"));
    grdClimbs->setHorizontalHeaderLabels(
        {QCoreApplication::translate("frmClimbs", "登頂日"), QCoreApplication::translate("frmClimbs", "山名"),
         QCoreApplication::translate("frmClimbs", "標高"), QCoreApplication::translate("frmClimbs", "所在地"),
         QCoreApplication::translate("frmClimbs", "緯度"), QCoreApplication::translate("frmClimbs", "経度"),
         QCoreApplication::translate("frmClimbs", "名山"), QCoreApplication::translate("frmClimbs", "メモ")});
    grdClimbs->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdClimbs->setSelectionMode(QAbstractItemView::SingleSelection);
    grdClimbs->verticalHeader()->hide();
    grdClimbs->horizontalHeader()->setStretchLastSection(true);
    grdClimbs->setSortingEnabled(true);
    layout->addWidget(grdClimbs, 1);

    auto* buttons = new QHBoxLayout;
    cmdCsv = new QPushButton(QCoreApplication::translate("frmClimbs", "CSVで書き出し(&C)..."), this);
    cmdCsv->setObjectName(QStringLiteral("cmdCsv"));
    cmdExit = new QPushButton(QCoreApplication::translate("frmClimbs", "閉じる"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    buttons->addWidget(cmdCsv);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFont(PGothicFont(13));
    buttons->addWidget(lblStatus, 1);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons);

    connect(grdClimbs, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { grdClimbs_DblClick(row); });
    connect(cmdCsv, &QPushButton::clicked, this, &frmClimbs::cmdCsv_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    Refresh();
}

void frmClimbs::Refresh()
{
    // Deleting a label also takes it out of progressLayout_ and its parent. The vector must be
    // cleared before it is refilled, or it would keep dangling pointers.
    for (QLabel* label : lblProgress)
        delete label;
    lblProgress.clear();
    for (const ListProgress& p : FamousListProgress(s_))
        lblProgress.push_back(new QLabel(ProgressText(p), this));
    lblProgress.push_back(
        new QLabel(QCoreApplication::translate("frmClimbs", "登頂した山 合計 %1").arg(s_.Climbs.size()), this));
    for (size_t i = 0; i < lblProgress.size(); ++i) {
        lblProgress[i]->setObjectName(QStringLiteral("lblProgress%1").arg(i));
        lblProgress[i]->setFont(PGothicFont(18, true));
        progressLayout_->addWidget(lblProgress[i]);
    }

    const std::vector<ClimbRow> rows = ClimbRows(s_);
    // With sorting on, setting the item of the sort column moves the row at once, and the
    // remaining cells of that row would land in another one.
    grdClimbs->setSortingEnabled(false);
    grdClimbs->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const ClimbRow& r = rows[size_t(i)];
        QTableWidgetItem* date = Item(r.date.toString(Qt::ISODate));
        date->setData(kRowRole, i);
        date->setData(kIndexRole, r.mtIndex);
        grdClimbs->setItem(i, ColDate, date);
        grdClimbs->setItem(i, ColName, Item(r.name));
        QTableWidgetItem* hyoko = Item(QString());
        // Without a summit index the cell stays empty. As text, "2500" would sort before "900".
        if (r.mtIndex >= 0)
            hyoko->setData(Qt::DisplayRole, double(r.hyoko));  // sorts as a number
        hyoko->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdClimbs->setItem(i, ColHyoko, hyoko);
        grdClimbs->setItem(i, ColKen, Item(r.ken));
        grdClimbs->setItem(i, ColLat, Item(LatText(r.lat)));
        grdClimbs->setItem(i, ColLon, Item(LonText(r.lon)));
        grdClimbs->setItem(i, ColMeizan, Item(FamousListName(r.meizan)));
        grdClimbs->setItem(i, ColMemo, Item(r.memo));
    }
    // Sorts at once by the column and direction the header shows, so the user's order survives a
    // Refresh.
    grdClimbs->setSortingEnabled(true);
    grdClimbs->resizeColumnsToContents();
}

void frmClimbs::keyPressEvent(QKeyEvent* event)
{
    const auto help = [this] { platform_.help(QStringLiteral("frmClimbs"), s_.HelpFile, HelpCommand::Context, 22); };
    if (!HelpOrCloseKey(event, help, [this] { close(); }))
        QWidget::keyPressEvent(event);
}

void frmClimbs::grdClimbs_DblClick(int row)
{
    // The row is the position on screen, which sorting changes, so the summit is read from the
    // item and not looked up in ClimbRows.
    const QTableWidgetItem* date = grdClimbs->item(row, ColDate);
    const int index = date ? date->data(kIndexRole).toInt() : -1;
    if (index >= 0)
        emit centreRequested(index);
}

void frmClimbs::cmdCsv_Click()
{
    OpenFileRequest request;
    request.initialDir = FileDialogFolder(s_.AppDir, QString(), s_.LastCsvFolder);
    request.filterDescription = QCoreApplication::translate("frmClimbs", "(CSV形式)");
    request.pattern = QStringLiteral("*.csv");
    request.initialName = QCoreApplication::translate("frmClimbs", "登頂記録.csv");
    request.title = QCoreApplication::translate("frmClimbs", "登頂記録の書き出し");
    const QString path = platform_.saveFile(request);
    if (path.isEmpty())
        return;
    // In the order the table shows.
    const std::vector<ClimbRow> rows = ClimbRows(s_);
    // kRowRole counts in the list Refresh read, so it fits this new list only while the log and
    // database have not changed since. Rows 0, 1, 2 shown in the order 2, 0, 1 are picked in just
    // that order.
    std::vector<ClimbRow> shown;
    for (int i = 0; i < grdClimbs->rowCount(); ++i) {
        const int row = grdClimbs->item(i, ColDate)->data(kRowRole).toInt();
        if (row >= 0 && row < int(rows.size()))
            shown.push_back(rows[size_t(row)]);
    }
    const SaveResult result = SaveWholeFile(path, ClimbRowsCsv(shown));
    if (!result.ok) {
        // An earlier success note must not stand next to the failure message.
        lblStatus->clear();
        platform_.messageBox(result.message, MsgIcon::Exclamation);
        return;
    }
    // Kept only after a successful write, so that a failed or cancelled one leaves the remembered
    // folder as it was.
    s_.LastCsvFolder = QFileInfo(path).absolutePath();
    const QString note =
        QCoreApplication::translate("frmClimbs", "CSVファイルに書き出しました（%1山）：%2").arg(shown.size()).arg(path);
    // Cutting in the middle keeps the end of the path, the file name, in view; the tool tip has
    // the whole note. The 100 pixels are a lower limit for a very narrow label.
    lblStatus->setText(lblStatus->fontMetrics().elidedText(note, Qt::ElideMiddle, std::max(lblStatus->width(), 100)));
    lblStatus->setToolTip(note);
}
