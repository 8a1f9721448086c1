// Moving the map by wheel, drag, double-click and keys, and finding a
// mountain by name: the search box, its menu item and Ctrl+F.
#include "app/frmMain.h"

#include "core/platform.h"
#include "core/state.h"
#include "dialogs/frmMtDat.h"
#include "dialogs/mountain_list_dock.h"
#include "dialogs/mountain_search_box.h"
#include "view/centre_on.h"
#include "view/map_input.h"
#include "view/map_view.h"
#include "view/mark_ring.h"
#include "view/picking.h"
#include "view/status_note.h"
#include "view/zoom_frame.h"

#include <QAction>
#include <QCheckBox>
#include <QToolButton>

namespace {
// Under the check box "山を表示" in the tool area.
constexpr QRect kFindBox(426, 288, 120, 24);
}  // namespace

void frmMain::BuildFind()
{
    mapInput = new MapInputController(s_, *view, this);
    mapInput->frameMode = [this] { return frame_->on(); };
    mapInput->zoomInAt = [this](double x, double y) { RunHandler([&] { ZoomIn(x, y); }); };
    mapInput->zoomOut = [this] { mnuSmall->trigger(); };

    txtFind = new MountainSearchBox(s_, centralWidget());
    txtFind->setGeometry(kFindBox);
    AddToToolColumn(txtFind);
    connectHandler(txtFind, &MountainSearchBox::mountainChosen, &frmMain::FoundMountain_Choose);
    connectHandler(txtFind, &MountainSearchBox::detailRequested, &frmMain::FoundMountain_Detail);
    findRing = new MarkRing(*view);
    statusNote = new StatusNote(*view);
    // The found mountain's name label goes with its ring.
    connect(findRing, &MarkRing::gone, this, [this] {
        const int found = txtFind->chosen();
        if (found >= 0 && found < s_.MtCount && view->lblMt->text() == s_.MtData[found].Sanmei)
            view->lblMt->hide();
    });

    // Tab: the map, the search box, the tool buttons, the check box.
    setTabOrder(view->picMap, txtFind);
    setTabOrder(txtFind, cmdMapBig);
    setTabOrder(cmdMapBig, cmdMapSmall);
    setTabOrder(cmdMapSmall, cmdDatExt);
    setTabOrder(cmdDatExt, cmdCopy);
    setTabOrder(cmdCopy, chkYama);
    DatabaseChanged();
}

void frmMain::DatabaseChanged()
{
    txtFind->databaseChanged();
    if (dockList)
        dockList->databaseChanged();
    updateActions();
}

void frmMain::mnuFind_Click()
{
    if (!txtFind->isEnabled())
        return;
    txtFind->setFocus(Qt::ShortcutFocusReason);
    txtFind->selectAll();
}

void frmMain::FoundMountain_Choose(int mtIndex)
{
    if (mtIndex < 0 || mtIndex >= s_.MtCount)
        return;
    CentreOnMountain(s_, *view, mtIndex);
    const QPoint p = MountainPixel(s_, *view, mtIndex);
    ShowNameLabel(s_, *view, s_.MtData[mtIndex].Sanmei, float(p.x()), float(p.y()));
    findRing->showAt(p);
}

void frmMain::FoundMountain_Detail(int mtIndex)
{
    if (mtIndex < 0 || mtIndex >= s_.MtCount)
        return;
    // The marker's entry when the mountain is plotted, as a click on it
    // would find; otherwise the detail window is pinned to the record.
    s_.CurPlot = -1;
    for (int i = 0; i < s_.PlotCount; ++i) {
        if (s_.PlotList[i].Index == mtIndex) {
            s_.CurPlot = int16_t(i);
            break;
        }
    }
    MakeDetailWindow();
    mtDat_->PinRecord(mtIndex);
    platform_.setBusy(true);
    OpenDetailWindow();
}
