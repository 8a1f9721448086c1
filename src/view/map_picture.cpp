/*
 * Encodes the picture as PNG in memory first, so that a failed encoding returns its message before
 * anything is written to path, and hands the finished bytes to SaveWholeFile.
 */
#include "view/map_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>

SaveResult SaveMapPicture(const QString& path, const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        return {false,
                QCoreApplication::translate("map_picture", "%1 に書き込めません（%2）。")
                    .arg(QDir::toNativeSeparators(path), writer.errorString())};
    return SaveWholeFile(path, bytes);
}
