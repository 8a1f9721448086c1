#include "core/regular_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens path for reading without blocking: a FIFO with no writer would
// otherwise hold open() for good. Returns -1 and the status on failure.
int OpenWithoutWaiting(const QString& path, RegularFileStatus& status)
{
    const QByteArray native = QFile::encodeName(path);
    int fd = -1;
    do
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        status = RegularFileStatus::Missing;
        return -1;
    }
    struct stat st { };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        status = RegularFileStatus::NotRegular;
        return -1;
    }
    // Blocking reads of a regular file never wait on a peer; the flag is
    // cleared only so that reads behave as everywhere else.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

}  // namespace

RegularFileStatus ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    bytes.clear();
    if (path.isEmpty())
        return RegularFileStatus::Missing;
    const QFileInfo info(path);
    if (!info.exists())
        return RegularFileStatus::Missing;
    if (!info.isFile())
        return RegularFileStatus::NotRegular;
    if (info.size() > maxBytes)
        return RegularFileStatus::TooLarge;

    RegularFileStatus status = RegularFileStatus::Read;
    const int fd = OpenWithoutWaiting(path, status);
    if (fd < 0)
        return status;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return RegularFileStatus::Missing;
    }
    // The file may have grown since it was checked: read one byte past the
    // bound at most and refuse it when that byte is there.
    while (bytes.size() <= maxBytes) {
        const QByteArray chunk = file.read(std::min<qint64>(1 << 20, maxBytes + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return RegularFileStatus::Failed;
    }
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return RegularFileStatus::TooLarge;
    }
    return RegularFileStatus::Read;
}
