// Scrolling, the zoom frame, zooming in and out.
#include "app/frmMain.h"

#include "core/platform.h"
#include "core/state.h"
#include "view/map_view.h"
#include "view/navigation.h"
#include "view/set_scroll.h"
#include "view/zoom_frame.h"

#include <QCoreApplication>
#include <QSignalBlocker>

void frmMain::hsbPic_Change()
{
    if (view->ScrollEnable == kFalse)
        return;
    // The redraw removes a drawn frame; the mode stays on.
    if (frame_->on())
        frame_->Forget();
    const HScrollResult r = HScrollRect(s_, view->hsbPic->value());
    s_.DispX0 = r.x0;
    if (r.snapped) {
        // The snapped value is set without running this handling again.
        const QSignalBlocker blocker(view->hsbPic);
        view->hsbPic->setValue(r.snappedValue);
    }
    s_.DispX1 = r.x1;
    DispMapView();
}

void frmMain::vsbPic_Change()
{
    if (view->ScrollEnable == kFalse)
        return;
    if (frame_->on())
        frame_->Forget();
    VScrollRect(s_, view->vsbPic->value(), s_.DispY0, s_.DispY1);
    DispMapView();
}

void frmMain::cmdMapBig_Click()
{
    frame_->Start();
    view->showMessage(QCoreApplication::translate("frmMain", "拡大するエリアを指定して下さい"));
}

void frmMain::cmdMapSmall_Click()
{
    platform_.setBusy(true);
    ZoomOutRect(s_, s_.DispX0, s_.DispY0, s_.DispX1, s_.DispY1);
    SetMagnification(ZoomedOut(s_.Ex_Level));
    SetScroll(s_, *view);
    DispMapView();
    frame_->Stop();
    frame_->Forget();
    platform_.setBusy(false);
}

void frmMain::ZoomIn(double x, double y)
{
    frame_->Stop();
    const WorldRect r = frame_->Target(x, y);
    SetMagnification(ZoomedIn(s_.Ex_Level));

    view->ScrollEnable = kFalse;
    s_.DispX0 = r.x0;
    s_.DispX1 = r.x1;
    s_.DispY0 = r.y0;
    s_.DispY1 = r.y1;
    SetScroll(s_, *view);
    DispMapView();
    view->ScrollEnable = kTrue;
    frame_->Forget();
}

void frmMain::SetMagnification(Magnification level)
{
    s_.Ex_Level = level;
    SetYamaFromLevel();
    updateActions();
}

void frmMain::EscKey_Press()
{
    // Leaves the zoom frame mode as another mouse button does; the prompt
    // goes with it.
    if (!frame_->on())
        return;
    frame_->Cancel();
    view->hideMessage();
}

void frmMain::ForgetWaku()
{
    // A redraw by another command while a frame is drawn: put the saved
    // pixels back first, so neither a stale frame nor a stale block remains.
    frame_->Erase();
}
