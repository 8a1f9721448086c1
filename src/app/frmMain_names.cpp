// The map's annotations: the summits' names at the current magnification
// and the scale bar, each switched from the 表示 menu, and the mark of the
// GPS log's point the pointer names on its profile. The view model's
// change signal redraws the map (ViewChanged).
#include "app/frmMain.h"

#include "core/state.h"

#include <QAction>

void frmMain::mnuSanmei_Click()
{
    s_.View.setSanmei(ZoomIndex(s_.View.Ex_Level()), mnuSanmei->isChecked());
}

void frmMain::mnuScaleBar_Click()
{
    s_.View.setScaleBar(mnuScaleBar->isChecked());
}

// Names are drawn only where the triangles are, so ticking them where no
// triangles show changes no pixel and needs no redraw.
void frmMain::RedrawIfAnnotationsChanged(ViewModel::Changes what)
{
    const bool names = s_.View.NamesShown();
    const bool scaleBar = s_.View.options().ScaleBar;
    const DrawingOptions& o = s_.View.options();
    const QPointF markAt(o.GpsMarkX, o.GpsMarkY);
    const bool changed =
        names != namesDrawn_ || scaleBar != scaleBarDrawn_ || o.GpsMark != gpsMarkDrawn_ || markAt != gpsMarkAt_;
    namesDrawn_ = names;
    scaleBarDrawn_ = scaleBar;
    gpsMarkDrawn_ = o.GpsMark;
    gpsMarkAt_ = markAt;
    if (!(what & ViewModel::Options) || !changed || !viewShown_)
        return;
    DispMapView();
}
