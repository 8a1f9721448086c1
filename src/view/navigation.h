#pragma once
// Scrolling and zoom arithmetic of the map view, and the zoom frame drawn
// into the view's image. Pure functions of the state and the canvas; the
// main window's handlers call them and do the redraws.
#include "core/units.h"
#include "core/view_model.h"

#include <QPoint>
#include <cstdint>

class MapCanvas;
struct State;

// Red of the zoom frame.
constexpr uint32_t kWakuColour = 0xffff0000;

// A view pixel to world units, scaled by the nominal 400-pixel view size
// (so a 100-pixel frame spans exactly a quarter of the view).
void Pix2Pos(const State& s, int16_t px, int16_t py, int32_t& x, int32_t& y);

// The frame's top-left pixel for a mouse position: centred on the mouse
// where it fits, always within pixels 0..398.
void ClampWaku(const State& s, float x, float y, int16_t& wx, int16_t& wy);

// Moves the drawn frame to (wx, wy): puts back the block saved under the
// old frame (when wakuX >= 0), saves the block under the new one into
// picExWaku and draws the two red outlines inset by 1 and 2 pixels.
void MoveWaku(const State& s, MapCanvas& canvas, int16_t& wakuX, int16_t& wakuY, int16_t wx, int16_t wy);

// Puts back the block saved under the drawn frame, if one is drawn, and
// marks that no frame is drawn.
void EraseWaku(const State& s, MapCanvas& canvas, int16_t& wakuX, int16_t& wakuY);

// The rectangle four times as wide and as high around the same centre,
// pushed back inside the world (west/south first, east/north win).
void ZoomOutRect(const State& s, int32_t& X0, int32_t& Y0, int32_t& X1, int32_t& Y1);

// The west edge for a horizontal scroll value, snapped down to a whole
// sheet pixel; snappedValue is the scroll value of the snapped edge and
// snapped tells whether the value must be set again.
struct HScrollResult {
    int32_t x0 = 0;
    int32_t x1 = 0;
    int snappedValue = 0;
    bool snapped = false;
};
HScrollResult HScrollRect(const State& s, int value);

// North and south edges for a vertical scroll value.
void VScrollRect(const State& s, int value, int32_t& y0, int32_t& y1);

// The scroll bars' maxima (x: hsbPic, y: vsbPic) for the view's outer size
// and magnification.
QPoint ScrollMaxima(const State& s);

// The view rectangle from the near corner (x0, y0): the far corner lies the
// view's W x H pixels away at the current magnification.
WorldRect SizedRect(const State& s, int32_t x0, int32_t y0);

// The view rectangle of the view's size whose centre lies as near (cx, cy)
// as the scroll values and the horizontal snap allow, inside the scroll
// ranges: what scrolling there would show.
WorldRect RectAround(const State& s, double cx, double cy);
