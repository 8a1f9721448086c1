// Scrolling, the zoom frame, zooming in and out.
#include "app/frmMain.h"

#include "core/platform.h"
#include "core/state.h"
#include "view/map_view.h"
#include "view/navigation.h"
#include "view/picking.h"
#include "view/set_scroll.h"

#include <QAction>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QToolButton>

void frmMain::hsbPic_Change()
{
    if (view->ScrollEnable == kFalse)
        return;
    HandlerScope scope(*this);
    if (ExMode == kTrue) {
        // The redraw removes the frame; the mode stays on.
        WakuX = -1;
        WakuY = -1;
    }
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
    HandlerScope scope(*this);
    if (ExMode == kTrue) {
        WakuX = -1;
        WakuY = -1;
    }
    VScrollRect(s_, view->vsbPic->value(), s_.DispY0, s_.DispY1);
    DispMapView();
}

void frmMain::cmdMapBig_Click()
{
    if (ExMode == kFalse) {
        WakuX = -1;
        WakuY = -1;
    }
    ExMode = kTrue;
    view->showMessage(QStringLiteral("拡大するエリアを指定して下さい"));
}

void frmMain::cmdMapSmall_Click()
{
    HandlerScope scope(*this);
    platform_.setBusy(true);
    s_.Ex_Level = ZoomOutLevel(s_.Ex_Level);
    ZoomOutRect(s_, s_.DispX0, s_.DispY0, s_.DispX1, s_.DispY1);
    SetYamaFromLevel();
    SetZoomButtons();
    SetScroll(s_, *view);
    DispMapView();
    ExMode = kFalse;
    WakuX = -1;
    WakuY = -1;
    platform_.setBusy(false);
}

void frmMain::picMap_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y)
{
    if (!view->lblMessage->isHidden())
        view->hideMessage();
    if (ExMode == kTrue) {
        int16_t wx = 0, wy = 0;
        ClampWaku(s_, float(x), float(y), wx, wy);
        MoveWaku(s_, view->canvas, WakuX, WakuY, wx, wy);
        view->canvas.refresh();
    } else if (YamaOn == kTrue) {
        s_.CurPlot = FindNearMt(s_, float(x), float(y));
        ShowMtName(s_, *view, s_.CurPlot, float(x), float(y));
    }
}

void frmMain::picMap_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y)
{
    HandlerScope scope(*this);
    if (button != Qt::LeftButton)
        CancelWaku();
    else if (ExMode == kTrue)
        ZoomIn(x, y);
    else
        PickMountain(x, y);
}

void frmMain::ZoomIn(double x, double y)
{
    ExMode = kFalse;
    int16_t wx = 0, wy = 0;
    ClampWaku(s_, float(x), float(y), wx, wy);
    int32_t x0, y0, x1, y1;
    Pix2Pos(s_, wx, wy, x0, y0);
    Pix2Pos(s_, int16_t(wx + s_.ExWakuWidth), int16_t(wy + s_.ExWakuHeight), x1, y1);
    s_.Ex_Level = ZoomInLevel(s_.Ex_Level);
    SetYamaFromLevel();
    SetZoomButtons();

    view->ScrollEnable = kFalse;
    s_.DispX0 = x0;
    s_.DispX1 = x1;
    s_.DispY0 = y0;
    s_.DispY1 = y1;
    SetScroll(s_, *view);
    DispMapView();
    view->ScrollEnable = kTrue;
    // The redraw has removed the frame.
    WakuX = -1;
    WakuY = -1;
}

void frmMain::EscKey_Press()
{
    // Leaves the zoom frame mode as another mouse button does; the prompt
    // goes with it.
    if (ExMode != kTrue)
        return;
    HandlerScope scope(*this);
    CancelWaku();
    view->hideMessage();
}

void frmMain::CancelWaku()
{
    ExMode = kFalse;
    EraseWaku(s_, view->canvas, WakuX, WakuY);
    view->canvas.refresh();
}

void frmMain::SetZoomButtons()
{
    const bool in = s_.Ex_Level != 16;
    const bool out = s_.Ex_Level != 1;
    cmdMapBig->setEnabled(in);
    mnuBig->setEnabled(in);
    cmdMapSmall->setEnabled(out);
    mnuSmall->setEnabled(out);
}

void frmMain::SetYamaFromLevel()
{
    if (s_.Disp != 1)
        return;
    const int z = ZoomIndex(s_.Ex_Level);
    YamaOn = (z >= 0 && s_.Shukushaku[z] == kTrue) ? kTrue : kFalse;
    // A change of the box runs its handling; the same state runs nothing.
    chkYama->setChecked(YamaOn == kTrue);
}

void frmMain::ForgetWaku()
{
    // A redraw by another command while a frame is drawn: put the saved
    // pixels back first, so neither a stale frame nor a stale block remains.
    EraseWaku(s_, view->canvas, WakuX, WakuY);
}
