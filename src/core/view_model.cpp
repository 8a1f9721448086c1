#include "core/view_model.h"

#include "core/units.h"

#include <algorithm>

ViewModel::ViewModel(const ViewModel& other) : QObject(nullptr)
{
    copyValues(other);
}

ViewModel& ViewModel::operator=(const ViewModel& other)
{
    if (this != &other) {
        copyValues(other);
        notify(Rect | Size | Level | Display | Frame | Options);
    }
    return *this;
}

void ViewModel::copyValues(const ViewModel& other)
{
    rect_ = other.rect_;
    w_ = other.w_;
    h_ = other.h_;
    level_ = other.level_;
    disp_ = other.disp_;
    shukushaku_ = other.shukushaku_;
    exMode_ = other.exMode_;
    wakuX_ = other.wakuX_;
    wakuY_ = other.wakuY_;
    options_ = other.options_;
}

void ViewModel::setRect(const WorldRect& r)
{
    assign(rect_, r, Rect);
}

void ViewModel::setDispX(int32_t x0, int32_t x1)
{
    setRect({x0, rect_.y0, x1, rect_.y1});
}

void ViewModel::setDispY(int32_t y0, int32_t y1)
{
    setRect({rect_.x0, y0, rect_.x1, y1});
}

void ViewModel::setSize(int w, int h)
{
    w = std::max(w, kLeastWidth);
    h = std::max(h, kLeastHeight);
    if (w == w_ && h == h_)
        return;
    w_ = w;
    h_ = h;
    notify(Size);
}

int16_t ViewModel::ExWakuWidth() const
{
    return RoundEven16(w_ / 4.0);
}

int16_t ViewModel::ExWakuHeight() const
{
    return RoundEven16(h_ / 4.0);
}

void ViewModel::setEx_Level(Magnification level)
{
    assign(level_, level, Level);
}

void ViewModel::setDisp(MountainDisplay d)
{
    assign(disp_, d, Display);
}

void ViewModel::setShukushaku(const std::array<bool, 3>& flags)
{
    assign(shukushaku_, flags, Display);
}

void ViewModel::setShukushaku(int index, bool shown)
{
    if (index < 0 || index > 2)
        return;
    std::array<bool, 3> flags = shukushaku_;
    flags[size_t(index)] = shown;
    setShukushaku(flags);
}

bool ViewModel::MountainsShownAt(Magnification m) const
{
    if (disp_ == MountainDisplay::Always)
        return true;
    const int z = ZoomIndex(m);
    return disp_ == MountainDisplay::ByMagnification && z >= 0 && shukushaku_[size_t(z)];
}

void ViewModel::setSanmei(int index, bool shown)
{
    if (index < 0 || index > 2)
        return;
    DrawingOptions o = options_;
    o.Sanmei[size_t(index)] = shown;
    setOptions(o);
}

void ViewModel::setScaleBar(bool shown)
{
    DrawingOptions o = options_;
    o.ScaleBar = shown;
    setOptions(o);
}

void ViewModel::setGpsMark(bool shown, double x, double y)
{
    DrawingOptions o = options_;
    o.GpsMark = shown;
    o.GpsMarkX = shown ? x : 0;
    o.GpsMarkY = shown ? y : 0;
    setOptions(o);
}

bool ViewModel::NamesShownAt(Magnification m) const
{
    const int z = ZoomIndex(m);
    return z >= 0 && options_.Sanmei[size_t(z)] && MountainsShownAt(m);
}

void ViewModel::setExMode(bool on)
{
    assign(exMode_, on, Frame);
}

void ViewModel::setWaku(int16_t x, int16_t y)
{
    if (x == wakuX_ && y == wakuY_)
        return;
    wakuX_ = x;
    wakuY_ = y;
    notify(Frame);
}

void ViewModel::notify(Changes what)
{
    if (updateDepth_ > 0) {
        pending_ |= what;
        return;
    }
    emit changed(what);
}

void ViewModel::endUpdate()
{
    if (--updateDepth_ > 0 || !pending_)
        return;
    const Changes what = pending_;
    pending_ = {};
    emit changed(what);
}
