#pragma once
// The view's picture as a PNG file.
#include "core/save_file.h"

class QImage;

// Writes the picture as PNG to path, whole or not at all: the file is
// replaced only once the complete picture is written.
SaveResult SaveMapPicture(const QString& path, const QImage& picture);
