#pragma once
// The pictures of the main window's tool buttons (32 x 32, drawn in the
// 16 colours of the classic palette) and the program's icon.
#include <QIcon>
#include <QPixmap>

QPixmap ZoomInPicture();   // four arrows pointing outwards
QPixmap ZoomOutPicture();  // four arrows pointing inwards
QPixmap ExtractPicture();  // a pair of binoculars
QPixmap CopyPicture();     // two overlapping document sheets

// A mountain under a blue sky, at 16, 32, 48, 64, 128 and 256 pixels.
QIcon KumoroIcon();
// The icon's 32 x 32 picture (the About box shows it).
QPixmap KumoroIconPicture();
