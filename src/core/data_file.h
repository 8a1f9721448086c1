#pragma once
// Reading a whole data file (mountain database, towns) into memory.
#include <QByteArray>
#include <QString>

enum class DataFileStatus {
    Read,        // bytes hold the whole file
    Missing,     // cannot be opened: no such file, empty path, no access
    NotRegular,  // a directory, FIFO, device or socket: treated as missing
    TooLarge,    // far larger than any database or town file can be; not read
    Failed,      // opened, but reading it failed part way
};

// Far above what 2000 records or 500 towns can need.
constexpr qint64 kMaxDataFileBytes = 64LL * 1024 * 1024;

DataFileStatus ReadDataFile(const QString& path, QByteArray& bytes);

// The message of a file that is not a readable database, shared by both readers.
QString ReadErrorText();

// The line added to a missing-file message when the path names something
// that is not a file, and the message of a file over the size bound.
QString NotRegularLine(const QString& path);
QString TooLargeText(const QString& what, const QString& path);
