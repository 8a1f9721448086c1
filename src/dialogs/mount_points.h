#pragma once
// The places the directory picker offers in place of drive letters.
#include <QString>
#include <QStringList>

// "/" first, then the user's home, then every other mounted volume.
QStringList MountPoints();

// The entry of mountPoints that holds path: the longest one that is path
// itself or one of its parents.
QString MountPointOf(const QString& path, const QStringList& mountPoints);
