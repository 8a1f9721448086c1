#pragma once
// Reading a whole data file (mountain database, towns) into memory.
#include <QByteArray>
#include <QString>

enum class DataFileStatus {
    Read,     // bytes hold the whole file
    Missing,  // cannot be opened: no such file, empty path, a directory, no access
    Failed,   // opened, but reading it failed part way
};

DataFileStatus ReadDataFile(const QString& path, QByteArray& bytes);

// The message of a file that is not a readable database, shared by both readers.
QString ReadErrorText();
