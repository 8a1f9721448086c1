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

QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& screen)
{
    auto within = [](int at, int length, int low, int high) { return std::max(low, std::min(at, high - length + 1)); };
    const int top = within(owner.top(), size.height(), screen.top(), screen.bottom());
    if (owner.right() + size.width() <= screen.right())
        return {owner.right() + 1, top};
    if (owner.left() - size.width() >= screen.left())
        return {owner.left() - size.width(), top};
    const int left = within(owner.left(), size.width(), screen.left(), screen.right());
    if (owner.bottom() + size.height() <= screen.bottom())
        return {left, owner.bottom() + 1};
    // The map lies at the owner's top left: the far corner covers least of it.
    return {std::max(screen.left(), screen.right() - size.width() + 1),
            std::max(screen.top(), screen.bottom() - size.height() + 1)};
}
