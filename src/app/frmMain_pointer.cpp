// The pointer over the map: the frame follows it or the name of the
// nearest mountain shows; a click zooms in on the frame, or opens the detail
// window of the triangle under it.
#include "app/frmMain.h"

#include "core/platform.h"
#include "core/state.h"
#include "dialogs/frmMtDat.h"
#include "view/map_view.h"
#include "view/picking.h"
#include "view/zoom_frame.h"

void frmMain::picMap_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y)
{
    if (!view->lblMessage->isHidden())
        view->hideMessage();
    if (frame_->on()) {
        frame_->Follow(x, y);
    } else if (YamaOn == kTrue) {
        s_.CurPlot = FindNearMt(s_, float(x), float(y));
        ShowMtName(s_, *view, s_.CurPlot, float(x), float(y));
        HoverList(s_.CurPlot);
    }
}

void frmMain::picMap_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y)
{
    if (button != Qt::LeftButton)
        frame_->Cancel();
    else if (frame_->on())
        ZoomIn(x, y);
    else
        PickMountain(x, y);
}

void frmMain::lblMt_MouseMove()
{
    view->lblMt->hide();
}

void frmMain::PickMountain(double x, double y)
{
    if (YamaOn != kTrue)
        return;
    s_.CurPlot = FindNearMt(s_, float(x), float(y));
    if (s_.CurPlot < 0)
        return;
    platform_.setBusy(true);
    OpenDetailWindow();
}

void frmMain::OpenDetailWindow()
{
    // Opened once and reused; it fills itself from CurPlot and resets the
    // busy pointer when it loads or is activated.
    MakeDetailWindow();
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
