#include "core/climb_store.h"

#include "core/climb_log_file.h"
#include "core/state.h"

#include <QCoreApplication>

namespace {

SaveResult Commit(State& s, const ClimbLog& changed)
{
    if (!s.ClimbLogBlocked.isEmpty())
        return {false, s.ClimbLogBlocked};
    SaveResult r = WriteClimbLog(s.ClimbLogFile, changed);
    if (r.ok)
        s.Climbs = changed;
    return r;
}

}  // namespace

QString OpenClimbLog(State& s, const QDate& today)
{
    s.Climbs.clear();
    s.ClimbLogBlocked.clear();
    const ClimbLogReadResult r = ReadClimbLog(s.ClimbLogFile);
    if (r.status != ClimbLogStatus::Broken) {
        s.Climbs = r.log;
        return QString();
    }
    QString keepError;
    const QString keptAs = KeepBrokenLog(s.ClimbLogFile, today, &keepError);
    if (keptAs.isEmpty())
        s.ClimbLogBlocked =
            QCoreApplication::translate("climb_store", "登頂記録のファイルが読めないため保存できません");
    return BrokenLogMessage(s.ClimbLogFile, r, keptAs, keepError);
}

SaveResult MarkClimbed(State& s, const MtRecord& r, const QDate& date, const QString& memo)
{
    ClimbLog changed = s.Climbs;
    changed.set(ClimbEntry{r.Sanmei, r.Yomi, r.Lat, r.Lon, date, memo});
    return Commit(s, changed);
}

SaveResult UnmarkClimbed(State& s, const MtRecord& r)
{
    ClimbLog changed = s.Climbs;
    if (!changed.remove(r.Sanmei, r.Lat, r.Lon))
        return {true, QString()};
    return Commit(s, changed);
}
