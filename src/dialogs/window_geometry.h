#pragma once
// Top-level window geometry in twips, read at 12 twips to the pixel. Top and
// left are the outer frame's top-left corner; height and width are the outer
// frame's size, so a window placed from stored values and recorded again
// gives the same values back.
#include "core/twips_geometry.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

class QWidget;

constexpr int kTwipsPerPixel = 12;

// Twips to the nearest pixel (ties to even).
int TwipsToPixels(int twips);
// Pixels to twips as a 16-bit value, saturating at the 16-bit limits.
int16_t PixelsToTwips16(double pixels);

// Places the window: its frame's top-left at (left, top) and its frame's
// size width x height, all in twips; also when the window manager puts the
// frame on only after the window is shown.
void PlaceWindowTwips(QWidget* window, int top, int left, int height, int width);
inline void PlaceWindowTwips(QWidget* window, const TwipsGeometry& g)
{
    PlaceWindowTwips(window, g.Top, g.Left, g.Height, g.Width);
}
// Moves the frame's top-left corner only.
void MoveWindowTwips(QWidget* window, int top, int left);

// Where a window of the given frame size goes beside its owner's frame,
// within the screen's available area: right of the owner when there is room,
// else left of it, else below it; with room nowhere, in the screen's
// bottom-right corner. Aligned with the owner's top (its left when below),
// kept on the screen.
QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& screen);

// The window's current frame geometry in twips.
TwipsGeometry RecordWindowTwips(const QWidget* window);

// The frame geometry in twips that a maximised window returns to.
TwipsGeometry RecordNormalWindowTwips(const QWidget* window);
