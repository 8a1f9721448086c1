#include "view/zoom_frame.h"

#include "view/map_canvas.h"
#include "view/navigation.h"

void ZoomFrame::Start()
{
    if (ExMode == kFalse)
        Forget();
    ExMode = kTrue;
}

void ZoomFrame::Follow(double x, double y)
{
    int16_t wx = 0, wy = 0;
    ClampWaku(s_, float(x), float(y), wx, wy);
    MoveWaku(s_, canvas_, WakuX, WakuY, wx, wy);
    canvas_.refresh();
}

void ZoomFrame::Erase()
{
    EraseWaku(s_, canvas_, WakuX, WakuY);
}

void ZoomFrame::Forget()
{
    WakuX = -1;
    WakuY = -1;
}

void ZoomFrame::Cancel()
{
    ExMode = kFalse;
    EraseWaku(s_, canvas_, WakuX, WakuY);
    canvas_.refresh();
}

WorldRect ZoomFrame::Target(double x, double y) const
{
    int16_t wx = 0, wy = 0;
    ClampWaku(s_, float(x), float(y), wx, wy);
    WorldRect r;
    Pix2Pos(s_, wx, wy, r.x0, r.y0);
    Pix2Pos(s_, int16_t(wx + s_.ExWakuWidth), int16_t(wy + s_.ExWakuHeight), r.x1, r.y1);
    return r;
}
