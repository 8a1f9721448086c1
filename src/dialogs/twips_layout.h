#pragma once
// Window layouts are given in twips; the screen shows 12 twips per pixel.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "dialogs/window_geometry.h"  // kTwipsPerPixel, TwipsToPixels

inline QPoint TwipsPoint(int left, int top)
{
    return {TwipsToPixels(left), TwipsToPixels(top)};
}

inline QSize TwipsSize(int width, int height)
{
    return {TwipsToPixels(width), TwipsToPixels(height)};
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsPoint(left, top), TwipsSize(width, height)};
}

// A control at (left, top) inside its parent, width x height, all in twips.
inline void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
}

// A window whose frame stands at (left, top) on the screen and whose client
// area is width x height twips; the window manager adds its own frame, so
// the given size is kept for the contents, which must not be clipped.
inline void SetFormTwips(QWidget* form, int left, int top, int width, int height)
{
    form->setFixedSize(TwipsSize(width, height));
    form->move(TwipsPoint(left, top));
}

// A fixed dialog border: title and close button, no minimise or maximise.
inline void SetFixedDialogFrame(QWidget* form)
{
    form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint);
}
