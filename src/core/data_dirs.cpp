#include "core/data_dirs.h"

#include "kumoro/build_info.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString WithSlash(QString dir)
{
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

bool HoldsSampleData(const QString& dir)
{
    for (const char* name : {"Yamdat.csv", "Town.csv", "map00.bmp"})
        if (QFileInfo(dir + QLatin1String(name)).isFile())
            return true;
    return false;
}

}  // namespace

QStringList ProgramDataDirectories(const QString& appDir)
{
    const QString programDir = WithSlash(appDir);
    const QString installed = WithSlash(QDir::cleanPath(programDir + QStringLiteral(KUMORO_DATA_DIR_FROM_BIN)));
    return {programDir, installed};
}

QString SampleDataDirectory(const QString& appDir)
{
    const QStringList dirs = ProgramDataDirectories(appDir);
    for (const QString& dir : dirs)
        if (HoldsSampleData(dir))
            return dir;
    return dirs.front();
}

QString FindProgramFile(const QString& appDir, const QString& name)
{
    for (const QString& dir : ProgramDataDirectories(appDir))
        if (QFileInfo(dir + name).isFile())
            return dir + name;
    return {};
}

bool RunsInstalled(const QString& appDir)
{
    const QStringList dirs = ProgramDataDirectories(appDir);
    return !HoldsSampleData(dirs.front()) && HoldsSampleData(dirs.back());
}

QString FileDialogFolder(const QString& appDir, const QString& usual, const QString& lastUsed)
{
    const bool installed = RunsInstalled(appDir);
    if (!usual.isEmpty() && !installed)
        return usual;
    const QFileInfo last(lastUsed);
    if (!lastUsed.isEmpty() && last.isDir()) {
        if (!installed)
            return last.absoluteFilePath();
        // The installation: the folder above the program's own (/usr for
        // /usr/bin), which holds share/kumoro as well.
        const QString prefix = WithSlash(QFileInfo(appDir + QStringLiteral("/..")).canonicalFilePath());
        const QString folder = WithSlash(last.canonicalFilePath());
        if (prefix.size() <= 1 || !folder.startsWith(prefix))
            return last.absoluteFilePath();
    }
    return QDir::homePath();
}
