// The menu commands, the copy button, the dialogs and help.
#include "app/frmMain.h"

#include "app/data_loading.h"
#include "app/frmAbout.h"
#include "core/data_dirs.h"
#include "core/platform.h"
#include "core/state.h"
#include "dialogs/frmDatExt.h"
#include "dialogs/frmDispSet.h"
#include "dialogs/frmFileSet.h"
#include "view/disp_map.h"
#include "view/map_picture.h"
#include "view/map_view.h"
#include "view/zoom_frame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void frmMain::mnuFile_Read_Click()
{
    OpenFileRequest request;
    request.initialDir = FileDialogFolder(s_.AppDir, s_.AppDir, QFileInfo(s_.MtDataFile).absolutePath());
    request.filterDescription = QCoreApplication::translate("frmMain", "(CSV形式)");
    request.pattern = QStringLiteral("*.csv");
    const QString path = platform_.openFile(request);
    if (path.isEmpty())
        return;
    s_.MtDataFile = path;
    LoadMtData(s_, platform_);
    DatabaseChanged();
    // The redraw follows whether the reading succeeded or not.
    DispMapView();
}

void frmMain::cmdCopy_Click()
{
    platform_.setClipboardImage(view->canvas.image());
}

void frmMain::mnuSavePicture_Click()
{
    OpenFileRequest request;
    request.initialDir = QDir::homePath();
    request.filterDescription = QCoreApplication::translate("frmMain", "(PNG形式)");
    request.pattern = QStringLiteral("*.png");
    request.initialName = QStringLiteral("kumoro.png");
    request.title = QCoreApplication::translate("frmMain", "地図を画像で保存");
    const QString path = platform_.saveFile(request);
    if (path.isEmpty())
        return;
    const SaveResult result = SaveMapPicture(path, view->canvas.image());
    if (!result.ok)
        platform_.messageBox(result.message, MsgIcon::Exclamation);
}

void frmMain::mnuDisp_Click()
{
    updateActions();
}

void frmMain::cmdDatExt_Click()
{
    {
        frmDatExt dialog(s_, platform_, this);
        dialog.exec();
    }
    RefillList();
    DispMapView();
}

void frmMain::mnuSetDisp_Click()
{
    {
        frmDispSet dialog(s_, platform_, this);
        dialog.exec();
    }
    // The main window is active again: the activation handling brings the
    // map in line with the new settings once this handler ends, whether or
    // not the platform reports the activation (it runs once either way).
    activatePending_ = true;
}

frmFileSet* frmMain::fileSettings() const
{
    return fileSet_;
}

void frmMain::mnuMapFile_Click()
{
    if (fileSet_) {
        fileSet_->show();
        fileSet_->raise();
        fileSet_->activateWindow();
        return;
    }
    fileSet_ = new frmFileSet(s_, platform_, this);
    fileSet_->show();
}

void frmMain::mnuHelpMoku_Click()
{
    platform_.help(QStringLiteral("frmMain"), s_.HelpFile, HelpCommand::Contents, 0);
}

void frmMain::mnuHelpKey_Click()
{
    platform_.help(QStringLiteral("frmMain"), s_.HelpFile, HelpCommand::Finder, 0);
}

void frmMain::HelpKey_Press()
{
    platform_.help(QStringLiteral("frmMain"), s_.HelpFile, HelpCommand::Context, 4);
}

void frmMain::mnuHelpVersion_Click()
{
    frmAbout about(this);
    about.exec();
}

void frmMain::DispMapView()
{
    // The name label named a mountain of the view being replaced.
    view->lblMt->hide();
    frame_->Erase();
    redrawPending_ = false;
    DispMap(s_, platform_, view->canvas);
}
