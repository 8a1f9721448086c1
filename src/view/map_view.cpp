/*
 * Builds the map view from a canvas, the surface that paints it, two labels and two scroll bars.
 * The canvas's refresh only asks picMap for a repaint, and paintEvent then copies the finished
 * image inside the border. Mouse positions leave PicMap as signals with the border taken off,
 * while placeInDrawingArea adds it back for labels. On a resize the view arranges its children and
 * reports the new drawing area; it does not resize the canvas itself, so a paint may come first
 * and find the old image.
 */
#include "view/map_view.h"

#include "view/modal_repeat_guard.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int Border = 1;  // picMap's one-pixel border on each side

// lblMessage: 4020 x 324 twips; lblMt: 264 twips high (12 twips a pixel).
constexpr int MessageWidth = 335;
constexpr int MessageHeight = 27;
constexpr int NameLabelHeight = 22;

QString labelStyle(const char* background)
{
    return QStringLiteral("QLabel { background-color: %1; color: black; border: 1px solid black; }")
        .arg(QLatin1String(background));
}

}  // namespace

PicMap::PicMap(MapCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas)
{
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    // Qt no longer clears the widget before a paint, so paintEvent has to cover all of it with the
    // border and the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PicMap::paintEvent(QPaintEvent*)
{
    // A widget 401 pixels wide expects an image of 399. The callback runs before the painter is
    // opened, so the image drawn below is the one it leaves behind.
    if (canvas_.image().size() != size() - QSize(2 * Border, 2 * Border) && beforeStalePaint)
        beforeStalePaint();
    QPainter painter(this);
    // The border shows the keyboard focus.
    painter.setPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(0, 0, 0));
    // An outline drawn with a one-pixel pen reaches one pixel past the given size, hence the -1 to
    // keep the right and bottom edges visible.
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.drawImage(Border, Border, canvas_.image());
}

void PicMap::mouseMoveEvent(QMouseEvent* event)
{
    // On the border itself the result lies outside the drawing area: event position 0 becomes -1.
    const QPointF p = event->position() - QPointF(Border, Border);
    emit mouseMoved(event->buttons(), event->modifiers(), p.x(), p.y());
}

void PicMap::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position() - QPointF(Border, Border);
    emit mousePressed(event->button(), event->modifiers(), p.x(), p.y());
}

void PicMap::leaveEvent(QEvent* event)
{
    emit pointerLeft();
    QWidget::leaveEvent(event);
}

void HoverLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
}

MapView::MapView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(kLeastOuterWidth, kLeastOuterHeight);
    resize(kLeastOuterWidth, kLeastOuterHeight);

    picMap = new PicMap(canvas, this);
    picMap->move(0, 0);

    // The labels are children of picMap, so they lie over the picture and their positions count
    // from its outer corner, border included.
    lblMt = new HoverLabel(picMap);
    lblMt->setFont(canvas.font());
    lblMt->setAlignment(Qt::AlignCenter);
    lblMt->setStyleSheet(labelStyle("#ffff00"));
    lblMt->setMouseTracking(true);
    lblMt->resize(lblMt->width(), NameLabelHeight);
    lblMt->hide();
    // A name label names the mountain under the pointer, or none.
    connect(picMap, &PicMap::pointerLeft, lblMt, &QWidget::hide);

    lblMessage = new QLabel(picMap);
    lblMessage->setFont(canvas.font());
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setStyleSheet(labelStyle("#ffffff"));
    lblMessage->resize(MessageWidth, MessageHeight);
    lblMessage->hide();

    vsbPic = new QScrollBar(Qt::Vertical, this);
    vsbPic->setMinimum(0);
    vsbPic->setTracking(true);  // a dragged thumb moves the map as it goes

    hsbPic = new QScrollBar(Qt::Horizontal, this);
    hsbPic->setMinimum(0);
    hsbPic->setTracking(true);
    HoldRepeatWhileModal(vsbPic);
    HoldRepeatWhileModal(hsbPic);

    // update() only schedules a paint, so several refreshes in a row can end in a single repaint.
    canvas.onRefresh = [this] { picMap->update(); };
    // A hidden widget gets its resize event only when it is shown, so the children are placed here
    // once.
    layOut();
}

QSize MapView::drawingArea() const
{
    // At the least size this gives 421 - 20 - 2 = 399 by 423 - 22 - 2 = 399; a smaller view still
    // gets that area.
    return {std::max(width(), kLeastOuterWidth) - VsbWidth - 2 * Border,
            std::max(height(), kLeastOuterHeight) - HsbHeight - 2 * Border};
}

void MapView::layOut()
{
    const QSize area = drawingArea();
    const int outerW = area.width() + 2 * Border, outerH = area.height() + 2 * Border;
    picMap->setGeometry(0, 0, outerW, outerH);
    // Each bar is as long as picMap's side, which leaves the corner between them free.
    vsbPic->setGeometry(outerW, 0, VsbWidth, outerH);
    hsbPic->setGeometry(0, outerH, outerW, HsbHeight);
}

void MapView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
    const QSize area = drawingArea();
    // Sent after layOut, so that listeners find picMap at its new size.
    emit drawingAreaResized(area.width(), area.height());
}

void MapView::placeInDrawingArea(QWidget* label, int left, int top)
{
    label->move(left + Border, top + Border);
}

void MapView::showMessage(const QString& caption)
{
    lblMessage->setText(caption);
    lblMessage->setStyleSheet(labelStyle("#ffff00"));
    // Half the outer size less 10 and less 150: 190.5 and 50.5, ties to even.
    placeInDrawingArea(lblMessage, 50, 190);
    lblMessage->show();
    // lblMt lies over picMap as well, so the message is brought to the front.
    lblMessage->raise();
}

void MapView::setMessage(const QString& caption)
{
    lblMessage->setText(caption);
}

void MapView::hideMessage()
{
    lblMessage->hide();
}
