// The main window's side of the mountain detail window.
#include "app/frmMain.h"

#include "core/state.h"
#include "dialogs/frmMtDat.h"

frmMtDat* frmMain::detailWindow() const
{
    return mtDat_;
}

void frmMain::OpenDetailWindow()
{
    // Opened once and reused; it fills itself from CurPlot and resets the
    // busy pointer when it loads or is activated.
    if (!mtDat_) {
        mtDat_ = new frmMtDat(s_, platform_, this);
        connectHandler(mtDat_.data(), &frmMtDat::climbLogChanged, &frmMain::ClimbLogChanged);
    }
    if (!mtDat_->isLoaded()) {
        mtDat_->show();
        return;
    }
    mtDat_->show();
    mtDat_->raise();
    mtDat_->activateWindow();
    // Refill now rather than when the platform reports the activation;
    // a later report fills it with the same record.
    mtDat_->Form_Activate();
}

void frmMain::RecordDetailGeometry()
{
    // A detail window closed through its frame keeps the values it had.
    if (mtDat_ && mtDat_->isLoaded())
        mtDat_->RecordGeometry();
}

void frmMain::CloseDetailWindow()
{
    if (mtDat_)
        mtDat_->close();
}
