#include "view/mark_ring.h"

#include "view/map_view.h"

#include <QPainter>

namespace {
constexpr int kPen = 3;
constexpr int kSide = 2 * (MarkRing::kRadius + kPen);
}  // namespace

MarkRing::MarkRing(MapView& view) : QWidget(view.picMap), view_(view)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kSide, kSide);
    hide();
    timer_.setSingleShot(true);
    timer_.setInterval(kShowMs);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
    // The ring belongs to the view it was drawn for: any scroll or zoom
    // moves the map from under it.
    connect(view.hsbPic, &QScrollBar::valueChanged, this, &QWidget::hide);
    connect(view.vsbPic, &QScrollBar::valueChanged, this, &QWidget::hide);
}

void MarkRing::showAt(QPoint p)
{
    centre_ = p;
    view_.placeInDrawingArea(this, p.x() - kSide / 2, p.y() - kSide / 2);
    show();
    // Under the name label, over the map.
    raise();
    view_.lblMt->raise();
    update();
    timer_.start();
}

void MarkRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), kPen));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(kSide / 2.0, kSide / 2.0), kRadius, kRadius);
}

void MarkRing::hideEvent(QHideEvent*)
{
    emit gone();
}
