/*
 * Keeps s.Climbs and the file at s.ClimbLogFile in step. OpenClimbLog() comes first, as it decides
 * whether s.ClimbLogBlocked is set, and the later calls do nothing while it is. MarkClimbed() and
 * UnmarkClimbed() wrap a single change for ApplyClimbChanges(), which works on a copy of the
 * file's log and assigns s.Climbs only near the end. RefreshClimbLog() only reads.
 */
#include "core/climb_store.h"

#include "core/climb_log_file.h"
#include "core/records.h"
#include "core/settings_file.h"
#include "core/state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

// Another Kumoro holds the lock only while it reads and writes the file.
constexpr int kLockWaitMs = 5000;

QString Refused(const QString& reason)
{
    return reason + QCoreApplication::translate("climb_store", "。");
}

// The first limit the entry breaks, or an empty text.
QString BrokenLimit(const ClimbEntry& e, const QDate& today)
{
    // This rule applies to new changes only; ParseClimbLog() accepts a later date found in the
    // file.
    if (e.Date > today)
        return Refused(QCoreApplication::translate("climb_store", "登頂日 %1 は今日より後の日付です")
                           .arg(e.Date.toString(Qt::ISODate)));
    // These are the reader's own limits. An entry beyond them could be written, but the next read
    // would then call the whole file Broken.
    if (e.Sanmei.size() > kMaxClimbNameLength || e.Yomi.size() > kMaxClimbNameLength)
        return Refused(
            QCoreApplication::translate("climb_store", "山名か読みが %1 字を超えています").arg(kMaxClimbNameLength));
    if (e.Memo.size() > kMaxClimbMemoLength)
        return Refused(
            QCoreApplication::translate("climb_store", "メモが %1 字を超えています").arg(kMaxClimbMemoLength));
    return QString();
}

}  // namespace

QString OpenClimbLog(State& s, const QDate& today)
{
    s.Climbs.clear();
    s.ClimbLogBlocked.clear();
    {
        // Leftovers of a save that was ended before its rename; none is in
        // progress while the lock is held.
        QLockFile lock(ClimbLogLockPath(s.ClimbLogFile));
        // Without the lock the cleanup is skipped, but the log is still read. The block releases
        // the lock before reading.
        if (lock.tryLock(kLockWaitMs))
            RemoveInterruptedSaves(s.ClimbLogFile);
    }
    const ClimbLogReadResult r = ReadClimbLog(s.ClimbLogFile);
    // Missing is handled like Read: its log is empty, which is the right start for a first run.
    if (r.status != ClimbLogStatus::Broken) {
        s.Climbs = r.log;
        return QString();
    }
    QString keepError;
    const QString keptAs = KeepBrokenLog(s.ClimbLogFile, today, &keepError);
    // After a successful rename the path is free and the next change starts a new file. After a
    // failed one the unreadable file is still there, and the block keeps it from being
    // overwritten.
    if (keptAs.isEmpty())
        s.ClimbLogBlocked =
            QCoreApplication::translate("climb_store", "登頂記録のファイルが読めないため保存できません");
    return BrokenLogMessage(s.ClimbLogFile, r, keptAs, keepError);
}

ClimbChange MarkChange(const MtRecord& r, const QDate& date, const QString& memo)
{
    return {true, ClimbEntry{r.Sanmei, r.Yomi, r.Lat, r.Lon, date, memo}};
}

ClimbChange UnmarkChange(const MtRecord& r)
{
    return {false, ClimbEntry{r.Sanmei, r.Yomi, r.Lat, r.Lon, QDate(), QString()}};
}

SaveResult ApplyClimbChanges(State& s, const std::vector<ClimbChange>& changes, const QDate& today)
{
    if (!s.ClimbLogBlocked.isEmpty())
        return {false, s.ClimbLogBlocked};
    // The whole batch is checked before anything is touched, so one bad entry refuses all of it.
    // Removals use only name and position and need no check.
    for (const ClimbChange& c : changes)
        if (c.climbed)
            if (const QString why = BrokenLimit(c.entry, today); !why.isEmpty())
                return {false, why};

    const QString folder = QFileInfo(s.ClimbLogFile).absolutePath();
    // The lock file lives in this folder, so the folder must exist before the lock is tried.
    if (!QDir().mkpath(folder))
        return {false,
                QCoreApplication::translate("climb_store", "フォルダ %1 を作れません。")
                    .arg(QDir::toNativeSeparators(folder))};
    QLockFile lock(ClimbLogLockPath(s.ClimbLogFile));
    if (!lock.tryLock(kLockWaitMs)) {
        // LockFailedError means that another process holds the lock; other errors mean that the
        // lock file could not be made.
        if (lock.error() == QLockFile::LockFailedError)
            return {false,
                    QCoreApplication::translate("climb_store", "登頂記録のファイルを他の Kumoro が使用中です。")};
        return {false,
                QCoreApplication::translate("climb_store", "フォルダ %1 に書き込めません。")
                    .arg(QDir::toNativeSeparators(folder))};
    }
    // Starting from the file instead of s.Climbs keeps what another process saved since the last
    // read.
    const ClimbLogReadResult onDisk = ReadClimbLog(s.ClimbLogFile);
    if (onDisk.status == ClimbLogStatus::Broken) {
        const QString line =
            onDisk.line > 0 ? QCoreApplication::translate("climb_store", "%1 行目: ").arg(onDisk.line) : QString();
        return {false,
                QCoreApplication::translate("climb_store", "登頂記録のファイルが読めません（%1%2）。")
                    .arg(line, onDisk.reason)};
    }
    ClimbLog changed = onDisk.log;
    bool anyChange = false;
    for (const ClimbChange& c : changes) {
        if (c.climbed) {
            const ClimbEntry* old = changed.find(c.entry.Sanmei, c.entry.Lat, c.entry.Lon);
            // Name and position matched in find(), so only the other three fields can differ. The
            // comparison must precede set(), which replaces the entry old points to.
            anyChange = anyChange || !old || old->Yomi != c.entry.Yomi || old->Date != c.entry.Date
                || old->Memo != c.entry.Memo;
            changed.set(c.entry);
        } else {
            // remove() stands left of || so that it runs even when anyChange is already true.
            anyChange = changed.remove(c.entry.Sanmei, c.entry.Lat, c.entry.Lon) || anyChange;
        }
    }
    // Marking a summit again with the same reading, date and memo writes nothing, but s.Climbs
    // still picks up what others have saved.
    if (!anyChange) {
        s.Climbs = onDisk.log;
        return {true, QString()};
    }
    const QByteArray bytes = ClimbLogBytes(changed);
    if (bytes.size() > kMaxClimbLogBytes)
        return {false,
                QCoreApplication::translate("climb_store", "登頂記録が大きくなりすぎます（上限 %1 バイト）。")
                    .arg(kMaxClimbLogBytes)};
    const SaveResult r = SaveWholeFile(s.ClimbLogFile, bytes, true);
    // After a failed save, s.Climbs falls back to what was read from the file, without the
    // changes.
    s.Climbs = r.ok ? changed : onDisk.log;
    return r;
}

SaveResult MarkClimbed(State& s, const MtRecord& r, const QDate& date, const QString& memo)
{
    return ApplyClimbChanges(s, {MarkChange(r, date, memo)}, QDate::currentDate());
}

SaveResult UnmarkClimbed(State& s, const MtRecord& r)
{
    return ApplyClimbChanges(s, {UnmarkChange(r)}, QDate::currentDate());
}

bool RefreshClimbLog(State& s)
{
    if (!s.ClimbLogBlocked.isEmpty())
        return false;
    const ClimbLogReadResult r = ReadClimbLog(s.ClimbLogFile);
    // Entries are compared in order and field by field, so the event caused by this program's own
    // save reports no change. A deleted file reads as an empty log and does empty s.Climbs.
    if (r.status == ClimbLogStatus::Broken || r.log.entries() == s.Climbs.entries())
        return false;
    s.Climbs = r.log;
    return true;
}
