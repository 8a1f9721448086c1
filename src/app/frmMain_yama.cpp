// The mountain markers: the check box and the display settings behind it.
#include "app/frmMain.h"

#include "core/platform.h"
#include "core/state.h"
#include "view/compose.h"
#include "view/disp_map.h"
#include "view/map_view.h"
#include "view/overlays.h"
#include "view/zoom_frame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QSignalBlocker>

void frmMain::chkYama_Click(int16_t Value)
{
    view->lblMt->hide();
    ToggleYama(Value);
    YamaOn = Value == kTrue ? kTrue : kFalse;
    // Keep the display settings in step with the box.
    if (s_.View.Disp() == MountainDisplay::Never && Value == kTrue) {
        s_.View.setDisp(MountainDisplay::Always);
    } else if (s_.View.Disp() == MountainDisplay::Always && Value == kFalse) {
        s_.View.setDisp(MountainDisplay::Never);
    } else if (s_.View.Disp() == MountainDisplay::ByMagnification) {
        s_.View.setShukushaku(ZoomIndex(s_.View.Ex_Level()), Value == kTrue);
    }
}

void frmMain::chkYama_Toggled(bool checked)
{
    chkYama_Click(checked ? kTrue : kFalse);
}

void frmMain::ToggleYama(int16_t Value)
{
    // Drawn over the picture: a redraw asked for comes first, and a drawn
    // frame's pixels go back before the triangles are drawn or removed.
    RunPendingRedraw();
    frame_->Erase();
    if (Value == kTrue) {
        if (s_.MtCount == 0) {
            RefuseYamaWithoutData();
            // Runs the box's handling with 0 inside this one.
            chkYama->setChecked(false);
        } else {
            platform_.setBusy(true);
            DrawYama(s_, view->canvas, s_.View.DispX0(), s_.View.DispY0(), s_.View.DispX1(), s_.View.DispY1());
            // The box's own flag is set after this: the names follow their tick.
            const int z = ZoomIndex(s_.View.Ex_Level());
            DrawAnnotations(s_.View, s_, view->canvas, z >= 0 && s_.View.options().Sanmei[size_t(z)]);
            view->canvas.refresh();
            platform_.setBusy(false);
        }
    } else {
        // The bare map: town names come back with the next full redraw.
        DrawMap(s_, view->canvas, s_.View.DispX0(), s_.View.DispY0(), s_.View.DispX1(), s_.View.DispY1());
        DrawAnnotations(s_.View, s_, view->canvas, false);
        view->canvas.refresh();
    }
}

void frmMain::RefuseYamaWithoutData()
{
    platform_.messageBox(QCoreApplication::translate("frmMain",
                                                     "山を表示するには、まず ﾌｧｲﾙ-ﾃﾞｰﾀ読み込み コマンドで\r\n"
                                                     "山岳データベースを読み込んで下さい"),
                         MsgIcon::Exclamation);
}

void frmMain::FollowLevelInYamaBox()
{
    // Only the magnification's own flag moves the box; the zoom's redraw
    // draws the triangles or leaves them out.
    if (s_.View.Disp() != MountainDisplay::ByMagnification)
        return;
    const bool shown = MountainsShownAt(s_, s_.View.Ex_Level());
    YamaOn = shown ? kTrue : kFalse;
    if (chkYama->isChecked() == shown)
        return;
    if (shown && s_.MtCount == 0) {
        // As when the user ticks it: the message, and the box stays clear.
        RefuseYamaWithoutData();
        return;
    }
    const QSignalBlocker blocker(chkYama);
    chkYama->setChecked(shown);
}
