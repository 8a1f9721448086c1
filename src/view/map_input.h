#pragma once
// The modern ways of moving the map: the wheel, dragging with the left
// button, a double-click and the keyboard. Every move is made through the
// scroll bars (an arrow click, a page click or a new value), so the scroll
// change handling with its snap, bounds and redraw applies unchanged; zooms
// are asked of the owner through the callbacks.
#include "view/pointer_steps.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <functional>

class MapView;
class QKeyEvent;
class QMouseEvent;
class QScrollBar;
class QWheelEvent;
struct State;

class MapInputController : public QObject {
    Q_OBJECT
public:
    MapInputController(const State& s, MapView& view, QObject* parent = nullptr);

    // What the owner does for the controller.
    std::function<bool()> frameMode;                   // the zoom frame mode is on
    std::function<void(double x, double y)> zoomInAt;  // the frame click at (x, y)
    std::function<void()> zoomOut;                     // the zoom-out command

    // One wheel notch in angle units; touchpads' pixel deltas count
    // kPixelsPerNotch pixels a notch.
    static constexpr int kNotch = kWheelNotch;
    static constexpr int kPixelsPerNotch = 20;

    bool dragging() const { return dragging_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool wheel(QWheelEvent* e);
    bool press(QMouseEvent* e);
    bool move(QMouseEvent* e);
    bool release(QMouseEvent* e);
    bool doubleClick(QMouseEvent* e);
    bool key(QKeyEvent* e);
    void notches(int& accumulated, int delta, const std::function<void(bool away)>& step);
    void arrowClicks(QScrollBar* bar, int& accumulated, int delta);
    bool inFrameMode() const { return frameMode && frameMode(); }
    void updateCursor();

    const State& s_;
    MapView& view_;
    // Compared with in the event filter: the view may already be half
    // destroyed when its drawing area sends its last events.
    const QObject* const picMap_;
    int vWheel_ = 0, hWheel_ = 0, zoomWheel_ = 0;

    // A left press outside the frame mode: a click unless it moves further
    // than the platform's drag distance.
    bool pressed_ = false;
    bool dragging_ = false;
    bool lastPressWasFrameClick_ = false;
    QPointF pressAt_;
    int pressH_ = 0, pressV_ = 0;
    Qt::KeyboardModifiers pressModifiers_;
};
