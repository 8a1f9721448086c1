/*
 * Shows a one-line note over the map that hides itself after kShowMs or at a mouse press. The
 * constructor sets up the hidden label and its timer; showNote places, fills and restarts it.
 */
#include "view/status_note.h"

#include "view/map_view.h"

StatusNote::StatusNote(MapView& view) : QLabel(view.picMap), view_(view)
{
    setObjectName(QStringLiteral("lblStatusNote"));
    setAutoFillBackground(true);
    QPalette pale = palette();
    pale.setColor(QPalette::Window, QColor(0xff, 0xff, 0xe0));
    pale.setColor(QPalette::WindowText, Qt::black);
    setPalette(pale);
    setFrameShape(QFrame::Box);
    setIndent(4);
    hide();
    timer_.setSingleShot(true);
    timer_.setInterval(kShowMs);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void StatusNote::showNote(const QString& text)
{
    // Across the foot of the drawing area (inside picMap's one-pixel border),
    // whatever the view's size.
    const int width = view_.picMap->width() - 2;
    resize(width, kHeight);
    view_.placeInDrawingArea(this, 0, view_.picMap->height() - 2 - kHeight);
    setText(fontMetrics().elidedText(text, Qt::ElideMiddle, width - 2 * indent() - 4));
    setToolTip(text);
    show();
    raise();
    // Starting a running timer restarts it, so a second note gets its full six seconds.
    timer_.start();
}

void StatusNote::mousePressEvent(QMouseEvent*)
{
    hide();
}
