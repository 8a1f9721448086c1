// The main window's side of the climb log: opening it at start-up, the
// record window, GPX out, and the redraw after each change.
#include "app/frmMain.h"

#include "core/climb_log_file.h"
#include "core/climb_log_watch.h"
#include "core/climb_store.h"
#include "core/gpx_writer.h"
#include "core/platform.h"
#include "core/state.h"
#include "dialogs/climb_controls.h"
#include "dialogs/frmClimbs.h"
#include "dialogs/frmMtDat.h"
#include "view/centre_on.h"
#include "view/map_view.h"

#include <QDate>
#include <QDir>

void frmMain::OpenClimbLogAtStart()
{
    if (s_.ClimbLogFile.isEmpty())
        s_.ClimbLogFile = ClimbLogPath();
    const QString message = OpenClimbLog(s_, QDate::currentDate());
    if (!message.isEmpty())
        platform_.messageBox(message, MsgIcon::Exclamation);
    if (!climbWatch_) {
        climbWatch_ = new ClimbLogWatch(s_, this);
        connectHandler(climbWatch_, &ClimbLogWatch::changed, &frmMain::ClimbLogChangedElsewhere);
    }
    climbWatch_->watch();
}

frmClimbs* frmMain::climbsWindow() const
{
    return climbs_;
}

void frmMain::mnuClimbs_Click()
{
    if (!climbs_) {
        climbs_ = new frmClimbs(s_, platform_, this);
        connectHandler(climbs_.data(), &frmClimbs::centreRequested, &frmMain::frmClimbs_Centre);
    } else {
        climbs_->Refresh();
    }
    climbs_->show();
    climbs_->raise();
    climbs_->activateWindow();
}

void frmMain::frmClimbs_Centre(int mtIndex)
{
    ForgetWaku();
    CentreOnMountain(s_, *view, mtIndex);
}

void frmMain::mnuGpx_Click()
{
    OpenFileRequest request;
    request.initialDir = QDir::homePath();
    request.filterDescription = QStringLiteral("(GPX形式)");
    request.pattern = QStringLiteral("*.gpx");
    request.initialName = QStringLiteral("kumoro.gpx");
    request.title = QStringLiteral("GPXで書き出し");
    const QString path = platform_.saveFile(request);
    if (path.isEmpty())
        return;
    const SaveResult result = WriteGpx(path, s_);
    if (!result.ok)
        platform_.messageBox(result.message, MsgIcon::Exclamation);
}

void frmMain::ClimbLogChangedElsewhere()
{
    if (mtDat_)
        mtDat_->climb->followLog();
    ClimbLogChanged();
}

void frmMain::ClimbLogChanged()
{
    if (climbWatch_)
        climbWatch_->watch();  // the log's folder may be new
    ForgetWaku();
    DispMapView();
    if (climbs_)
        climbs_->Refresh();
}
