#pragma once
// Writing a whole file atomically: the old file stays as it was until the
// new one is complete.
#include <QByteArray>
#include <QString>

struct SaveResult {
    bool ok = false;
    QString message;  // why it failed, for the user; empty on success
};

// Writes bytes to path through a temporary file renamed over it, creating
// the directory first when createDirectory is set.
SaveResult SaveWholeFile(const QString& path, const QByteArray& bytes, bool createDirectory = false);
