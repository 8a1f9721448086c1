#include "view/centre_on.h"

#include "core/state.h"
#include "core/units.h"
#include "view/map_view.h"

#include <algorithm>
#include <cmath>

void CentreOnMountain(State& s, MapView& view, int mtIndex)
{
    if (mtIndex < 0 || mtIndex >= s.MtCount)
        return;
    const MtRecord& m = s.MtData[size_t(mtIndex)];
    // One scroll unit is 60 world units on either axis.
    const double west = double(m.Lon) - (double(s.DispX1) - s.DispX0) / 2;
    const double north = double(m.Lat) + (double(s.DispY0) - s.DispY1) / 2;
    const int h = std::clamp(RoundEven32((west - s.WorldX0) / 60), view.hsbPic->minimum(), view.hsbPic->maximum());
    const int v = std::clamp(RoundEven32((double(s.WorldY0) - north) / 60), view.vsbPic->minimum(), view.vsbPic->maximum());
    view.hsbPic->setValue(h);
    view.vsbPic->setValue(v);
}
