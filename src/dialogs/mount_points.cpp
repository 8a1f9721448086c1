/*
 * Lists the mounted places a path can be on, and finds which of them holds a given path.
 */
#include "dialogs/mount_points.h"

#include <QDir>
#include <QStorageInfo>

QStringList MountPoints()
{
    QStringList points{QDir::rootPath(), QDir::homePath()};
    QStringList others;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            others << volume.rootPath();
    }
    others.sort();
    for (const QString& p : others) {
        if (!points.contains(p))
            points << p;
    }
    return points;
}

QString MountPointOf(const QString& path, const QStringList& mountPoints)
{
    QString best;
    for (const QString& point : mountPoints) {
        // The slash keeps "/home" from holding "/homework"; "/" already ends in one and gets no
        // second. If no entry holds the path, the result is empty.
        const bool holds =
            path == point || path.startsWith(point.endsWith(QLatin1Char('/')) ? point : point + QLatin1Char('/'));
        if (holds && point.size() > best.size())
            best = point;
    }
    return best;
}
