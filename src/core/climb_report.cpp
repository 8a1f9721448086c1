/*
 * Joins the log in s.Climbs with the loaded records in s.MtData to give progress counts and table
 * rows, and formats both as text. State is only read, and the results are copies that do not
 * follow later changes to the log or the database.
 */
#include "core/climb_report.h"

#include "core/csv_text.h"
#include "core/state.h"
#include "core/units.h"

#include <QCoreApplication>
#include <QHash>
#include <array>

QString FamousListName(int code)
{
    switch (code) {
    case 1: return QCoreApplication::translate("climb_report", "日本百名山");
    case 2: return QCoreApplication::translate("climb_report", "日本二百名山");
    case 3: return QCoreApplication::translate("climb_report", "日本三百名山");
    default: return QString();
    }
}

QString PrefectureText(const MtRecord& r)
{
    QString ken = r.Ken1;
    for (const QString* other : {&r.Ken2, &r.Ken3}) {
        // "*" counts as no prefecture, just like an empty text.
        if (!other->isEmpty() && *other != QLatin1String("*"))
            ken += QStringLiteral("・") + *other;
    }
    return ken;
}

std::vector<ListProgress> FamousListProgress(const State& s)
{
    std::array<ListProgress, 3> lists{};
    for (int i = 0; i < s.MtCount; ++i) {
        const MtRecord& r = s.MtData[size_t(i)];
        // Also guards the array index below: codes 1 to 3 use slots 0 to 2.
        if (r.Meizan < 1 || r.Meizan > 3)
            continue;
        ListProgress& p = lists[size_t(r.Meizan - 1)];
        ++p.total;
        if (s.Climbs.isClimbed(r))
            ++p.climbed;
    }
    std::vector<ListProgress> present;
    for (int code = 1; code <= 3; ++code) {
        ListProgress p = lists[size_t(code - 1)];
        p.code = code;
        if (p.total > 0)
            present.push_back(p);
    }
    return present;
}

std::vector<ClimbRow> ClimbRows(const State& s)
{
    // Keyed by the address of the log's entry, which relies on find() pointing into entries() and
    // on the log staying unchanged through both loops. If two records match one entry, the later
    // index wins.
    QHash<const ClimbEntry*, int> inDatabase;
    for (int i = 0; i < s.MtCount; ++i) {
        if (const ClimbEntry* e = s.Climbs.find(s.MtData[size_t(i)]))
            inDatabase.insert(e, i);
    }
    std::vector<ClimbRow> rows;
    rows.reserve(s.Climbs.entries().size());
    // Must iterate by reference: the address of a copy would never be found in inDatabase.
    for (const ClimbEntry& e : s.Climbs.entries()) {
        ClimbRow row;
        row.date = e.Date;
        row.name = e.Sanmei;
        row.reading = e.Yomi;
        row.memo = e.Memo;
        row.lat = e.Lat;
        row.lon = e.Lon;
        row.mtIndex = inDatabase.value(&e, -1);
        // A summit missing from the database keeps the defaults: height 0, no prefectures, list
        // code 0.
        if (row.mtIndex >= 0) {
            const MtRecord& r = s.MtData[size_t(row.mtIndex)];
            row.hyoko = r.Hyoko;
            row.ken = PrefectureText(r);
            row.meizan = r.Meizan;
        }
        rows.push_back(row);
    }
    return rows;
}

QByteArray ClimbRowsCsv(const std::vector<ClimbRow>& rows)
{
    QString text = CsvLine(
        {QCoreApplication::translate("climb_report", "登頂日"), QCoreApplication::translate("climb_report", "山名"),
         QCoreApplication::translate("climb_report", "読み"), QCoreApplication::translate("climb_report", "標高"),
         QCoreApplication::translate("climb_report", "所在地"), QCoreApplication::translate("climb_report", "名山"),
         QCoreApplication::translate("climb_report", "メモ")});
    for (const ClimbRow& r : rows) {
        // The index test keeps the default height 0 of an unmatched summit from being written as a
        // real height; its list code 0 likewise gives an empty column.
        text += CsvLine({r.date.toString(Qt::ISODate), r.name, r.reading,
                         r.mtIndex >= 0 ? NumberForm(r.hyoko).trimmed() : QString(), r.ken, FamousListName(r.meizan),
                         r.memo});
    }
    return text.toUtf8();
}

QString ProgressText(const ListProgress& p)
{
    return QStringLiteral("%1 %2 / %3").arg(FamousListName(p.code)).arg(p.climbed).arg(p.total);
}
