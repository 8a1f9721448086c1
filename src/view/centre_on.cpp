#include "view/centre_on.h"

#include "core/state.h"
#include "core/units.h"
#include "view/map_view.h"
#include "view/navigation.h"
#include "view/overlays.h"

#include <algorithm>
#include <cmath>

namespace {

bool validIndex(const State& s, int mtIndex)
{
    return mtIndex >= 0 && mtIndex < s.MtCount && mtIndex < int(s.MtData.size());
}

}  // namespace

QPoint CentreScrollValues(const State& s, const MapView& view, int mtIndex)
{
    const MtRecord& r = s.MtData[mtIndex];
    return CentreScrollValuesAt(s, view, r.Lat, r.Lon);
}

QPoint CentreScrollValuesAt(const State& s, const MapView& view, double lat, double lon)
{
    const double level = Factor(s.View.Ex_Level()) > 0 ? Factor(s.View.Ex_Level()) : 1;
    // Markers sit MarkerOffset pixels right of and below their position.
    // The view's centre pixel on either axis (199 at 399 pixels).
    const double offset = MarkerOffset(s.View.Ex_Level());
    const double towardsX = (s.View.W() - 1) / 2 - offset;
    const double towardsY = (s.View.H() - 1) / 2 - offset;
    const double x0 = lon - towardsX * s.UnitsPerPixelX / level;
    const double y0 = lat + towardsY * s.UnitsPerPixelY / level;
    // A horizontal value lands on a whole sheet pixel after the snap: take
    // the nearest such value rather than letting the snap round down.
    const double pixelUnits = s.UnitsPerPixelX > 0 ? s.UnitsPerPixelX : kScrollUnit;
    const double perPixel = pixelUnits / kScrollUnit;
    const int h = RoundEven32(RoundEven32((x0 - s.WorldX0) / pixelUnits) * perPixel);
    const int v = RoundEven32((s.WorldY0 - y0) / kScrollUnit);
    // The largest value that stays where it is after the snap.
    const int perPixelSteps = RoundEven32(perPixel);
    const int hMax =
        perPixelSteps > 0 ? view.hsbPic->maximum() / perPixelSteps * perPixelSteps : view.hsbPic->maximum();
    return {std::clamp(h, view.hsbPic->minimum(), std::max(hMax, 0)),
            std::clamp(v, view.vsbPic->minimum(), view.vsbPic->maximum())};
}

void CentreOnMountain(State& s, MapView& view, int mtIndex)
{
    if (!validIndex(s, mtIndex))
        return;
    const QPoint values = CentreScrollValues(s, view, mtIndex);
    view.hsbPic->setValue(values.x());
    view.vsbPic->setValue(values.y());
}

QPoint MountainPixel(const State& s, const MapView& view, int mtIndex)
{
    if (!validIndex(s, mtIndex))
        return {-1, -1};
    const MtRecord& r = s.MtData[mtIndex];
    int16_t px = 0, py = 0;
    WorldToPixel(s, view.canvas, s.View.DispX0(), s.View.DispY0(), s.View.DispX1(), s.View.DispY1(), r.Lat, r.Lon, px,
                 py);
    return {px, py};
}
