#pragma once
// The climb log of the running program: opened once at start-up from
// s.ClimbLogFile, written at once after every change.
#include "core/save_file.h"

#include <QDate>
#include <QString>

struct MtRecord;
struct State;

// Reads the log into s.Climbs. A log that cannot be read is renamed aside
// and an empty log started; when even that fails, s.ClimbLogBlocked holds
// why nothing will be saved. Returns the message for the user, or an empty
// text when all went well.
QString OpenClimbLog(State& s, const QDate& today);

// Marks the summit climbed (or updates its date and memo) and writes the
// log; on failure the log in memory is as it was.
SaveResult MarkClimbed(State& s, const MtRecord& r, const QDate& date, const QString& memo);
// Removes the summit from the log and writes it; on failure nothing changes.
SaveResult UnmarkClimbed(State& s, const MtRecord& r);
