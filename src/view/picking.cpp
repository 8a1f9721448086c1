#include "view/picking.h"

#include "core/state.h"
#include "core/units.h"
#include "view/map_view.h"

#include <cmath>

namespace {
constexpr float kReach = 10.0f;   // strict, on each axis
constexpr int kLabelAbove = 30;   // label top above the cursor
constexpr int kLabelBelow = 10;   // ... or below it near the top edge
constexpr int kLabelShift = 5;    // label centre right of the cursor
constexpr int kLabelPadding = 4;  // label width beyond its text
}  // namespace

int16_t FindNearMt(const State& s, float x, float y)
{
    int16_t best = 0;
    float bestD = 9999.0f;
    bool found = false;
    for (int i = 0; i < s.PlotCount; ++i) {
        const PlotPoint& p = s.PlotList[i];
        const float dx = float(p.X) - x;
        const float dy = float(p.Y) - y;
        if (!(std::fabs(dx) < kReach && std::fabs(dy) < kReach))
            continue;
        const float d = float(double(dx) * dx + double(dy) * dy);
        found = true;
        if (d < bestD) {
            best = int16_t(i);
            bestD = d;
        }
    }
    return found ? best : int16_t(-1);
}

QPoint MtNameLabelPos(float x, float y, int width, int rightLimit)
{
    int top = RoundEven32(double(y) - kLabelAbove);
    if (top < 0)
        top = RoundEven32(double(y) + kLabelBelow);
    int left = RoundEven32(double(x) - width / 2.0 + kLabelShift);
    if (left < 0)
        left = 0;
    if (left + width >= rightLimit)
        left = RoundEven32(double(rightLimit) - width - 1);
    return {left, top};
}

void ShowMtName(const State& s, MapView& view, int16_t p, float x, float y)
{
    HoverLabel* label = view.lblMt;
    if (p < 0) {
        label->clear();
        label->hide();
        return;
    }
    ShowNameLabel(s, view, s.MtData[s.PlotList[p].Index].Sanmei, x, y);
}

void ShowNameLabel(const State& s, MapView& view, const QString& name, float x, float y)
{
    HoverLabel* label = view.lblMt;
    label->setText(name);
    const int width = view.canvas.textWidth(name) + kLabelPadding;
    // The vertical scroll bar covers the view's right edge while it shows.
    const int rightLimit = view.vsbPic->isHidden() ? s.View.PicMapWidth() : s.View.PicMapWidth() - view.VsbWidth;
    const QPoint pos = MtNameLabelPos(x, y, width, rightLimit);
    label->resize(width, label->height());
    view.placeInDrawingArea(label, pos.x(), pos.y());
    label->show();
    label->raise();
}
