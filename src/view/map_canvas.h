#pragma once
// The persistent images of the map view: picMap's 399 x 399 drawing area,
// the four sheet slots picM(0..3) and the 101 x 101 picExWaku, with the
// drawing operations the rendering uses. No widget code: QtGui only, so the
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

    // picMap's sizes: outer (border included) 401 x 401, inner 399 x 399.
    static constexpr int OuterWidth = 401;
    static constexpr int OuterHeight = 401;
    static constexpr int InnerWidth = 399;
    static constexpr int InnerHeight = 399;

    QImage& image() { return image_; }  // picMap's persistent image (RGB32)
    const QImage& image() const { return image_; }
    // picM(0..3), the sheet slots. (Not named "slots": Qt reserves that word.)
    std::array<QImage, 4>& picM() { return picM_; }
    const std::array<QImage, 4>& picM() const { return picM_; }
    QImage& exWaku() { return picExWaku_; }  // picExWaku, 101 x 101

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
    std::array<QImage, 4> picM_;
    QImage picExWaku_;
    QFont font_;
    int refreshCount_ = 0;
};
