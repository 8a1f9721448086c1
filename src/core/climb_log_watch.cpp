/*
 * Rereads the log shortly after its file or folder changes. Each watcher event restarts the
 * single-shot timer, so a burst ends in one Reread(), which emits changed() only if
 * RefreshClimbLog() reports a difference. The owner calls watch() to begin.
 */
#include "core/climb_log_watch.h"

#include "core/climb_store.h"
#include "core/state.h"

#include <QFileInfo>

namespace {

constexpr int kSettleMs = 100;

}  // namespace

ClimbLogWatch::ClimbLogWatch(State& s, QObject* parent) : QObject(parent), s_(s)
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &ClimbLogWatch::Reread);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
}

void ClimbLogWatch::watch()
{
    if (s_.ClimbLogFile.isEmpty())
        return;
    // A file replaced by a rename is a new file: it is added again.
    const QFileInfo log(s_.ClimbLogFile);
    QStringList paths;
    for (const QString& path : {log.absolutePath(), log.absoluteFilePath()})
        if (QFileInfo::exists(path) && !watcher_.files().contains(path) && !watcher_.directories().contains(path))
            paths << path;
    if (!paths.isEmpty())
        watcher_.addPaths(paths);
}

void ClimbLogWatch::Reread()
{
    // Watches are renewed before the read, so that a replacement made during the read still raises
    // an event.
    watch();
    if (RefreshClimbLog(s_))
        emit changed();
}
