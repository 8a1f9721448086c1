#include "core/display_rules.h"

#include "core/state.h"

int ZoomIndex(Magnification m)
{
    switch (m) {
    case Magnification::X1: return 0;
    case Magnification::X4: return 1;
    case Magnification::X16: return 2;
    }
    return -1;
}

bool IsKnown(Magnification m)
{
    return ZoomIndex(m) >= 0;
}

bool IsKnown(MountainDisplay d)
{
    return d == MountainDisplay::Never || d == MountainDisplay::ByMagnification || d == MountainDisplay::Always;
}

Magnification ZoomedIn(Magnification m)
{
    return m == Magnification::X1 ? Magnification::X4 : m == Magnification::X4 ? Magnification::X16 : m;
}

Magnification ZoomedOut(Magnification m)
{
    return m == Magnification::X16 ? Magnification::X4 : m == Magnification::X4 ? Magnification::X1 : m;
}

bool CanZoomIn(Magnification m)
{
    return m != Magnification::X16;
}

bool CanZoomOut(Magnification m)
{
    return m != Magnification::X1;
}

bool MountainsShownAt(const State& s, Magnification m)
{
    return s.View.MountainsShownAt(m);
}
