// The main window's side of the GPS logs: opening them (menu or drop),
// the logs window, showing a log on the map, and the list restored at
// start-up.
#include "app/frmMain.h"

#include "core/data_dirs.h"
#include "core/gps_logs.h"
#include "core/platform.h"
#include "core/state.h"
#include "dialogs/frmGpsLogs.h"
#include "view/centre_on.h"
#include "view/map_view.h"
#include "view/zoom_frame.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

namespace {

QStringList LocalFiles(const QMimeData* data)
{
    QStringList paths;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
    return paths;
}

}  // namespace

frmGpsLogs* frmMain::gpsLogsWindow() const
{
    return gpsLogs_;
}

void frmMain::RestoreGpsLogsAtStart()
{
    RestoreGpsLogs(s_.GpsLogs, LoadGpsLogSettings());
}

void frmMain::mnuGpsOpen_Click()
{
    OpenFileRequest request;
    request.initialDir = FileDialogFolder(s_.AppDir, QString(), s_.LastGpxFolder);
    request.filterDescription = tr("(GPX形式)");
    request.pattern = QStringLiteral("*.gpx");
    request.title = tr("GPSログを開く");
    const QStringList paths = platform_.openFiles(request);
    if (paths.isEmpty())
        return;
    s_.LastGpxFolder = QFileInfo(paths.first()).absolutePath();
    OpenGpsLogFiles(paths);
}

void frmMain::OpenGpsLogFiles(const QStringList& paths)
{
    platform_.setBusy(true);
    const size_t before = s_.GpsLogs.size();
    const Report report = OpenGpsLogs(s_.GpsLogs, paths);
    platform_.setBusy(false);
    platform_.show(report);
    if (report.messages.size() == size_t(paths.size()))
        return;  // not one of them read: nothing changed
    GpsLogsChanged();
    if (gpsLogs_)
        gpsLogs_->Refresh();
    if (s_.GpsLogs.size() > before)
        mnuGpsLogs_Click();
}

void frmMain::mnuGpsLogs_Click()
{
    if (!gpsLogs_) {
        gpsLogs_ = new frmGpsLogs(s_, platform_, this);
        connectHandler(gpsLogs_.data(), &frmGpsLogs::logsChanged, &frmMain::GpsLogsChanged);
        connectHandler(gpsLogs_.data(), &frmGpsLogs::showOnMapRequested, &frmMain::frmGpsLogs_ShowOnMap);
        connectHandler(gpsLogs_.data(), &frmGpsLogs::climbLogChanged, &frmMain::ClimbLogChanged);
        connectHandler(gpsLogs_.data(), &frmGpsLogs::profilePointed, &frmMain::frmGpsLogs_ProfilePointed);
    } else {
        gpsLogs_->Refresh();
    }
    gpsLogs_->show();
    gpsLogs_->raise();
    gpsLogs_->activateWindow();
}

void frmMain::GpsLogsChanged()
{
    platform_.show(SaveGpsLogSettings(s_.GpsLogs));
    DispMapView();
}

void frmMain::frmGpsLogs_ShowOnMap(int log)
{
    if (log < 0 || log >= int(s_.GpsLogs.size()) || s_.GpsLogs[log].missing())
        return;
    const WorldBox box = GpsLogBounds(s_.GpsLogs[log]);
    // The pointer is in the other window: no frame stays behind.
    frame_->Erase();
    // Out one step at a time until the whole log fits the view.
    const ViewModel& m = s_.View;
    while (
        (box.xMax - box.xMin > double(m.DispX1()) - m.DispX0() || box.yMax - box.yMin > double(m.DispY0()) - m.DispY1())
        && CanZoomOut(m.Ex_Level()))
        cmdMapSmall_Click();
    const QPoint values = CentreScrollValuesAt(s_, *view, (box.yMin + box.yMax) / 2, (box.xMin + box.xMax) / 2);
    view->hsbPic->setValue(values.x());
    view->vsbPic->setValue(values.y());
}

// The map stays where it is: the mark shows where the point is in view, and
// 地図で表示 brings a log into view.
void frmMain::frmGpsLogs_ProfilePointed(int log, int point)
{
    const GpsTrack* track = log >= 0 && log < int(s_.GpsLogs.size()) ? s_.GpsLogs[log].track.get() : nullptr;
    if (!track || point < 0 || point >= int(track->points.size())) {
        s_.View.setGpsMark(false);
        return;
    }
    const GpsPoint& p = track->points[size_t(point)];
    s_.View.setGpsMark(true, LongitudeWorld(p.lon), LatitudeWorld(p.lat));
}

void frmMain::dragEnterEvent(QDragEnterEvent* e)
{
    if (!LocalFiles(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* e)
{
    const QStringList paths = LocalFiles(e->mimeData());
    if (paths.isEmpty())
        return;
    e->acceptProposedAction();
    RunHandler([&] { OpenGpsLogFiles(paths); });
}
