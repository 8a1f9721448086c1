#pragma once
// The outer frame of top-level windows. A window manager adds its frame
// (title bar and borders) only some time after the window is first shown;
// until then Qt knows no frame, and a window sized to a stored outer size
// would grow by the frame at every start.
#include <QMargins>
#include <QRect>

class QWidget;

// The frame the window system has put around the window; none before it
// has done so (nor while Qt's guess at it is negative), and none on a
// display without a window manager.
QMargins FrameMarginsOf(const QWidget* window);

// Places the window so that its outer frame covers `outer`, with the frame
// known now; when the window system adds a frame later, the window is
// placed once more then, so that the frame still covers `outer`.
void PlaceFrame(QWidget* window, const QRect& outer);

// Whether a placement is still waiting for the window manager's frame or
// settling after it came: the window's size may still change by the frame.
bool FramePlacementPending(const QWidget* window);

// The outer rectangle moved (and, only where it cannot fit, shrunk) so that
// it lies wholly inside `area`.
QRect FitInside(const QRect& outer, const QRect& area);
