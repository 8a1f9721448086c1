/*
 * Keeps the zoom frame's drawn place in the view model in step with the canvas, so that the right
 * pixels are put back.
 */
#include "view/zoom_frame.h"

#include "view/map_canvas.h"
#include "view/navigation.h"

void ZoomFrame::Start()
{
    // With the mode already on, the frame is still drawn and its place must be kept for erasing.
    if (!on())
        Forget();
    s_.View.setExMode(true);
}

void ZoomFrame::Follow(double x, double y)
{
    int16_t wx = 0, wy = 0;
    ClampWaku(s_, float(x), float(y), wx, wy);
    int16_t wakuX = WakuX(), wakuY = WakuY();
    MoveWaku(s_, canvas_, wakuX, wakuY, wx, wy);
    s_.View.setWaku(wakuX, wakuY);
    canvas_.refresh();
}

void ZoomFrame::Erase()
{
    int16_t wakuX = WakuX(), wakuY = WakuY();
    EraseWaku(s_, canvas_, wakuX, wakuY);
    s_.View.setWaku(wakuX, wakuY);
}

void ZoomFrame::Forget()
{
    s_.View.setWaku(-1, -1);
}

void ZoomFrame::Cancel()
{
    s_.View.setExMode(false);
    Erase();
    canvas_.refresh();
}

WorldRect ZoomFrame::Target(double x, double y) const
{
    int16_t wx = 0, wy = 0;
    ClampWaku(s_, float(x), float(y), wx, wy);
    WorldRect r;
    Pix2Pos(s_, wx, wy, r.x0, r.y0);
    // The opposite corner lies one frame width and height further on.
    Pix2Pos(s_, int16_t(wx + s_.View.ExWakuWidth()), int16_t(wy + s_.View.ExWakuHeight()), r.x1, r.y1);
    return r;
}
