#pragma once
// The hiker's climb log in memory: which summits the user has climbed, when,
// with a one-line memo. A summit is known by its name and its position, so
// that the log survives editing or re-sorting the database and two summits
// of the same name stay apart.
#include <QDate>
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

struct MtRecord;

struct ClimbEntry {
    QString Sanmei;   // name, as in the database
    QString Yomi;     // reading
    int32_t Lat = 0;  // y-units
    int32_t Lon = 0;  // x-units
    QDate Date;       // day of the climb
    QString Memo;
    bool operator==(const ClimbEntry&) const = default;
};

// Which summits the extraction keeps by the log.
enum class ClimbFilter : int16_t { All = 0, NotClimbed = 1, Climbed = 2 };

class ClimbLog {
public:
    const std::vector<ClimbEntry>& entries() const { return entries_; }
    int size() const { return int(entries_.size()); }

    const ClimbEntry* find(const QString& name, int32_t lat, int32_t lon) const;
    const ClimbEntry* find(const MtRecord& r) const;
    bool isClimbed(const MtRecord& r) const { return find(r) != nullptr; }

    // Adds the entry, or replaces the one of the same summit in its place.
    void set(const ClimbEntry& entry);
    // False when the summit was not in the log.
    bool remove(const QString& name, int32_t lat, int32_t lon);
    void clear();

private:
    static QString key(const QString& name, int32_t lat, int32_t lon);
    void reindex();

    std::vector<ClimbEntry> entries_;
    QHash<QString, int> index_;
};

bool PassesClimbFilter(ClimbFilter filter, bool climbed);

// "35.2138" from y-units, "138.4339" from x-units (whole seconds, no binary
// rounding), the form the database writes positions in.
QString LatText(int32_t lat);
QString LonText(int32_t lon);
