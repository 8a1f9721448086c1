// The mountain markers: the check box and the display settings behind it.
#include "app/frmMain.h"

#include "core/platform.h"
#include "core/state.h"
#include "view/compose.h"
#include "view/map_view.h"
#include "view/overlays.h"

#include <QCheckBox>
#include <QCoreApplication>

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
    ForgetWaku();
    if (Value == kTrue) {
        if (s_.MtCount == 0) {
            platform_.messageBox(QCoreApplication::translate("frmMain",
                                                             "山を表示するには、まず ﾌｧｲﾙ-ﾃﾞｰﾀ読み込み コマンドで\r\n"
                                                             "山岳データベースを読み込んで下さい"),
                                 MsgIcon::Exclamation);
            // Runs the box's handling with 0 inside this one.
            chkYama->setChecked(false);
        } else {
            platform_.setBusy(true);
            DrawYama(s_, view->canvas, s_.View.DispX0(), s_.View.DispY0(), s_.View.DispX1(), s_.View.DispY1());
            view->canvas.refresh();
            platform_.setBusy(false);
        }
    } else {
        // The bare map: town names come back with the next full redraw.
        DrawMap(s_, view->canvas, s_.View.DispX0(), s_.View.DispY0(), s_.View.DispX1(), s_.View.DispY1());
        view->canvas.refresh();
    }
}

void frmMain::SetYamaFromLevel()
{
    if (s_.View.Disp() != MountainDisplay::ByMagnification)
        return;
    YamaOn = MountainsShownAt(s_, s_.View.Ex_Level()) ? kTrue : kFalse;
    // A change of the box runs its handling; the same state runs nothing.
    chkYama->setChecked(YamaOn == kTrue);
}
