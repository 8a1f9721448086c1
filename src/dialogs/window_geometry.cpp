#include "dialogs/window_geometry.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

int TwipsToPixels(int twips)
{
    return static_cast<int>(std::nearbyint(static_cast<double>(twips) / kTwipsPerPixel));
}

int16_t PixelsToTwips16(double pixels)
{
    const double twips = std::nearbyint(pixels * kTwipsPerPixel);
    return static_cast<int16_t>(std::clamp(twips, -32768.0, 32767.0));
}

namespace {

// What the window frame adds around the client area; nothing before the
// window has been given a frame by the window system.
QSize FrameExtra(const QWidget* window)
{
    const QSize extra = window->frameGeometry().size() - window->geometry().size();
    return extra.expandedTo(QSize(0, 0));
}

} // namespace

void PlaceWindowTwips(QWidget* window, int top, int left, int height, int width)
{
    MoveWindowTwips(window, top, left);
    const QSize extra = FrameExtra(window);
    const int w = std::max(1, TwipsToPixels(width) - extra.width());
    const int h = std::max(1, TwipsToPixels(height) - extra.height());
    window->resize(w, h);
}

void MoveWindowTwips(QWidget* window, int top, int left)
{
    // QWidget::move places the frame's top-left corner for a top-level window.
    window->move(TwipsToPixels(left), TwipsToPixels(top));
}

TwipsGeometry RecordWindowTwips(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    TwipsGeometry g;
    g.Top = PixelsToTwips16(frame.y());
    g.Left = PixelsToTwips16(frame.x());
    g.Height = PixelsToTwips16(frame.height());
    g.Width = PixelsToTwips16(frame.width());
    return g;
}
