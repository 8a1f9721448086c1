// Scrolling, the zoom frame, zooming in and out.
#include "app/frmMain.h"

#include "core/platform.h"
#include "core/settings_sanitiser.h"
#include "core/state.h"
#include "dialogs/frame_geometry.h"
#include "view/disp_map.h"
#include "view/map_view.h"
#include "view/mark_ring.h"
#include "view/navigation.h"
#include "view/set_scroll.h"
#include "view/zoom_frame.h"

#include <QCoreApplication>
#include <QSignalBlocker>

// The scroll bars move the view; the view model's change redraws it (the
// zoom frame's mode stays on).
void frmMain::hsbPic_Change()
{
    const HScrollResult r = HScrollRect(s_, view->hsbPic->value());
    if (r.snapped) {
        // The snapped value is set without running this handling again.
        const QSignalBlocker blocker(view->hsbPic);
        view->hsbPic->setValue(r.snappedValue);
    }
    s_.View.setDispX(r.x0, r.x1);
}

void frmMain::vsbPic_Change()
{
    int32_t y0 = 0, y1 = 0;
    VScrollRect(s_, view->vsbPic->value(), y0, y1);
    s_.View.setDispY(y0, y1);
}

void frmMain::cmdMapBig_Click()
{
    frame_->Start();
    view->showMessage(QCoreApplication::translate("frmMain", "拡大するエリアを指定して下さい"));
}

void frmMain::cmdMapSmall_Click()
{
    platform_.setBusy(true);
    {
        const ViewModel::Update update(s_.View);
        WorldRect r = s_.View.rect();
        ZoomOutRect(s_, r.x0, r.y0, r.x1, r.y1);
        s_.View.setRect(r);
        s_.View.setEx_Level(ZoomedOut(s_.View.Ex_Level()));
        frame_->Stop();
    }
    RunPendingRedraw();
    platform_.setBusy(false);
}

void frmMain::ZoomIn(double x, double y)
{
    const ViewModel::Update update(s_.View);
    frame_->Stop();
    WorldRect r = frame_->Target(x, y);
    s_.View.setEx_Level(ZoomedIn(s_.View.Ex_Level()));
    // The frame is a rounded quarter of a view of another size than the
    // least: the framed corner fills the view at the new magnification.
    if (s_.View.W() != ViewModel::kLeastWidth || s_.View.H() != ViewModel::kLeastHeight)
        r = SizedRect(s_, r.x0, r.y0);
    s_.View.setRect(r);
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

void frmMain::ViewChanged(ViewModel::Changes what)
{
    if (viewShown_ && (what & (ViewModel::Rect | ViewModel::Level))) {
        // The name label and the ring marked a place of the view being
        // replaced.
        view->lblMt->hide();
        findRing->hide();
        SetScroll(s_, *view);
        RequestRedraw();
    }
    if (viewShown_ && (what & ViewModel::Level)) {
        updateActions();
        FollowLevelInYamaBox();
    }
    if (what & ViewModel::Size)
        ViewResized();
    RedrawIfAnnotationsChanged(what);
}

void frmMain::ViewResized()
{
    if (!viewShown_)
        return;  // the load sequence fits the stored view once the window is shown
    if (s_.View.rect() == startView_ && FramePlacementPending(this)) {
        // The window takes its size only after the start (the window
        // manager's frame, a maximised window): while it does, and the user
        // has not moved the map, the stored view is fitted to it as at the
        // start. Any later resize keeps the centre.
        s_.View.setRect(storedView_);
        FitViewToSize(s_);
        startView_ = s_.View.rect();
        resizedRect_ = {};
    } else {
        // The map keeps its centre through a run of resizes, however the
        // scroll steps round each one. Back at the size the run began with
        // (a window manager's passing sizes), it is the same view again,
        // also a stored one that lies between the scroll steps.
        if (s_.View.rect() != resizedRect_) {
            resizeCentre_ = {(double(s_.View.DispX0()) + s_.View.DispX1()) / 2,
                             (double(s_.View.DispY0()) + s_.View.DispY1()) / 2};
            resizeFrom_ = {s_.View.rect(), sizeSeen_};
        }
        const bool back = ViewSize() == resizeFrom_.second;
        resizedRect_ = back ? resizeFrom_.first : RectAround(s_, resizeCentre_.x(), resizeCentre_.y());
        s_.View.setRect(resizedRect_);
    }
    sizeSeen_ = ViewSize();
    // The old picture is gone with the old size, and the frame with it.
    frame_->Forget();
    view->lblMt->hide();
    SetScroll(s_, *view);
    RequestRedraw();
}

void frmMain::RequestRedraw()
{
    if (redrawPending_)
        return;
    redrawPending_ = true;
    // Outside a handler (a resize) the next turn of the event loop draws.
    QMetaObject::invokeMethod(this, &frmMain::RunPendingRedraw, Qt::QueuedConnection);
}

QSize frmMain::ViewSize() const
{
    return {s_.View.W(), s_.View.H()};
}

void frmMain::RunPendingRedraw()
{
    if (!redrawPending_)
        return;
    RunHandler([this] {
        // The name label may have been shown for the new view already: it
        // was hidden when the view changed.
        redrawPending_ = false;
        DispMap(s_, platform_, view->canvas);
        frame_->Forget();
    });
}
