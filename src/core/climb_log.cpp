#include "core/climb_log.h"

#include "core/records.h"
#include "core/units.h"

QString ClimbLog::key(const QString& name, int32_t lat, int32_t lon)
{
    return name + QChar(0x1f) + QString::number(lat) + QLatin1Char(',') + QString::number(lon);
}

const ClimbEntry* ClimbLog::find(const QString& name, int32_t lat, int32_t lon) const
{
    const auto it = index_.constFind(key(name, lat, lon));
    return it == index_.constEnd() ? nullptr : &entries_[size_t(*it)];
}

const ClimbEntry* ClimbLog::find(const MtRecord& r) const
{
    if (entries_.empty())
        return nullptr;
    return find(r.Sanmei, r.Lat, r.Lon);
}

void ClimbLog::set(const ClimbEntry& entry)
{
    const QString k = key(entry.Sanmei, entry.Lat, entry.Lon);
    const auto it = index_.constFind(k);
    if (it != index_.constEnd()) {
        entries_[size_t(*it)] = entry;
        return;
    }
    index_.insert(k, int(entries_.size()));
    entries_.push_back(entry);
}

bool ClimbLog::remove(const QString& name, int32_t lat, int32_t lon)
{
    const auto it = index_.constFind(key(name, lat, lon));
    if (it == index_.constEnd())
        return false;
    entries_.erase(entries_.begin() + *it);
    reindex();
    return true;
}

void ClimbLog::clear()
{
    entries_.clear();
    index_.clear();
}

void ClimbLog::reindex()
{
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        index_.insert(key(entries_[i].Sanmei, entries_[i].Lat, entries_[i].Lon), int(i));
}

bool PassesClimbFilter(ClimbFilter filter, bool climbed)
{
    switch (filter) {
    case ClimbFilter::NotClimbed: return !climbed;
    case ClimbFilter::Climbed: return climbed;
    case ClimbFilter::All: break;
    }
    return true;
}

namespace {

QString DmsText(int64_t seconds)
{
    const bool negative = seconds < 0;
    if (negative)
        seconds = -seconds;
    const int64_t degrees = seconds / 3600;
    const int64_t minutes = seconds / 60 % 60;
    const int64_t rest = seconds % 60;
    return QStringLiteral("%1%2.%3%4")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(degrees)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(rest, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString LatText(int32_t lat)
{
    return DmsText(lat);
}

QString LonText(int32_t lon)
{
    return DmsText(lon / kXUnitsPerSecond);
}
