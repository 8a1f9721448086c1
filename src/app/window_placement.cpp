#include "app/window_placement.h"

#include "core/settings_keys.h"
#include "core/state.h"
#include "dialogs/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

// The strip along the frame's top edge that a title bar occupies, and how
// much of it must be on a screen to grab it.
constexpr int kTitleBarHeight = 20;
constexpr int kGrabWidth = 48;
constexpr int kGrabHeight = 8;

void CheckWindow(int16_t& top, int16_t& left, int16_t& height, int16_t& width, int16_t defaultHeight,
                 int16_t defaultWidth, const QList<QRect>& screens)
{
    if (width < kMinWindowWidthTwips)
        width = defaultWidth;
    if (height < kMinWindowHeightTwips)
        height = defaultHeight;
    if (!TitleBarReachable(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), screens)) {
        top = 0;
        left = 0;
    }
}

}  // namespace

bool TitleBarReachable(int left, int top, int width, const QList<QRect>& screens)
{
    const QRect titleBar(left, top, std::max(width, 1), kTitleBarHeight);
    const int needWidth = std::min(kGrabWidth, titleBar.width());
    for (const QRect& screen : screens) {
        const QRect onScreen = titleBar.intersected(screen);
        if (onScreen.width() >= needWidth && onScreen.height() >= kGrabHeight)
            return true;
    }
    return false;
}

void DropUnreachableWindowPlaces(State& s, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return;  // nothing to judge against
    CheckWindow(s.Kumoro_Top, s.Kumoro_Left, s.Kumoro_Height, s.Kumoro_Width, int16_t(DefaultOf(Key::Kumoro_Height)),
                int16_t(DefaultOf(Key::Kumoro_Width)), screens);
    CheckWindow(s.MtDat_Top, s.MtDat_Left, s.MtDat_Height, s.MtDat_Width, int16_t(DefaultOf(Key::MtDat_Height)),
                int16_t(DefaultOf(Key::MtDat_Width)), screens);
}

QList<QRect> AvailableScreenAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}
