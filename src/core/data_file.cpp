#include "core/data_file.h"

#include <QFile>
#include <QFileInfo>

DataFileStatus ReadDataFile(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    if (path.isEmpty() || QFileInfo(path).isDir())
        return DataFileStatus::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DataFileStatus::Missing;
    // Read to the end rather than trusting the size: special files report 0.
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(1 << 20);
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError)
        return DataFileStatus::Failed;
    return DataFileStatus::Read;
}

QString ReadErrorText()
{
    return QStringLiteral("ファイル読み込み中にエラーが発生しました\r"
                          "読み込みファイルは山岳データベースでない\r"
                          "可能性があります。\r"
                          "設定メニューで正しいデータファイル名を\r"
                          "入力して下さい。");
}
