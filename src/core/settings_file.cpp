#include "core/settings_file.h"

#include "core/text_decoding.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A temporary file younger than this may belong to a save in progress.
constexpr qint64 kInterruptedAfterSeconds = 5;

bool IsValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);  // decoding happens on conversion
    return !decoder.hasError();
}

}  // namespace

bool StoredCp932Text(const QByteArray& file, const QString& section, const QString& key, QString& text)
{
    const QByteArray wantedSection = section.toUtf8();
    const QByteArray wantedKey = key.toUtf8();
    QByteArray current;
    for (const QByteArray& line : file.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            const qsizetype close = trimmed.indexOf(']');
            current = close > 0 ? trimmed.mid(1, close - 1).trimmed() : QByteArray();
            continue;
        }
        const qsizetype equals = trimmed.indexOf('=');
        if (current != wantedSection || equals <= 0 || trimmed.left(equals).trimmed() != wantedKey)
            continue;
        QByteArray value = trimmed.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        if (IsValidUtf8(value))
            return false;
        text = DecodeCp932(value);
        return true;
    }
    return false;
}

FileStamp StampOf(const QString& path)
{
    FileStamp stamp;
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

bool SaveReachedFile(StoreStatus status, const FileStamp& before, const FileStamp& after)
{
    switch (status) {
    case StoreStatus::NoError: return true;
    case StoreStatus::AccessError: return false;
    case StoreStatus::FormatError: break;
    }
    return after.exists && !(after == before);
}

void RemoveInterruptedSaves(const QString& settingsPath)
{
    const QFileInfo settings(settingsPath);
    // The name QSaveFile gives its temporary: the file's name, a dot and six
    // random ASCII letters.
    const QRegularExpression temporary(QStringLiteral("\\A") + QRegularExpression::escape(settings.fileName())
                                       + QStringLiteral("\\.[A-Za-z]{6}\\z"));
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-kInterruptedAfterSeconds);
    // A save that was interrupted came after the last one that completed.
    const QDateTime lastSave = settings.exists() ? settings.lastModified().toUTC() : QDateTime();
    const QFileInfoList entries = settings.dir().entryInfoList({settings.fileName() + QStringLiteral(".*")},
                                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (!temporary.match(entry.fileName()).hasMatch() || entry.isSymLink() || !entry.isFile()
            || entry.ownerId() != ::getuid())
            continue;
        const QDateTime modified = entry.lastModified().toUTC();
        if (modified > settled || (lastSave.isValid() && modified < lastSave))
            continue;
        QFile::remove(entry.filePath());
    }
}
