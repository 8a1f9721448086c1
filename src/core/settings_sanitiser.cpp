#include "core/settings_sanitiser.h"

#include "core/settings_keys.h"
#include "core/state.h"
#include "core/units.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The span of a view of w x h pixels at the current magnification.
double SpanX(const State& s, int w)
{
    return w * double(s.UnitsPerPixelX) / Factor(s.View.Ex_Level());
}

double SpanY(const State& s, int h)
{
    return h * double(s.UnitsPerPixelY) / Factor(s.View.Ex_Level());
}

// A view of a screen: at most this many pixels on either axis.
constexpr int kMostViewPixels = 4096;

// Zooming rounds: a view zoomed out twice from 16 is a few units narrower
// than the least view's extent. A view of another magnification is a
// quarter or four times that extent, far outside this slack.
constexpr double kZoomRoundingSlack = 1.0 / 64;

// The near corner inside the world, and the extent that of a view at the
// magnification: at least the least view's (less the zoom's rounding), at
// most a screen's and the world's.
bool UsableViewRect(const State& s)
{
    const WorldRect& r = s.View.rect();
    const int64_t w = int64_t(r.x1) - r.x0;
    const int64_t h = int64_t(r.y0) - r.y1;
    const bool cornerInside = r.x0 >= s.WorldX0 && r.x0 < s.WorldX1 && r.y0 <= s.WorldY0 && r.y0 > s.WorldY1;
    const double least = 1 - kZoomRoundingSlack;
    const bool wideEnough =
        w >= least * SpanX(s, ViewModel::kLeastWidth) && h >= least * SpanY(s, ViewModel::kLeastHeight);
    const bool notTooWide = w <= SpanX(s, kMostViewPixels) && h <= SpanY(s, kMostViewPixels)
        && w <= int64_t(s.WorldX1) - s.WorldX0 && h <= int64_t(s.WorldY0) - s.WorldY1;
    return cornerInside && wideEnough && notTooWide;
}

WorldRect Sized(const State& s, int32_t x0, int32_t y0)
{
    return {x0, y0, RoundEven32(x0 + SpanX(s, s.View.W())), RoundEven32(y0 - SpanY(s, s.View.H()))};
}

}  // namespace

void DropUnusableDisplaySettings(State& s)
{
    ViewModel& v = s.View;
    const ViewModel::Update update(v);
    if (!IsKnown(v.Disp()))
        v.setDisp(MountainDisplay::ByMagnification);
    if (!IsKnown(v.Ex_Level()))
        v.setEx_Level(Magnification::X1);
    if (!UsableViewRect(s)) {
        // The first-run view at the stored magnification.
        const int32_t x0 = DefaultOf(Key::DispX0), y0 = DefaultOf(Key::DispY0);
        v.setRect({x0, y0, RoundEven32(x0 + SpanX(s, ViewModel::kLeastWidth)),
                   RoundEven32(y0 - SpanY(s, ViewModel::kLeastHeight))});
    }
}

void FitViewToSize(State& s)
{
    const WorldRect stored = s.View.rect();
    // Back inside the world where the view fits in it; the west and north
    // edges win where it does not.
    const int32_t x0 = std::max<int32_t>(s.WorldX0, std::min<double>(stored.x0, s.WorldX1 - SpanX(s, s.View.W())));
    const int32_t y0 = std::min<int32_t>(s.WorldY0, std::max<double>(stored.y0, s.WorldY1 + SpanY(s, s.View.H())));
    const WorldRect sized = Sized(s, x0, y0);
    if (x0 == stored.x0 && y0 == stored.y0 && std::abs(int64_t(stored.x1) - sized.x1) <= 1
        && std::abs(int64_t(stored.y1) - sized.y1) <= 1)
        return;
    s.View.setRect(sized);
}
