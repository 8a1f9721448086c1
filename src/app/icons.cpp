#include "app/icons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace {

// The 16-colour palette the pictures keep to.
namespace Pal {
constexpr QRgb Black = 0xff000000;
constexpr QRgb Maroon = 0xff800000;
constexpr QRgb Green = 0xff008000;
constexpr QRgb Navy = 0xff000080;
constexpr QRgb Teal = 0xff008080;
constexpr QRgb Grey = 0xff808080;
constexpr QRgb Silver = 0xffc0c0c0;
constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb Lime = 0xff00ff00;
constexpr QRgb Aqua = 0xff00ffff;
constexpr QRgb White = 0xffffffff;
}  // namespace Pal

QImage Transparent(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// An arrow with a filled triangular head at `to`.
void Arrow(QPainter& p, QPointF from, QPointF to, QRgb colour)
{
    const QLineF shaft(from, to);
    const qreal angle = qDegreesToRadians(-shaft.angle());
    const qreal head = 7.0;
    const QPointF dir(std::cos(angle), std::sin(angle));
    const QPointF normal(-dir.y(), dir.x());
    const QPointF base = to - dir * head;

    p.setPen(QPen(QColor(colour), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, base);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colour));
    p.drawPolygon(QPolygonF({to, base + normal * 5.0, base - normal * 5.0}));
}

QPixmap FourArrows(bool outwards)
{
    QImage image = Transparent(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A small square marks the centre the arrows are about.
    p.fillRect(13, 13, 6, 6, QColor(Pal::Grey));
    p.fillRect(14, 14, 4, 4, QColor(Pal::White));
    const QPointF centre(15.5, 15.5);
    const QPointF corners[] = {{1.5, 1.5}, {29.5, 1.5}, {1.5, 29.5}, {29.5, 29.5}};
    for (const QPointF& corner : corners) {
        const QPointF inner = centre + (corner - centre) * 0.33;
        if (outwards)
            Arrow(p, inner, corner, Pal::Navy);
        else
            Arrow(p, corner, inner, Pal::Maroon);
    }
    return QPixmap::fromImage(image);
}

}  // namespace

QPixmap ZoomInPicture()
{
    return FourArrows(true);
}

QPixmap ZoomOutPicture()
{
    return FourArrows(false);
}

QPixmap ExtractPicture()
{
    QImage image = Transparent(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(Pal::Black), 1));

    // Eyepieces, the bridge between the barrels, then the two barrels.
    p.setBrush(QColor(Pal::Grey));
    p.drawRect(8, 3, 5, 6);
    p.drawRect(19, 3, 5, 6);
    p.setBrush(QColor(Pal::Silver));
    p.drawRect(12, 11, 8, 6);
    p.setBrush(QColor(Pal::Black));
    p.drawRect(5, 8, 9, 14);
    p.drawRect(18, 8, 9, 14);

    // Objective lenses with a highlight.
    p.setBrush(QColor(Pal::Navy));
    p.drawEllipse(2, 19, 14, 11);
    p.drawEllipse(16, 19, 14, 11);
    p.setBrush(QColor(Pal::Teal));
    p.drawEllipse(5, 21, 8, 7);
    p.drawEllipse(19, 21, 8, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Pal::Aqua));
    p.drawRect(6, 22, 2, 2);
    p.drawRect(20, 22, 2, 2);
    return QPixmap::fromImage(image);
}

namespace {

// A sheet of paper with a folded top-right corner and a few text lines.
void Sheet(QPainter& p, int x, int y, int w, int h)
{
    const int fold = 6;
    QPolygon outline({{x, y}, {x + w - fold, y}, {x + w, y + fold}, {x + w, y + h}, {x, y + h}});
    p.setPen(QPen(QColor(Pal::Black), 1));
    p.setBrush(QColor(Pal::White));
    p.drawPolygon(outline);
    p.setBrush(QColor(Pal::Silver));
    p.drawPolygon(QPolygon({{x + w - fold, y}, {x + w - fold, y + fold}, {x + w, y + fold}}));
    p.setPen(QPen(QColor(Pal::Grey), 1));
    for (int line = y + 5; line < y + h - 2; line += 3)
        p.drawLine(x + 3, line, x + w - (line < y + fold + 2 ? fold + 2 : 3), line);
}

}  // namespace

QPixmap CopyPicture()
{
    QImage image = Transparent(32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    Sheet(p, 2, 2, 17, 21);
    Sheet(p, 12, 9, 17, 21);
    return QPixmap::fromImage(image);
}

namespace {

QImage MountainImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, size > 32);
    p.scale(size / 32.0, size / 32.0);

    // Sky, a far ridge, the main peak with its snow cap, green foothills.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Pal::Aqua));
    p.drawRect(0, 0, 32, 32);
    p.setBrush(QColor(Pal::Teal));
    p.drawPolygon(QPolygonF({{0, 22}, {7, 12}, {13, 18}, {13, 32}, {0, 32}}));
    p.setBrush(QColor(Pal::Navy));
    p.drawPolygon(QPolygonF({{4, 32}, {18, 5}, {32, 32}}));
    p.setBrush(QColor(Pal::White));
    p.drawPolygon(QPolygonF({{13.5, 13.7}, {18, 5}, {22.5, 13.7}, {20, 12}, {18, 14}, {16, 12}}));
    p.setBrush(QColor(Pal::Green));
    p.drawPolygon(QPolygonF({{0, 32}, {0, 27}, {9, 23}, {18, 28}, {26, 25}, {32, 27}, {32, 32}}));
    p.setBrush(QColor(Pal::Lime));
    p.drawPolygon(QPolygonF({{0, 32}, {0, 30}, {8, 27}, {15, 31}, {15, 32}}));
    p.setPen(QPen(QColor(Pal::Black), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 31, 31));
    return image;
}

}  // namespace

QPixmap KumoroIconPicture()
{
    return QPixmap::fromImage(MountainImage(32));
}

QIcon KumoroIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(MountainImage(size)));
    return icon;
}
