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
