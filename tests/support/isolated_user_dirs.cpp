// Linked into every test executable: before main() runs, the process gets
// XDG config and data homes of its own in a fresh temporary directory, so
// that no test, run by CTest or by hand, reads or writes the user's
// settings or climb log. The directory goes when the process ends.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

struct IsolatedUserDirs {
    IsolatedUserDirs()
    {
        if (!dir.isValid()) {
            std::fprintf(stderr, "no temporary directory for the test's settings: %s\n", qPrintable(dir.errorString()));
            std::abort();
        }
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
    }

    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/kumoro-test-XXXXXX")};
};

const IsolatedUserDirs isolated;

}  // namespace
