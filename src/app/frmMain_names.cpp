// The map's annotations: the summits' names at the current magnification
// and the scale bar, each switched from the 表示 menu.
#include "app/frmMain.h"

#include "core/state.h"

#include <QAction>

void frmMain::mnuSanmei_Click()
{
    const int z = ZoomIndex(s_.Ex_Level);
    if (z < 0)
        return;
    const bool before = NamesShownAt(s_, s_.Ex_Level);
    s_.SanmeiShown[z] = mnuSanmei->isChecked() ? kTrue : kFalse;
    RedrawIfNamesChanged(before);
}

void frmMain::mnuScaleBar_Click()
{
    s_.ScaleBarShown = mnuScaleBar->isChecked() ? kTrue : kFalse;
    ForgetWaku();
    DispMapView();
}

// Names are drawn only where the triangles are, so ticking them where no
// triangles show changes no pixel and needs no redraw.
void frmMain::RedrawIfNamesChanged(bool shownBefore)
{
    if (NamesShownAt(s_, s_.Ex_Level) == shownBefore)
        return;
    ForgetWaku();
    DispMapView();
}
