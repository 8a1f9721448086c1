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

void CheckWindow(TwipsGeometry& g, Key defaultHeight, Key defaultWidth, const QList<QRect>& screens)
{
    if (g.Width < kMinWindowWidthTwips)
        g.Width = int16_t(DefaultOf(defaultWidth));
    if (g.Height < kMinWindowHeightTwips)
        g.Height = int16_t(DefaultOf(defaultHeight));
    if (!TitleBarReachable(TwipsToPixels(g.Left), TwipsToPixels(g.Top), TwipsToPixels(g.Width), screens)) {
        g.Top = 0;
        g.Left = 0;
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
    CheckWindow(s.KumoroWindow, Key::Kumoro_Height, Key::Kumoro_Width, screens);
    CheckWindow(s.MtDatWindow, Key::MtDat_Height, Key::MtDat_Width, screens);
}

QList<QRect> AvailableScreenAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}
