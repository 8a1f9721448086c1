#include "core/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

SaveResult SaveWholeFile(const QString& path, const QByteArray& bytes, bool createDirectory)
{
    const QFileInfo info(path);
    if (createDirectory && !QDir().mkpath(info.absolutePath()))
        return {false,
                QCoreApplication::translate("save_file", "フォルダ %1 を作れません。")
                    .arg(QDir::toNativeSeparators(info.absolutePath()))};
    if (info.isDir())
        return {false,
                QCoreApplication::translate("save_file", "%1 はフォルダです。").arg(QDir::toNativeSeparators(path))};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false,
                QCoreApplication::translate("save_file", "%1 に書き込めません（%2）。")
                    .arg(QDir::toNativeSeparators(path), file.errorString())};
    if (file.write(bytes) != bytes.size() || !file.commit())
        return {false,
                QCoreApplication::translate("save_file", "%1 に書き込めません（%2）。")
                    .arg(QDir::toNativeSeparators(path), file.errorString())};
    return {true, QString()};
}
