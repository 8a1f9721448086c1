/*
 * Rewrites the XDG base directory variables in the process's own environment, single paths first
 * and colon-separated lists second, so whatever reads them later finds no relative path.
 */
#include "core/xdg_dirs.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <QtGlobal>

void IgnoreRelativeXdgDirectories()
{
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty() && QDir::isRelativePath(value))
            qunsetenv(name);
    }
    for (const char* name : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
        if (!qEnvironmentVariableIsSet(name))
            continue;
        const QStringList dirs = qEnvironmentVariable(name).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        QStringList absolute;
        for (const QString& dir : dirs)
            if (QDir::isAbsolutePath(dir))
                absolute << dir;
        // A variable that is set but empty also stops here, with 0 entries on both sides.
        if (absolute.size() == dirs.size())
            continue;
        // "data:/usr/share" becomes "/usr/share", while "data" alone leaves nothing and is unset.
        if (absolute.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, absolute.join(QLatin1Char(':')).toLocal8Bit());
    }
}
