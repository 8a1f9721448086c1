#pragma once
// The persistent images of the map view: picMap's drawing area (399 x 399
// at the least), the sheet slots picM and picExWaku under the zoom frame,
// with the drawing operations the rendering uses. No widget code: QtGui only, so the
// rendering can be tested without a window.
#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>
#include <array>
#include <functional>

class MapCanvas {
public:
    MapCanvas();

    // One slot per sheet of the table: a view larger than 400 x 400 pixels
    // can touch more than four sheets at once.
    static constexpr int SlotCount = 9;

    // The drawing area's and the zoom frame's sizes in pixels; picExWaku is
    // one pixel larger than the frame. An image whose size changes starts
    // in the window colour.
    void resize(int width, int height, int frameWidth, int frameHeight);

    QImage& image() { return image_; }  // picMap's persistent image (RGB32)
    const QImage& image() const { return image_; }
    // picM, the sheet slots. (Not named "slots": Qt reserves that word.)
    std::array<QImage, SlotCount>& picM() { return picM_; }
    const std::array<QImage, SlotCount>& picM() const { return picM_; }
    QImage& exWaku() { return picExWaku_; }  // picExWaku, 101 x 101 at the least view

    // Drawing operations; coordinates are drawing-area pixels, clipped.
    void fillBox(int x1, int y1, int x2, int y2, QRgb colour);     // both corners included
    void boxOutline(int x1, int y1, int x2, int y2, QRgb colour);  // both corners included
    void hRun(int y, int x1, int x2, QRgb colour);                 // both ends included
    void pixel(int x, int y, QRgb colour);

    // Text in the view's font (IPAGothic, 18 px: 10.8 pt at 120 dpi).
    const QFont& font() const { return font_; }
    int textWidth(const QString& text) const;
    int lineHeight() const;                             // height of "あ"
    void printText(int x, int y, const QString& text);  // top-left at (x, y), foreground colour

    // Block copy (SRCCOPY) and exact E x E pixel replication; nothing is
    // read outside src, what falls outside the destination is clipped.
    static void blockCopy(const QImage& src, int sx, int sy, int w, int h, QImage& dst, int dx, int dy);
    static void stretchCopy(const QImage& src, int sx, int sy, int w, int h, QImage& dst, int dx, int dy, int factor);

    // Shows the persistent image on the screen (the widget connects to it).
    void refresh();
    std::function<void()> onRefresh;
    int refreshCount() const { return refreshCount_; }

    static constexpr QRgb Foreground = 0xff000000;  // window-text colour
    static constexpr QRgb Background = 0xffffffff;  // window colour

private:
    QImage image_;
    std::array<QImage, SlotCount> picM_;
    QImage picExWaku_;
    QFont font_;
    int refreshCount_ = 0;
};
