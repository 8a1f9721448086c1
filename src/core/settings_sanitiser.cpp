#include "core/settings_sanitiser.h"

#include "core/settings.h"
#include "core/state.h"

namespace {

constexpr int16_t kDefaultShukushaku[3] = {kFalse, kTrue, kTrue};

bool IsFlag(int16_t v)
{
    return v == kTrue || v == kFalse;
}

// Inside the world, not empty, and no larger than a full view at
// magnification 1 (one pixel of slack for rounding): a larger one touches
// more sheets than the four picture slots hold.
bool UsableViewRect(const State& s)
{
    const int64_t w = int64_t(s.DispX1) - s.DispX0;
    const int64_t h = int64_t(s.DispY0) - s.DispY1;
    const double maxW = s.PicMapWidth * double(s.UnitsPerPixelX);
    const double maxH = s.PicMapHeight * double(s.UnitsPerPixelY);
    return w > 0 && h > 0 && w <= maxW && h <= maxH && s.DispX0 >= s.WorldX0 && s.DispX1 <= s.WorldX1
        && s.DispY1 >= s.WorldY1 && s.DispY0 <= s.WorldY0;
}

}  // namespace

void DropUnusableDisplaySettings(State& s)
{
    if (!IsKnown(s.Disp))
        s.Disp = MountainDisplay::ByMagnification;
    for (int i = 0; i < 3; ++i)
        if (!IsFlag(s.Shukushaku[i]))
            s.Shukushaku[i] = kDefaultShukushaku[i];
    for (int16_t& shown : s.SanmeiShown)
        if (!IsFlag(shown))
            shown = kFalse;
    if (!IsFlag(s.ScaleBarShown))
        s.ScaleBarShown = kFalse;
    if (!IsKnown(s.Ex_Level))
        s.Ex_Level = Magnification::X1;
    if (!UsableViewRect(s)) {
        s.DispX0 = kDefaultDispX0;
        s.DispY0 = kDefaultDispY0;
        s.DispX1 = DefaultDispX1(s);
        s.DispY1 = DefaultDispY1(s);
    }
}
