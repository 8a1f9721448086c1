#pragma once
// The map view controls placed in the main window's top-left corner:
// picMap (401 x 401 with a one-pixel border around its 399 x 399 drawing
// area), the labels lblMt and lblMessage lying over it, and the scroll bars
// vsbPic (at 401,0; 20 x 401) and hsbPic (at 0,401; 401 x 22).
#include "view/map_canvas.h"

#include <QLabel>
#include <QScrollBar>
#include <QWidget>
#include <cstdint>

struct State;

// The drawing surface: shows the canvas image inside a one-pixel border and
// reports mouse events in drawing-area pixels.
class PicMap : public QWidget {
    Q_OBJECT
public:
    explicit PicMap(MapCanvas& canvas, QWidget* parent = nullptr);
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

    MapCanvas canvas;
    PicMap* picMap = nullptr;
    HoverLabel* lblMt = nullptr;
    QLabel* lblMessage = nullptr;
    QScrollBar* vsbPic = nullptr;
    QScrollBar* hsbPic = nullptr;

    // The view's variables of the main window.
    int16_t ScrollEnable = 0;
    int16_t HsbHeight = 22;
    int16_t VsbWidth = 20;

    // lblMessage over the view: yellow, top at half the outer width - 10,
    // left at half the outer width - 150 (the progress text and the prompt).
    void showMessage(const QString& caption);
    void setMessage(const QString& caption);  // caption only
    void hideMessage();

    // Moves a label lying over picMap to (left, top) in drawing-area pixels.
    void placeInDrawingArea(QWidget* label, int left, int top);
};
