#include "app/help_resources.h"

#include "core/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// Pictures and style sheets of a help file are small.
constexpr qint64 kMaxResourceBytes = 8LL * 1024 * 1024;

}  // namespace

QString HelpResourcePath(const QString& helpDirectory, const QUrl& reference)
{
    if (helpDirectory.isEmpty() || !reference.isValid() || !reference.scheme().isEmpty()
        || !reference.authority().isEmpty() || reference.hasQuery() || reference.hasFragment())
        return {};
    const QString path = reference.path(QUrl::FullyDecoded);
    if (path.isEmpty() || path.startsWith(u'/') || path.startsWith(u'~') || path.contains(u'\\')
        || path.contains(QChar(0)))
        return {};
    for (const QString& step : path.split(u'/'))
        if (step.isEmpty() || step == QLatin1String(".") || step == QLatin1String(".."))
            return {};
    // Joined as text: QDir::filePath takes a name beginning with ':' for a
    // path of Qt's resource system and returns it alone.
    return QDir::cleanPath(helpDirectory) + u'/' + path;
}

QByteArray ReadHelpResource(const QString& helpDirectory, const QUrl& reference)
{
    const QString path = HelpResourcePath(helpDirectory, reference);
    if (path.isEmpty())
        return {};
    const QString realDirectory = QFileInfo(helpDirectory).canonicalFilePath();
    const QString realPath = QFileInfo(path).canonicalFilePath();
    if (realDirectory.isEmpty() || !realPath.startsWith(realDirectory + u'/'))
        return {};
    QByteArray bytes;
    if (ReadRegularFile(realPath, kMaxResourceBytes, bytes) != RegularFileStatus::Read)
        return {};
    return bytes;
}

bool IsRemoteHelpLink(const QUrl& link)
{
    const QString scheme = link.scheme().toLower();
    return link.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !link.host().isEmpty();
}

bool IsAcceptableHelpFilePath(const QString& helpFile)
{
    return !helpFile.isEmpty() && QDir::isAbsolutePath(helpFile);
}
