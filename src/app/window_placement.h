#pragma once
// Stored window places and sizes the user could not work with, replaced by
// their defaults before the windows are placed: a title bar that lies on no
// screen cannot be dragged back, and a window below its minimum size shows
// nothing of its contents.
#include <QList>
#include <QRect>

struct State;

// Smallest outer size of the main window and the detail window (twips):
// room for the title bar's buttons and the first line of the contents.
constexpr int kMinWindowWidthTwips = 2400;
constexpr int kMinWindowHeightTwips = 1800;

// Whether enough of the title bar of a window whose outer frame has its
// top-left corner at (left, top) and the given width (pixels) lies on one
// of the screens' available areas to take hold of it.
bool TitleBarReachable(int left, int top, int width, const QList<QRect>& screens);

// Main window (Kumoro_*) and detail window (MtDat_*): a place whose title
// bar is unreachable goes back to (0, 0), a size below the minimum to the
// default size. Sizes are checked first, so that the place is judged with
// the width the window will have.
void DropUnreachableWindowPlaces(State& s, const QList<QRect>& screens);

// The available areas of the screens the program runs on.
QList<QRect> AvailableScreenAreas();
