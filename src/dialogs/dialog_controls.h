#pragma once
// Creating the dialogs' controls: named after their handlers' prefix and
// placed in twips.
#include "dialogs/twips_layout.h"

#include <QPushButton>
#include <QString>

template <typename W>
W* PlaceNamed(W* widget, const QString& name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    SetTwipsGeometry(widget, left, top, width, height);
    return widget;
}

// A push button that Enter in a text box does not press.
inline QPushButton* MakeButton(QWidget* parent, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    return button;
}
