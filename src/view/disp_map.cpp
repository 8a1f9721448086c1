// DispMap: the full redraw every change of view, data or display option
// ends in. Everything is drawn off screen and shown by one refresh.
#include "view/disp_map.h"

#include "core/display_rules.h"
#include "core/platform.h"
#include "core/state.h"
#include "view/compose.h"
#include "view/gps_layer.h"
#include "view/map_canvas.h"
#include "view/overlays.h"
#include "view/sheets.h"

void DispMap(State& s, Platform& platform, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    platform.setBusy(true);
    if (!platform.show(LoadMap(s, canvas, x0, y0, x1, y1)))
        return;
    DrawMap(s, canvas, x0, y0, x1, y1);
    DrawGpsLogLayer(s, canvas, x0, y0, x1, y1);
    DrawTown(s, canvas, x0, y0, x1, y1);
    if (MountainsShownAt(s, s.Ex_Level))
        DrawYama(s, canvas, x0, y0, x1, y1);
    canvas.refresh();
    platform.setBusy(false);
}
