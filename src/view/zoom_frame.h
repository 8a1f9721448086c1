#pragma once
// The zoom frame: after the zoom-in command a 100 x 100 red frame follows
// the pointer over the map until a click zooms in on the area it covers.
// The view model holds the mode (ExMode) and the frame's drawn place (WakuX,
// WakuY; -1 when none is drawn); ZoomFrame owns the rules for drawing the
// frame and putting the pixels under it back.
#include "core/state.h"

#include <cstdint>

class MapCanvas;

class ZoomFrame {
public:
    ZoomFrame(State& s, MapCanvas& canvas) : s_(s), canvas_(canvas) { }

    bool on() const { return s_.View.ExMode(); }
    int16_t WakuX() const { return s_.View.WakuX(); }
    int16_t WakuY() const { return s_.View.WakuY(); }

    // The zoom-in command: the mode on. A frame drawn while the mode was off
    // is no longer on the picture.
    void Start();

    // Draws the frame centred on the pointer, clamped into the view, and
    // shows it at once.
    void Follow(double x, double y);

    // Puts back the pixels under a drawn frame, before another command
    // redraws the view.
    void Erase();

    // A redraw has removed the frame: there is nothing to put back.
    void Forget();

    // Another mouse button or Esc: the mode off, the frame erased and the
    // view shown at once.
    void Cancel();

    // The mode off for a zoom, whose redraw removes the frame.
    void Stop() { s_.View.setExMode(false); }

    // The world rectangle the frame covers when placed at the pointer (x, y).
    WorldRect Target(double x, double y) const;

private:
    State& s_;
    MapCanvas& canvas_;
};
