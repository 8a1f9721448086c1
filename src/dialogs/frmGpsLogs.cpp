/*
 * Shows the opened GPS logs in an upper table and, for the selected one, its elevation profile and
 * the summits it passed. Row numbers tie the view to the data: a row of grdLogs is an index into
 * s_.GpsLogs, and a row of grdPassed is an index into passes_. Refresh rebuilds the upper table
 * and ends in RefreshPassed, which also runs whenever the selection changes. User actions alter
 * the shared state first, bring the tables up to date where needed, and then emit a signal so the
 * owner can react. After a change to the logs or the mountain data from elsewhere, Refresh must be
 * called to restore the match.
 */
#include "dialogs/frmGpsLogs.h"

#include "core/climb_store.h"
#include "core/platform.h"
#include "core/state.h"
#include "core/summits_reached.h"
#include "dialogs/dialog_fonts.h"
#include "dialogs/gps_profile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Setting the flags afresh drops the default editable flag, so cells can be selected but not typed
// into. Callers add the check box flag where they need it.
QTableWidgetItem* Item(const QString& text, Qt::Alignment align = Qt::AlignLeft)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

QIcon Swatch(int colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor::fromRgb(GpsLogColour(colour)));
    return QIcon(pixmap);
}

QString Duration(int64_t ms)
{
    if (ms < 0)
        return {};
    const int64_t minutes = (ms + 30000) / 60000;
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString LocalTime(int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

// The day of the log where the user lives, or today for a log without times.
QDate LogDate(const GpsLog& log)
{
    if (log.stats.startMs == GpsPoint::kNoTime)
        return QDate::currentDate();
    return QDateTime::fromMSecsSinceEpoch(log.stats.startMs).date();
}

}  // namespace

// The Qt::Window flag gives this widget a frame of its own although it has a parent; without it,
// it would be drawn inside the main window.
frmGpsLogs::frmGpsLogs(State& s, Platform& platform, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), s_(s), platform_(platform)
{
    setObjectName(QStringLiteral("frmGpsLogs"));
    setWindowTitle(tr("GPSログ"));
    setFont(PGothicFont(15));
    resize(640, 640);

    auto* layout = new QVBoxLayout(this);
    grdLogs = new QTableWidget(0, LogColumnCount, this);
    grdLogs->setHorizontalHeaderLabels(
        {tr("表示"), tr("名前"), tr("日付"), tr("距離(km)"), tr("登り(m)"), tr("下り(m)"), tr("時間")});
    grdLogs->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLogs->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLogs->verticalHeader()->hide();
    grdLogs->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdLogs->horizontalHeader()->setSectionResizeMode(ColName, QHeaderView::Stretch);
    layout->addWidget(grdLogs, 3);

    auto* logButtons = new QHBoxLayout;
    cmdRemove = new QPushButton(tr("削除"), this);
    cmdShowOnMap = new QPushButton(tr("地図で表示"), this);
    logButtons->addWidget(cmdRemove);
    logButtons->addWidget(cmdShowOnMap);
    logButtons->addStretch();
    layout->addLayout(logButtons);

    picProfile = new GpsProfile(this);
    layout->addWidget(picProfile, 2);

    lblPassed = new QLabel(tr("通過した山"), this);
    layout->addWidget(lblPassed);
    grdPassed = new QTableWidget(0, PassedColumnCount, this);
    grdPassed->setHorizontalHeaderLabels({tr("山名"), tr("標高"), tr("通過時刻"), tr("距離(m)")});
    grdPassed->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPassed->verticalHeader()->hide();
    grdPassed->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdPassed->horizontalHeader()->setSectionResizeMode(ColSummit, QHeaderView::Stretch);
    layout->addWidget(grdPassed, 2);

    auto* bottom = new QHBoxLayout;
    cmdClimbed = new QPushButton(tr("登頂済みにする"), this);
    cmdExit = new QPushButton(tr("閉じる"), this);
    bottom->addWidget(cmdClimbed);
    bottom->addStretch();
    bottom->addWidget(cmdExit);
    layout->addLayout(bottom);

    // cellChanged also fires when Refresh fills the table, which is why the handler checks
    // filling_.
    connect(grdLogs, &QTableWidget::cellChanged, this, &frmGpsLogs::grdLogs_ItemChanged);
    connect(grdLogs, &QTableWidget::itemSelectionChanged, this, &frmGpsLogs::RefreshPassed);
    connect(cmdRemove, &QPushButton::clicked, this, &frmGpsLogs::cmdRemove_Click);
    connect(cmdShowOnMap, &QPushButton::clicked, this, [this] {
        if (currentLog() >= 0 && !s_.GpsLogs[currentLog()].missing())
            emit showOnMapRequested(currentLog());
    });
    // When the pointer leaves the profile the log is sent as -1 too, so a receiver need not pair a
    // real log with a point that is not there.
    connect(picProfile, &GpsProfile::pointed, this,
            [this](int point) { emit profilePointed(point < 0 ? -1 : currentLog(), point); });
    connect(cmdClimbed, &QPushButton::clicked, this, &frmGpsLogs::cmdClimbed_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    Refresh();
}

void frmGpsLogs::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        platform_.help(objectName(), s_.HelpFile, HelpCommand::Context, kHelpContext);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Compared with the list as well as with the table, because the list may already be shorter than
// the table, as between the erase and the rebuild in cmdRemove_Click. Returns -1 when no valid log
// is selected.
int frmGpsLogs::currentLog() const
{
    const int row = grdLogs->currentRow();
    return row >= 0 && row < int(s_.GpsLogs.size()) ? row : -1;
}

void frmGpsLogs::Refresh()
{
    // Read before the rows are rebuilt, since shrinking the table can move the current row.
    const int keep = grdLogs->currentRow();
    filling_ = true;
    grdLogs->setRowCount(int(s_.GpsLogs.size()));
    for (int row = 0; row < int(s_.GpsLogs.size()); ++row) {
        const GpsLog& log = s_.GpsLogs[row];
        auto* shown = Item(QString());
        shown->setFlags(shown->flags() | Qt::ItemIsUserCheckable);
        shown->setCheckState(log.shown ? Qt::Checked : Qt::Unchecked);
        shown->setIcon(Swatch(log.colour));
        grdLogs->setItem(row, ColShown, shown);
        auto* name = Item(log.track ? log.track->name : QFileInfo(log.path).fileName());
        name->setToolTip(log.path);
        grdLogs->setItem(row, ColName, name);
        if (log.missing()) {
            grdLogs->setItem(row, ColDate, Item(tr("見つかりません")));
            // Blank items replace what an earlier fill left here, so a log that has gone missing
            // does not keep its old figures.
            for (int c = ColDistance; c < LogColumnCount; ++c)
                grdLogs->setItem(row, c, Item(QString()));
            continue;
        }
        const TrackStats& st = log.stats;
        const QString date = st.startMs == GpsPoint::kNoTime
            ? QString()
            : QDateTime::fromMSecsSinceEpoch(st.startMs).toString(QStringLiteral("yyyy/MM/dd"));
        grdLogs->setItem(row, ColDate, Item(date));
        grdLogs->setItem(row, ColDistance, Item(QString::number(st.distanceMetres / 1000, 'f', 2), Qt::AlignRight));
        // Without elevation data the cell stays empty instead of showing a climb of 0 m.
        grdLogs->setItem(row, ColAscent,
                         Item(st.hasElevation ? QString::number(qRound(st.ascentMetres)) : QString(), Qt::AlignRight));
        grdLogs->setItem(row, ColDescent,
                         Item(st.hasElevation ? QString::number(qRound(st.descentMetres)) : QString(), Qt::AlignRight));
        grdLogs->setItem(row, ColDuration, Item(Duration(st.durationMs), Qt::AlignRight));
    }
    filling_ = false;
    // Keeps the selection near where it was: with three logs and the last removed, keep is 2 and
    // the clamp to 0..1 selects row 1. With no earlier selection, -1 becomes 0 and the first log
    // is chosen. The test for an empty list is required, as std::clamp is undefined when its upper
    // bound, here -1, lies below the lower one.
    if (!s_.GpsLogs.empty())
        grdLogs->selectRow(std::clamp(keep, 0, int(s_.GpsLogs.size()) - 1));
    // Called directly because selecting a row that is already selected emits no signal, and an
    // empty list selects nothing at all.
    RefreshPassed();
}

void frmGpsLogs::RefreshPassed()
{
    passes_.clear();
    const int log = currentLog();
    // The span covers the first MtCount records. Each pass holds an index into MtData, so passes_
    // is stale once the mountain data is replaced and has to be computed again.
    if (log >= 0 && s_.GpsLogs[log].track)
        passes_ = SummitsReached(*s_.GpsLogs[log].track, std::span<const MtRecord>(s_.MtData.data(), s_.MtCount));
    grdPassed->setRowCount(int(passes_.size()));
    int tickable = 0;
    for (int row = 0; row < int(passes_.size()); ++row) {
        const SummitPass& p = passes_[row];
        const MtRecord& r = s_.MtData[p.mountain];
        const bool climbed = s_.Climbs.isClimbed(r);
        auto* name = Item(climbed ? r.Sanmei + tr("（登頂済み）") : r.Sanmei);
        // Summits not yet climbed get a box, ticked in advance; the others get none and cannot be
        // recorded a second time from here.
        if (!climbed) {
            name->setFlags(name->flags() | Qt::ItemIsUserCheckable);
            name->setCheckState(Qt::Checked);
            ++tickable;
        }
        grdPassed->setItem(row, ColSummit, name);
        grdPassed->setItem(row, ColHyoko, Item(QString::number(r.Hyoko), Qt::AlignRight));
        grdPassed->setItem(row, ColTime, Item(p.timeMs == GpsPoint::kNoTime ? QString() : LocalTime(p.timeMs)));
        grdPassed->setItem(row, ColMetres, Item(QString::number(qRound(p.metres)), Qt::AlignRight));
    }
    std::vector<GpsProfile::Mark> marks;
    for (const SummitPass& p : passes_)
        marks.push_back({p.alongMetres, s_.MtData[p.mountain].Sanmei});
    // The profile gets a plain pointer to the track, or null when no log is selected or its track
    // is not loaded.
    picProfile->setLog(log >= 0 ? s_.GpsLogs[log].track.get() : nullptr, std::move(marks));
    lblPassed->setText(tr("通過した山") + QStringLiteral("  ") + tr("%1 座").arg(passes_.size()));
    // Counts the boxes, not the ticks: the button stays enabled when the user clears them all, and
    // cmdClimbed_Click then returns without asking.
    cmdClimbed->setEnabled(tickable > 0);
    cmdRemove->setEnabled(log >= 0);
    cmdShowOnMap->setEnabled(log >= 0 && !s_.GpsLogs[log].missing());
}

void frmGpsLogs::grdLogs_ItemChanged(int row, int column)
{
    if (filling_ || column != ColShown || row < 0 || row >= int(s_.GpsLogs.size()))
        return;
    const bool shown = grdLogs->item(row, column)->checkState() == Qt::Checked;
    // cellChanged reports any change to the item, so a signal that leaves the tick as stored is
    // dropped and does not trigger logsChanged.
    if (s_.GpsLogs[row].shown == shown)
        return;
    s_.GpsLogs[row].shown = shown;
    emit logsChanged();
}

void frmGpsLogs::cmdRemove_Click()
{
    const int log = currentLog();
    if (log < 0)
        return;
    s_.GpsLogs.erase(s_.GpsLogs.begin() + log);
    // Rebuilds before the signal goes out, so that rows and log indices agree again when receivers
    // run.
    Refresh();
    emit logsChanged();
}

void frmGpsLogs::cmdClimbed_Click()
{
    const int log = currentLog();
    if (log < 0)
        return;
    // Copies the mountain indices out of passes_, so the answer applies to the summits named in
    // the question even if the table is rebuilt while it is open.
    std::vector<int> ticked;
    for (int row = 0; row < grdPassed->rowCount() && row < int(passes_.size()); ++row) {
        const QTableWidgetItem* item = grdPassed->item(row, ColSummit);
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked)
            ticked.push_back(passes_[row].mountain);
    }
    if (ticked.empty())
        return;
    const GpsLog& source = s_.GpsLogs[log];
    const QDate date = LogDate(source);
    QStringList names;
    for (int index : ticked)
        names << s_.MtData[index].Sanmei;
    // The date and the names go in through one arg call with two strings, which substitutes both
    // in a single pass; a "%" followed by a digit in a name is therefore not taken for a place
    // marker.
    const QString question = tr("%1 座を %2 の登頂として記録します。\r\n%3\r\nよろしいですか？")
                                 .arg(ticked.size())
                                 .arg(date.toString(QStringLiteral("yyyy/MM/dd")), names.join(tr("、")));
    if (!platform_.askYesNo(question))
        return;
    const QString memo = tr("GPSログ %1").arg(QFileInfo(source.path).fileName());
    // One change of the log for them all; a summit climbed meanwhile keeps its entry.
    std::vector<ClimbChange> changes;
    for (int index : ticked)
        if (!s_.Climbs.isClimbed(s_.MtData[index]))
            changes.push_back(MarkChange(s_.MtData[index], date, memo));
    bool changed = false;
    if (!changes.empty()) {
        const SaveResult result = ApplyClimbChanges(s_, changes, QDate::currentDate());
        if (!result.ok)
            platform_.messageBox(result.message, MsgIcon::Exclamation);
        changed = result.ok;
    }
    // Runs after a failure too, so the table shows what the climb log really holds.
    // climbLogChanged follows only when something was saved.
    RefreshPassed();
    if (changed)
        emit climbLogChanged();
}
