// The main window's side of the climb log: opening it at start-up, the
// record window, GPX out, and the redraw after each change.
#include "app/frmMain.h"

#include "core/climb_log_file.h"
#include "core/climb_log_watch.h"
#include "core/climb_store.h"
#include "core/data_dirs.h"
#include "core/gpx_writer.h"
#include "core/platform.h"
#include "core/state.h"
#include "dialogs/climb_controls.h"
#include "dialogs/frmClimbs.h"
#include "dialogs/frmMtDat.h"
#include "view/centre_on.h"
#include "view/map_view.h"
#include "view/status_note.h"
#include "view/zoom_frame.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

// Opens the climb log at start-up, then keeps the map, the record window and the mountain list in
// step with it. A change the watcher reports enters at ClimbLogChangedElsewhere, which updates the
// detail window and then joins ClimbLogChanged, the path that ticks in the detail window take
// directly. For exports, AskExportPath only obtains a path, and ShowExportResult reports a write
// that has already run.
void frmMain::OpenClimbLogAtStart()
{
    if (s_.ClimbLogFile.isEmpty())
        s_.ClimbLogFile = ClimbLogPath();
    const QString message = OpenClimbLog(s_, QDate::currentDate());
    if (!message.isEmpty())
        platform_.messageBox(message, MsgIcon::Exclamation);
    // Created and connected once, so a repeated call cannot make one change run the handler twice.
    if (!climbWatch_) {
        climbWatch_ = new ClimbLogWatch(s_, this);
        connectHandler(climbWatch_, &ClimbLogWatch::changed, &frmMain::ClimbLogChangedElsewhere);
    }
    climbWatch_->watch();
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
    // As a mountain found by name: centred, named and ringed. The pointer
    // is in the other window: no frame stays behind.
    frame_->Erase();
    // An index outside 0 to MtCount - 1 is ignored there, so a stale row moves nothing.
    FoundMountain_Choose(mtIndex);
}

void frmMain::mnuGpx_Click()
{
    const QString path = AskExportPath(QCoreApplication::translate("frmMain", "(GPX形式)"), QStringLiteral("*.gpx"),
                                       GpxFileName(s_, QDate::currentDate()),
                                       QCoreApplication::translate("frmMain", "GPXで書き出し"), s_.LastGpxFolder);
    // An empty path means no file was chosen: nothing is written and no message appears.
    if (!path.isEmpty())
        ShowExportResult(WriteGpx(path, s_), path, s_.LastGpxFolder,
                         QCoreApplication::translate("frmMain", "GPXファイルに書き出しました（%1山）：%2")
                             .arg(s_.ExtCount)
                             .arg(path));
}

QString frmMain::AskExportPath(const QString& description, const QString& pattern, const QString& initialName,
                               const QString& title, const QString& lastFolder)
{
    OpenFileRequest request;
    request.initialDir = FileDialogFolder(s_.AppDir, QString(), lastFolder);
    request.filterDescription = description;
    request.pattern = pattern;
    request.initialName = initialName;
    request.title = title;
    return platform_.saveFile(request);
}

void frmMain::ShowExportResult(const SaveResult& result, const QString& path, QString& lastFolder, const QString& note)
{
    if (!result.ok) {
        platform_.messageBox(result.message, MsgIcon::Exclamation);
        return;
    }
    // Reached only after a successful write: /a/b/x.gpx stores /a/b. The reference writes to the
    // caller's own field, so GPX and CSV exports remember separate folders.
    lastFolder = QFileInfo(path).absolutePath();
    statusNote->showNote(note);
}

void frmMain::ClimbLogChangedElsewhere()
{
    // Done here and not in ClimbLogChanged, which also runs for changes that the detail window
    // itself announces.
    if (mtDat_)
        mtDat_->climb->followLog();
    ClimbLogChanged();
}

void frmMain::ClimbLogChanged()
{
    if (climbWatch_)
        climbWatch_->watch();  // the log's folder may be new
    DispMapView();
    if (climbs_)
        climbs_->Refresh();
    // Does nothing while the list dock has not been built.
    RefillList();
}
