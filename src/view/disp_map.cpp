// DispMap: the full redraw every change of view, data or display option
// ends in. Everything is drawn off screen and shown by one refresh.
#include "view/disp_map.h"

#include "core/platform.h"
#include "core/state.h"
#include "view/compose.h"
#include "view/map_canvas.h"
#include "view/overlays.h"
#include "view/sheets.h"

namespace {

bool mountainsShown(const State& s)
{
    if (s.Disp == 2)
        return true;
    const int z = ZoomIndex(s.Ex_Level);
    return s.Disp == 1 && z >= 0 && s.Shukushaku[z] == kTrue;
}

}  // namespace

void DispMap(State& s, Platform& platform, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    platform.setBusy(true);
    if (!platform.show(LoadMap(s, canvas, x0, y0, x1, y1)))
        return;
    DrawMap(s, canvas, x0, y0, x1, y1);
    DrawTown(s, canvas, x0, y0, x1, y1);
    if (mountainsShown(s))
        DrawYama(s, canvas, x0, y0, x1, y1);
    canvas.refresh();
    platform.setBusy(false);
}
