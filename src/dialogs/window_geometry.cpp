#include "dialogs/window_geometry.h"

#include "dialogs/frame_geometry.h"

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

void PlaceWindowTwips(QWidget* window, int top, int left, int height, int width)
{
    PlaceFrame(window, QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)));
}

void MoveWindowTwips(QWidget* window, int top, int left)
{
    // QWidget::move places the frame's top-left corner for a top-level window.
    window->move(TwipsToPixels(left), TwipsToPixels(top));
}

namespace {

TwipsGeometry TwipsOf(const QRect& frame)
{
    TwipsGeometry g;
    g.Top = PixelsToTwips16(frame.y());
    g.Left = PixelsToTwips16(frame.x());
    g.Height = PixelsToTwips16(frame.height());
    g.Width = PixelsToTwips16(frame.width());
    return g;
}

}  // namespace

TwipsGeometry RecordWindowTwips(const QWidget* window)
{
    return TwipsOf(window->frameGeometry());
}

TwipsGeometry RecordNormalWindowTwips(const QWidget* window)
{
    return TwipsOf(window->normalGeometry().marginsAdded(FrameMarginsOf(window)));
}
