#pragma once
// The map view controls placed in the main window's top-left corner:
// picMap (a one-pixel border around its W x H drawing area, 399 x 399 at
// the least), the labels lblMt and lblMessage lying over it, and the scroll
// bars vsbPic along its right edge (20 wide) and hsbPic along its bottom
// edge (22 high). The view takes the size its owner gives it.
#include "view/map_canvas.h"

#include <QLabel>
#include <QScrollBar>
#include <QWidget>
#include <cstdint>
#include <functional>

struct State;

// The drawing surface: shows the canvas image inside a one-pixel border and
// reports mouse events in drawing-area pixels.
class PicMap : public QWidget {
    Q_OBJECT
public:
    explicit PicMap(MapCanvas& canvas, QWidget* parent = nullptr);

    // Runs before a paint that finds the canvas not of the drawing area's
    // size (a resize whose redraw is still to come), so that no stale or
    // unpainted picture is ever shown.
    std::function<void()> beforeStalePaint;

signals:
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y);
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    // The pointer left picMap (not for one of the labels lying over it).
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    MapCanvas& canvas_;
};

// A label that reports the mouse moving over it (lblMt_MouseMove).
class HoverLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent*) override;
};

class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent = nullptr);

    // The scroll bars' thickness in pixels.
    static constexpr int16_t HsbHeight = 22;
    static constexpr int16_t VsbWidth = 20;

    // The outer size of the whole view (picMap with both scroll bars) at
    // the least drawing area of 399 x 399.
    static constexpr int kLeastOuterWidth = 399 + 2 + VsbWidth;
    static constexpr int kLeastOuterHeight = 399 + 2 + HsbHeight;

    // The drawing area of picMap for the view's current size.
    QSize drawingArea() const;

    MapCanvas canvas;
    PicMap* picMap = nullptr;
    HoverLabel* lblMt = nullptr;
    QLabel* lblMessage = nullptr;
    QScrollBar* vsbPic = nullptr;
    QScrollBar* hsbPic = nullptr;

    // lblMessage over the view: yellow, top at half the outer width - 10,
    // left at half the outer width - 150 (the progress text and the prompt).
    void showMessage(const QString& caption);
    void setMessage(const QString& caption);  // caption only
    void hideMessage();

    // Moves a label lying over picMap to (left, top) in drawing-area pixels.
    void placeInDrawingArea(QWidget* label, int left, int top);

signals:
    // The drawing area took a new size.
    void drawingAreaResized(int width, int height);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void layOut();
};
