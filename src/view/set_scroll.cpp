// SetScroll: both scroll bars from the view rectangle and the magnification.
// One scroll unit is kScrollUnit world units on either axis.
#include "view/set_scroll.h"

#include "core/state.h"
#include "core/units.h"
#include "view/map_view.h"
#include "view/navigation.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace {

int boundedValue(double units, int maximum)
{
    return std::clamp<int>(RoundEven32(std::floor(units / kScrollUnit)), 0, std::max(maximum, 0));
}

}  // namespace

void SetScroll(const State& s, MapView& view)
{
    // The bars follow the view; their own change handling must not run.
    const QSignalBlocker vBlocker(view.vsbPic);
    const QSignalBlocker hBlocker(view.hsbPic);

    const double E = Factor(s.View.Ex_Level());
    const QPoint maxima = ScrollMaxima(s);
    const int vMax = maxima.y(), hMax = maxima.x();
    view.vsbPic->setMaximum(vMax);
    view.hsbPic->setMaximum(hMax);

    view.vsbPic->setValue(boundedValue(double(s.WorldY0) - s.View.DispY0(), vMax));
    view.hsbPic->setValue(boundedValue(double(s.View.DispX0()) - s.WorldX0, hMax));

    int vSmall = RoundEven16(s.UnitsPerPixelY / 10 / E);
    if (vSmall <= 0)
        vSmall = 1;
    int hSmall = RoundEven16(s.UnitsPerPixelX / 10 / E);
    if (hSmall <= 0)
        hSmall = 1;
    int hPage = 10 * hSmall;
    if (s.View.Ex_Level() == Magnification::X16) {
        hSmall = hPage;
        hPage = 5 * hSmall;
    }
    view.vsbPic->setSingleStep(vSmall);
    view.vsbPic->setPageStep(10 * vSmall);
    view.hsbPic->setSingleStep(hSmall);
    view.hsbPic->setPageStep(hPage);
}
