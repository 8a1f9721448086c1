/*
 * Turns mouse, wheel and key events of picMap into scroll bar actions and zoom requests. An event
 * filter sees each event first: returning true keeps it from PicMap's own handlers, returning
 * false lets it through. A left press outside the frame mode is therefore held back until the
 * moves show whether it is a drag, which sets the scroll bars, or a click, which release then
 * reports through PicMap's signal. The state is only read here; zooming is left to the owner's
 * callbacks, and a callback that is not set is skipped.
 */
#include "view/map_input.h"

#include "core/state.h"
#include "core/units.h"
#include "view/map_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

namespace {

constexpr int kBorder = 1;  // picMap's border; events are in drawing-area pixels

QPointF drawingArea(const QMouseEvent* e)
{
    return e->position() - QPointF(kBorder, kBorder);
}

// The view's centre for the keyboard's zoom: a frame click here frames the
// middle quarter of the view.
constexpr double kKeyZoomAt = 200;

}  // namespace

// The view must have built picMap already, since its pointer is stored and used at once. Strong
// focus lets a click or the Tab key give picMap the keyboard, which key() depends on.
MapInputController::MapInputController(const State& s, MapView& view, QObject* parent)
    : QObject(parent), s_(s), view_(view), picMap_(view.picMap)
{
    view_.picMap->installEventFilter(this);
    view_.picMap->setFocusPolicy(Qt::StrongFocus);
}

bool MapInputController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != picMap_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel: return wheel(static_cast<QWheelEvent*>(event));
    case QEvent::MouseButtonPress: return press(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove: return move(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease: return release(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick: return doubleClick(static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress: return key(static_cast<QKeyEvent*>(event));
    // The mode may have changed while the pointer was elsewhere, so the cursor is chosen anew on
    // entry.
    case QEvent::Enter: updateCursor(); return false;
    default: return false;
    }
}

// Collects small deltas until they make whole notches and keeps the remainder for the next event.
// Two deltas of three quarters of a notch give no step, then one step with half a notch left over.
void MapInputController::notches(int& accumulated, int delta, const std::function<void(bool away)>& step)
{
    // A turn the other way starts afresh.
    if ((accumulated > 0 && delta < 0) || (accumulated < 0 && delta > 0))
        accumulated = 0;
    accumulated += delta;
    while (accumulated >= kNotch) {
        // Taken off before the step runs, so that the remainder is already right if the step leads
        // to another wheel event.
        accumulated -= kNotch;
        step(true);
    }
    while (accumulated <= -kNotch) {
        accumulated += kNotch;
        step(false);
    }
}

bool MapInputController::wheel(QWheelEvent* e)
{
    QPoint delta = e->angleDelta();
    // Pixel deltas count only when there is no angle delta. The quotient is a whole-number
    // division, so kNotch has to be a multiple of kPixelsPerNotch for 20 pixels to make exactly
    // one notch.
    if (delta.isNull())
        delta = e->pixelDelta() * (kNotch / kPixelsPerNotch);
    const Qt::KeyboardModifiers mods = e->modifiers();
    const QPointF at = e->position() - QPointF(kBorder, kBorder);
    if (mods & Qt::ControlModifier) {
        // The level is asked again at each step, because an earlier step of the same turn may have
        // reached the limit. The event is consumed even when no zoom is possible, so a Ctrl turn
        // never scrolls.
        notches(zoomWheel_, delta.y(), [&](bool away) {
            if (away && CanZoomIn(s_.View.Ex_Level()) && zoomInAt)
                zoomInAt(at.x(), at.y());
            else if (!away && CanZoomOut(s_.View.Ex_Level()) && zoomOut)
                zoomOut();
        });
        return true;
    }
    // Shift turns the wheel sideways (some platforms have done so already).
    int horizontal = delta.x();
    int vertical = delta.y();
    if (mods & Qt::ShiftModifier) {
        horizontal += vertical;
        vertical = 0;
    }
    // Each direction keeps its own remainder, so a slanted touchpad movement does not mix the two.
    arrowClicks(view_.hsbPic, hWheel_, horizontal);
    arrowClicks(view_.vsbPic, vWheel_, vertical);
    return true;
}

void MapInputController::arrowClicks(QScrollBar* bar, int& accumulated, int delta)
{
    // One click at a time, each snapped as an arrow click is. Away from the
    // user: up, or west.
    const int clicks = WheelArrowClicks(accumulated, delta, QApplication::wheelScrollLines());
    // The sign gives the direction and the size the number of clicks: -3 makes three single steps
    // down or east.
    for (int i = 0; i < std::abs(clicks); ++i)
        bar->triggerAction(clicks > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
}

bool MapInputController::press(QMouseEvent* e)
{
    // Noted for every button and before the click is passed on, as the frame click may end the
    // mode before doubleClick asks about it.
    lastPressWasFrameClick_ = inFrameMode();
    if (e->button() != Qt::LeftButton || inFrameMode())
        return false;  // picMap reports it at once: cancel, or the frame click
    pressed_ = true;
    dragging_ = false;
    pressAt_ = drawingArea(e);
    // A drag is measured from these values and pressAt_, not from the previous move, so snapping
    // and bounds do not add up to a drift.
    pressH_ = view_.hsbPic->value();
    pressV_ = view_.vsbPic->value();
    pressModifiers_ = e->modifiers();
    return true;  // a click or a drag: decided by the moves that follow
}

bool MapInputController::move(QMouseEvent* e)
{
    if (!pressed_) {
        updateCursor();
        return false;
    }
    const QPointF d = drawingArea(e) - pressAt_;
    if (!dragging_) {
        // The sum of both distances counts: with a drag distance of 10, a move of 6 and 3 is still
        // a click, while 6 and 4 starts a drag. Once started, it stays a drag even if the pointer
        // comes back.
        if (d.manhattanLength() < QApplication::startDragDistance())
            return false;  // still a click: hovering goes on
        dragging_ = true;
        view_.lblMt->hide();
        updateCursor();
    }
    const QPoint values = DragValues(pressH_, pressV_, d.x(), d.y(), Factor(s_.View.Ex_Level()), s_.UnitsPerPixelX,
                                     s_.UnitsPerPixelY, s_.WorldX0);
    view_.hsbPic->setValue(values.x());
    view_.vsbPic->setValue(values.y());
    return true;
}

bool MapInputController::release(QMouseEvent* e)
{
    if (!pressed_ || e->button() != Qt::LeftButton)
        return false;
    // Cleared before the click is reported, so that a handler of the signal finds no press still
    // open. The click carries the place and modifiers of the press, not those of the release.
    pressed_ = false;
    if (dragging_) {
        dragging_ = false;
        updateCursor();
        return true;
    }
    // No drag: the click the press would have been.
    emit view_.picMap->mousePressed(Qt::LeftButton, pressModifiers_, pressAt_.x(), pressAt_.y());
    return true;
}

// Qt sends this event in place of the second press, so pressed_ stays false and the release that
// follows passes through without reporting another click.
bool MapInputController::doubleClick(QMouseEvent* e)
{
    // The second press of a double-click; its first press was a click.
    if (e->button() != Qt::LeftButton)
        return false;
    if (lastPressWasFrameClick_ || inFrameMode()) {
        lastPressWasFrameClick_ = false;
        return true;  // the first click has zoomed already
    }
    if (CanZoomIn(s_.View.Ex_Level()) && zoomInAt) {
        const QPointF at = drawingArea(e);
        zoomInAt(at.x(), at.y());
    }
    return true;
}

bool MapInputController::key(QKeyEvent* e)
{
    // Ctrl turns the page keys sideways; the arrow keys ignore it.
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    auto step = [](QScrollBar* bar, QAbstractSlider::SliderAction a) {
        bar->triggerAction(a);
        return true;
    };
    switch (e->key()) {
    case Qt::Key_Left: return step(view_.hsbPic, QAbstractSlider::SliderSingleStepSub);
    case Qt::Key_Right: return step(view_.hsbPic, QAbstractSlider::SliderSingleStepAdd);
    case Qt::Key_Up: return step(view_.vsbPic, QAbstractSlider::SliderSingleStepSub);
    case Qt::Key_Down: return step(view_.vsbPic, QAbstractSlider::SliderSingleStepAdd);
    case Qt::Key_PageUp: return step(ctrl ? view_.hsbPic : view_.vsbPic, QAbstractSlider::SliderPageStepSub);
    case Qt::Key_PageDown: return step(ctrl ? view_.hsbPic : view_.vsbPic, QAbstractSlider::SliderPageStepAdd);
    case Qt::Key_Plus:
    // The equals key counts as plus, so that layouts with both on one key need no Shift.
    case Qt::Key_Equal:
        if (CanZoomIn(s_.View.Ex_Level()) && zoomInAt)
            zoomInAt(kKeyZoomAt, kKeyZoomAt);
        return true;
    case Qt::Key_Minus:
        if (CanZoomOut(s_.View.Ex_Level()) && zoomOut)
            zoomOut();
        return true;
    default: return false;
    }
}

// A drag takes precedence over the frame mode.
void MapInputController::updateCursor()
{
    QWidget* w = view_.picMap;
    const Qt::CursorShape want = dragging_ ? Qt::ClosedHandCursor
        : inFrameMode()                    ? Qt::ArrowCursor
                                           : Qt::OpenHandCursor;
    // This runs on every hover move, so the cursor is set only when its shape changes.
    if (w->cursor().shape() != want)
        w->setCursor(want);
}
