/*
 * Draws the dialogs' relief by painting a shape twice, one pixel apart, the white copy first so
 * that the black or grey one ends up on top. EngravedLabel and EngravedRect grow the geometry they
 * are given by one pixel to make room for the shifted copy, and their paintEvent() takes that
 * pixel off again. TextPanel paints its text first and its bevel last, over the edges.
 */
#include "dialogs/engraved.h"

#include "dialogs/twips_layout.h"

#include <QPainter>
#include <QPalette>

void SetLightGreyBackground(QWidget* form)
{
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, kLightGrey);
    palette.setColor(QPalette::Button, kLightGrey);
    // Disabled captions in dark grey: the style's default washes them out
    // to near the light grey background.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kShadowGrey);
    form->setPalette(palette);
    form->setAutoFillBackground(true);
}

EngravedLabel::EngravedLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
    // The widget covers its whole rectangle, so clicks are passed on to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EngravedLabel::setTwipsGeometry(int left, int top, int width, int height)
{
    const QRect r = TwipsRect(left, top, width, height);
    setGeometry(r.adjusted(0, 0, 1, 1));
}

void EngravedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    // The rectangle as given, without the extra pixel, so the copy moved by (1, 1) still ends
    // inside the widget.
    const QRect textRect(0, 0, width() - 1, height() - 1);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.setPen(Qt::white);
    painter.drawText(textRect.translated(1, 1), flags, text_);
    painter.setPen(Qt::black);
    painter.drawText(textRect, flags, text_);
}

EngravedRect::EngravedRect(QWidget* parent) : QWidget(parent) { }

void EngravedRect::setTwipsGeometry(int left, int top, int width, int height)
{
    const QRect r = TwipsRect(left, top, width, height);
    setGeometry(r.adjusted(0, 0, 1, 1));
}

void EngravedRect::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // drawRect with a 1-pixel pen covers w+1 x h+1 pixels, hence the -2.
    const QRect outline(0, 0, width() - 2, height() - 2);
    // A given 100 x 20 makes a 101 x 21 widget and a 99 x 19 outline: grey covers pixels 0 to 99
    // across, white 1 to 100.
    painter.setPen(Qt::white);
    painter.drawRect(outline.translated(1, 1));
    painter.setPen(kShadowGrey);
    painter.drawRect(outline);
}

TextPanel::TextPanel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
}

void TextPanel::paintEvent(QPaintEvent* event)
{
    // A text wider than the panel ends in an ellipsis rather than losing
    // both its ends.
    const QRect inside = rect().adjusted(2, 1, -2, -1);
    if (fontMetrics().horizontalAdvance(text()) > inside.width()) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, inside.width()));
    } else {
        QLabel::paintEvent(event);
    }
    // Only one painter may be active on a widget: the one in the branch above has ended with its
    // block, and QLabel's with its paintEvent().
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(kShadowGrey);
    painter.drawLine(1, bottom, right, bottom);
    painter.drawLine(right, 1, right, bottom);
}
