// DispMap: the full redraw every change of view, data or display option
// ends in. Everything is drawn off screen and shown by one refresh.
#include "view/disp_map.h"

#include "core/platform.h"
#include "core/state.h"
#include "view/compose.h"
#include "view/map_canvas.h"
#include "view/name_layer.h"
#include "view/overlays.h"
#include "view/scale_bar_layer.h"
#include "view/sheets.h"

#include <array>

namespace {

// Bottom to top. A new drawing adds its layer here.
constexpr std::array kLayers{
    &SheetsLayer,
    &GpsLogsLayer,  // under the town names and the triangles
    &TownsLayer,
    &TrianglesLayer,  // climbed summits over the others
    &GpsMarkLayer,    // a point of a log over the summits near it
    &NamesLayer,      // clear of the towns, the triangles and the scale bar
    &ScaleBarLayer,
};

// The names, kept clear of the scale bar when it is on.
void DrawAnnotationNames(const ViewModel& m, const State& s, MapCanvas& canvas, bool names)
{
    if (!names)
        return;
    const bool scaleBar = m.options().ScaleBar;
    const QRect bar = scaleBar ? ScaleBarBox(canvas, m.DispX0(), m.DispY0(), m.DispX1(), m.DispY1()) : QRect();
    DrawNames(s, canvas, m.DispX0(), m.DispY0(), m.DispX1(), m.DispY1(), std::span(&bar, scaleBar ? 1 : 0));
}

}  // namespace

void SheetsLayer(const ViewModel& m, State& s, MapCanvas& canvas)
{
    DrawMap(s, canvas, m.DispX0(), m.DispY0(), m.DispX1(), m.DispY1());
}

void TownsLayer(const ViewModel& m, State& s, MapCanvas& canvas)
{
    DrawTown(s, canvas, m.DispX0(), m.DispY0(), m.DispX1(), m.DispY1());
}

void TrianglesLayer(const ViewModel& m, State& s, MapCanvas& canvas)
{
    if (m.MountainsShown())
        DrawYama(s, canvas, m.DispX0(), m.DispY0(), m.DispX1(), m.DispY1());
}

void NamesLayer(const ViewModel& m, State& s, MapCanvas& canvas)
{
    DrawAnnotationNames(m, s, canvas, m.NamesShown());
}

void ScaleBarLayer(const ViewModel& m, State&, MapCanvas& canvas)
{
    if (m.options().ScaleBar)
        DrawScaleBar(canvas, m.DispX0(), m.DispY0(), m.DispX1(), m.DispY1());
}

void DrawAnnotations(const ViewModel& m, State& s, MapCanvas& canvas, bool names)
{
    DrawAnnotationNames(m, s, canvas, names);
    ScaleBarLayer(m, s, canvas);
}

void DispMap(State& s, Platform& platform, MapCanvas& canvas)
{
    const ViewModel& m = s.View;
    platform.setBusy(true);
    canvas.resize(m.W(), m.H(), m.ExWakuWidth(), m.ExWakuHeight());
    if (!platform.show(LoadMap(s, canvas, m.DispX0(), m.DispY0(), m.DispX1(), m.DispY1())))
        return;
    for (const MapLayer layer : kLayers)
        layer(m, s, canvas);
    canvas.refresh();
    platform.setBusy(false);
}
