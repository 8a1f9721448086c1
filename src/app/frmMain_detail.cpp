// The main window's side of the mountain detail window.
#include "app/frmMain.h"

#include "core/state.h"
#include "dialogs/frmMtDat.h"

frmMtDat* frmMain::detailWindow() const
{
    return mtDat_;
}

void frmMain::MakeDetailWindow()
{
    if (mtDat_)
        return;
    mtDat_ = new frmMtDat(s_, platform_, this);
    // A climb ticked there shows on the map at once.
    connectHandler(mtDat_.data(), &frmMtDat::climbLogChanged, &frmMain::ClimbLogChanged);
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
