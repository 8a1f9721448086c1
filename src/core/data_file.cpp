#include "core/data_file.h"

#include "core/regular_file.h"

#include <QCoreApplication>

DataFileStatus ReadDataFile(const QString& path, QByteArray& bytes)
{
    switch (ReadRegularFile(path, kMaxDataFileBytes, bytes)) {
    case RegularFileStatus::Read: return DataFileStatus::Read;
    case RegularFileStatus::Missing: return DataFileStatus::Missing;
    case RegularFileStatus::NotRegular: return DataFileStatus::NotRegular;
    case RegularFileStatus::TooLarge: return DataFileStatus::TooLarge;
    case RegularFileStatus::Failed: break;
    }
    return DataFileStatus::Failed;
}

QString ReadErrorText()
{
    return QCoreApplication::translate("data_file",
                                       "ファイル読み込み中にエラーが発生しました\r"
                                       "読み込みファイルは山岳データベースでない\r"
                                       "可能性があります。\r"
                                       "設定メニューで正しいデータファイル名を\r"
                                       "入力して下さい。");
}

QString NotRegularLine(const QString& path)
{
    return QStringLiteral("\r") + QCoreApplication::translate("data_file", "%1 はファイルではありません。").arg(path);
}

QString TooLargeText(const QString& what, const QString& path)
{
    return QCoreApplication::translate("data_file", "%1が大きすぎます。\r%2").arg(what, path);
}
