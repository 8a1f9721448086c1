#pragma once
// Reading a file the user named (data files, map sheets, the help file)
// without ever blocking on it: only a regular file is read, and only up to
// a size bound.
#include <QByteArray>
#include <QString>

enum class RegularFileStatus {
    Read,        // bytes hold the whole file
    Missing,     // no such file, empty path, or no access
    NotRegular,  // it exists but is a directory, FIFO, device or socket
    TooLarge,    // larger than the bound; nothing of it was kept
    Failed,      // opened, but reading failed part way
};

// Reads the whole file at path into bytes (cleared unless Read). The file is
// checked before it is opened and again through the opened handle, and it is
// opened without waiting, so a path that is (or turns into) a FIFO or a
// device can never block the caller.
RegularFileStatus ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes);
