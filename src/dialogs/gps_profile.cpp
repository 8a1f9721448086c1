/*
 * Draws elevation against distance for the points of a GPS log that have an elevation, and reports
 * which log point lies under the pointer. setLog fills two parallel lists, the drawn points and
 * their indices in the log; painting reads the first, and pointAt uses both to turn a pixel column
 * back into a log index. Mouse moves, leaving, hiding and a new log all go through setPointed,
 * which signals only real changes. Painting, label placing and pointer lookup share one drawing
 * area and one distance scale, so these must change together.
 */
#include "dialogs/gps_profile.h"

#include "core/gps_track.h"
#include "core/track_stats.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

GpsProfile::GpsProfile(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(110);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // Without tracking, move events would come only while a button is held down.
    setMouseTracking(true);
}

void GpsProfile::setLog(const GpsTrack* track, std::vector<Mark> marks)
{
    // Both lists are emptied and refilled in step: entry i of one belongs to entry i of the other.
    profile_.clear();
    pointIndex_.clear();
    marks_ = std::move(marks);
    if (track) {
        // Distances run over the whole log, so a point without an elevation still adds its stretch
        // to the points after it.
        const std::vector<double> along = CumulativeMetres(*track);
        for (size_t i = 0; i < track->points.size(); ++i)
            if (track->points[i].hasEle()) {
                profile_.emplace_back(along[i], track->points[i].ele);
                pointIndex_.push_back(int(i));
            }
    }
    // The old index counted points of the former log, so listeners are told to drop it.
    setPointed(-1);
    update();
}

QRectF GpsProfile::drawingArea() const
{
    // The margins hold the texts: elevations on the left, names above, the distance below.
    return QRectF(rect()).adjusted(44, 18, -8, -16);
}

int GpsProfile::pointAt(double x) const
{
    const QRectF area = drawingArea();
    if (profile_.size() < 2 || area.width() < 10 || x < area.left() || x > area.right())
        return -1;
    // The scale is at least 1 metre, which keeps a log that never moved from dividing by zero. On
    // an area 200 pixels wide from 44, a 1000 m log puts column 94 at 250 m.
    const double metres = (x - area.left()) / area.width() * std::max(profile_.back().x(), 1.0);
    const auto after = std::lower_bound(profile_.begin(), profile_.end(), metres,
                                        [](const QPointF& p, double m) { return p.x() < m; });
    auto nearest = after == profile_.end() ? after - 1 : after;
    // The first point at or past the distance competes with the one before it, and a tie goes to
    // the earlier: with points at 200 and 300 m, 250 m gives the one at 200.
    if (after != profile_.begin() && metres - (after - 1)->x() <= nearest->x() - metres)
        nearest = after - 1;
    return pointIndex_[size_t(nearest - profile_.begin())];
}

void GpsProfile::setPointed(int point)
{
    if (point == pointed_)
        return;
    pointed_ = point;
    emit pointed(point);
}

void GpsProfile::mouseMoveEvent(QMouseEvent* event)
{
    setPointed(pointAt(event->position().x()));
}

void GpsProfile::leaveEvent(QEvent*)
{
    setPointed(-1);
}

void GpsProfile::hideEvent(QHideEvent*)
{
    // The pointer may still be over the widget when it is hidden, so the point is dropped here
    // too.
    setPointed(-1);
}

void GpsProfile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area = drawingArea();
    if (profile_.size() < 2 || area.width() < 10 || area.height() < 10) {
        painter.drawText(rect(), Qt::AlignCenter, tr("標高の記録がありません"));
        return;
    }
    const auto [low, high] = std::minmax_element(profile_.begin(), profile_.end(),
                                                 [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    const double x1 = std::max(profile_.back().x(), 1.0);
    // The height range is at least 10 m: a flat log at 500 m is scaled from 500 to 510 and runs
    // along the bottom.
    const double y0 = low->y(), y1 = std::max(high->y(), y0 + 10);
    const auto at = [&](double x, double y) {
        return QPointF(area.left() + x / x1 * area.width(), area.bottom() - (y - y0) / (y1 - y0) * area.height());
    };
    painter.setPen(Qt::gray);
    painter.drawRect(area);
    painter.drawText(QRectF(0, area.top() - 8, 40, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(qRound(y1)));
    painter.drawText(QRectF(0, area.bottom() - 8, 40, 16), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(qRound(y0)));
    painter.drawText(QRectF(area.right() - 80, area.bottom(), 80, 16), Qt::AlignRight,
                     QStringLiteral("%1 km").arg(x1 / 1000, 0, 'f', 1));
    // One point a pixel column is enough for the line.
    const size_t step = std::max<size_t>(1, profile_.size() / size_t(area.width() * 2));
    QPainterPath path(at(profile_[0].x(), profile_[0].y()));
    for (size_t i = step; i < profile_.size(); i += step)
        path.lineTo(at(profile_[i].x(), profile_[i].y()));
    // Stepping can pass over the last point, so the line is always ended there.
    path.lineTo(at(profile_.back().x(), profile_.back().y()));
    painter.setPen(QPen(QColor(0x99, 0x66, 0x00), 2));
    painter.drawPath(path);
    painter.setPen(QPen(Qt::magenta, 1, Qt::DashLine));
    const std::vector<QRectF> boxes = labelBoxes();
    for (size_t i = 0; i < marks_.size(); ++i) {
        const double x = at(marks_[i].alongMetres, y0).x();
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.drawText(boxes[i], Qt::AlignLeft | Qt::AlignTop, marks_[i].name);
    }
}

std::vector<QRectF> GpsProfile::labelBoxes() const
{
    std::vector<QRectF> boxes;
    if (profile_.size() < 2)
        return boxes;
    const QRectF area = drawingArea();
    const double x1 = std::max(profile_.back().x(), 1.0);
    const QFontMetricsF metrics(font());
    const auto free = [&](const QRectF& box) {
        return std::none_of(boxes.begin(), boxes.end(), [&](const QRectF& b) { return b.intersects(box); });
    };
    for (const Mark& m : marks_) {
        const double x = area.left() + m.alongMetres / x1 * area.width();
        const double w = metrics.horizontalAdvance(m.name), h = metrics.height();
        QRectF box;
        for (int row = 0;; ++row) {
            // The first row's baseline stands 4 pixels over the drawing.
            const double top = area.top() - 4 - metrics.ascent() + row * h;
            const QRectF right(x + 2, top, w, h), left(x - 2 - w, top, w, h);
            // Right of the line is taken when free and inside the widget, or when the left would
            // not fit either. At x 280 in a widget 300 wide, a 40 pixel name would end at 322, so
            // it goes left, from 238. Once a row would pass the bottom edge, the right is taken
            // even over other names, which ends the search.
            if ((free(right) && (right.right() <= width() || left.left() < 0)) || top + h > height()) {
                box = right;
                break;
            }
            if (left.left() >= 0 && free(left)) {
                box = left;
                break;
            }
        }
        // Exactly one box is added for each mark, in order; painting pairs them by index.
        boxes.push_back(box);
    }
    return boxes;
}
