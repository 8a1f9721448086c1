#pragma once
// The climb log of the running program: opened once at start-up from
// s.ClimbLogFile. Another Kumoro may write the same file at any time, so
// every change is applied to the file as it is at that moment, under a lock
// beside it, and s.Climbs then takes what was written.
#include "core/climb_log.h"
#include "core/save_file.h"

#include <QDate>
#include <QString>
#include <vector>

struct MtRecord;
struct State;

// Reads the log into s.Climbs. A log that cannot be read is renamed aside
// and an empty log started; when even that fails, s.ClimbLogBlocked holds
// why nothing will be saved. Returns the message for the user, or an empty
// text when all went well.
QString OpenClimbLog(State& s, const QDate& today);

// One change to the log: the summit marked climbed (or its date and memo
// updated), or removed.
struct ClimbChange {
    bool climbed = true;
    ClimbEntry entry;  // when removed, only the name and position count
};
ClimbChange MarkChange(const MtRecord& r, const QDate& date, const QString& memo);
ClimbChange UnmarkChange(const MtRecord& r);

// Under the log's lock: reads the file, applies the changes in order and
// writes it atomically; s.Climbs then holds what the file holds. A change
// that breaks a limit (a date after today, a field too long, a file larger
// than the reader accepts) is refused with the reason and nothing is
// written; so is any change while the file cannot be read.
SaveResult ApplyClimbChanges(State& s, const std::vector<ClimbChange>& changes, const QDate& today);

SaveResult MarkClimbed(State& s, const MtRecord& r, const QDate& date, const QString& memo);
SaveResult UnmarkClimbed(State& s, const MtRecord& r);

// Reads the file again (after another program changed it); true when
// s.Climbs changed. A file that cannot be read leaves s.Climbs as it is.
bool RefreshClimbLog(State& s);
