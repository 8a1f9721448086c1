#pragma once
// The climb log's file: UTF-8 CSV (RFC 4180) with a header line, one summit
// a record: name, reading, latitude, longitude (D.MMSS as in the database),
// date (YYYY-MM-DD), memo.
#include "core/climb_log.h"
#include "core/item_scanner.h"
#include "core/save_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>

// The log's place: $XDG_DATA_HOME/Kumoro/climbs.csv (~/.local/share/... by default).
QString ClimbLogPath();

// The lock file beside the log that Kumoros take while they change it.
QString ClimbLogLockPath(const QString& logPath);

// The longest name and reading: as long as the database's items may be.
constexpr qsizetype kMaxClimbNameLength = kMaxItemLength;
constexpr qsizetype kMaxClimbMemoLength = 2000;
// A log larger than this is not read, nor written. It holds every summit of
// a full database with the longest fields (three bytes a character, and the
// rest of the line).
constexpr qint64 kMaxClimbLogBytes = 64 * 1024 * 1024;
static_assert(kMaxClimbLogBytes >= 64 + 2000 * (3 * (2 * kMaxClimbNameLength + kMaxClimbMemoLength) + 64));

enum class ClimbLogStatus {
    Read,     // log holds the file's records
    Missing,  // no file yet: an empty log
    Broken,   // the file cannot be read or parsed: see line and reason
};

struct ClimbLogReadResult {
    ClimbLogStatus status = ClimbLogStatus::Missing;
    int line = 0;    // the line at fault, counted from 1; 0 for the file as a whole
    QString reason;  // what is wrong, for the user
    ClimbLog log;
};

ClimbLogReadResult ReadClimbLog(const QString& path);
ClimbLogReadResult ParseClimbLog(QByteArrayView bytes);

QByteArray ClimbLogBytes(const ClimbLog& log);
SaveResult WriteClimbLog(const QString& path, const ClimbLog& log);

// Renames a log that could not be read to "<path>.broken-<date>" (with a
// number added when that name is taken). Returns the new path, or an empty
// text with the reason in *error.
QString KeepBrokenLog(const QString& path, const QDate& today, QString* error);

// The user's message for a log that could not be read: the file, the line
// and the reason, and where the old file was kept (or why it could not be).
QString BrokenLogMessage(const QString& path, const ClimbLogReadResult& r, const QString& keptAs,
                         const QString& keepError);
