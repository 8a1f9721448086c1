/*
 * Keeps the extracted summits as table rows that can be filtered and sorted without touching the
 * State they come from. Sort keys, climb dates and the filter mask are stored by MtData index,
 * while rows_ holds such indices in shown order and rowOfIndex_ is its inverse. databaseChanged
 * computes the keys and calls refill, which renews the climb dates; refill, setFilterText and sort
 * each end in arrange, which rebuilds both row tables. After new records are loaded
 * databaseChanged must run before the other calls, because the number of keys decides which
 * indices are accepted.
 */
#include "core/mountain_list_model.h"

#include "core/climb_report.h"
#include "core/csv_text.h"
#include "core/gpx_writer.h"
#include "core/prefecture_reading.h"
#include "core/reading_order.h"
#include "core/state.h"
#include "core/units.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString FamousShortName(int code)
{
    switch (code) {
    case 1: return QStringLiteral("百");
    case 2: return QStringLiteral("二百");
    case 3: return QStringLiteral("三百");
    default: return QString();
    }
}

// 1, 2, 3 for the lists, after them the summits on none.
int FamousRank(int code)
{
    return code >= 1 && code <= 3 ? code : 4;
}

QString PrefectureKey(const MtRecord& r)
{
    QString key;
    for (const QString* ken : {&r.Ken1, &r.Ken2, &r.Ken3}) {
        // Empty fields and "*" add nothing to the key, so a summit with one prefecture is sorted
        // by that one alone.
        if (ken->isEmpty() || *ken == QLatin1String("*"))
            continue;
        const QString reading = PrefectureReading(*ken);
        // A name without a known reading stands for itself. The U+0001 after each part marks where
        // one prefecture ends and the next begins.
        key += (reading.isEmpty() ? *ken : reading) + QChar(u'\u0001');
    }
    return ReadingSortKey(key);
}

}  // namespace

QString ListCountText(int extracted, int total)
{
    return QCoreApplication::translate("mountain_list_model", "抽出 %1 山 / 全 %2 山").arg(extracted).arg(total);
}

MountainListModel::MountainListModel(const State& s, QObject* parent) : QAbstractTableModel(parent), s_(s) { }

void MountainListModel::databaseChanged()
{
    search_.rebuild(s_);
    const int count = std::clamp<int>(s_.MtCount, 0, kMaxMountains);
    readingKeys_.assign(size_t(count), QString());
    prefectureKeys_.assign(size_t(count), QString());
    for (int i = 0; i < count; ++i) {
        const MtRecord& r = s_.MtData[size_t(i)];
        // A summit without a reading is sorted by its name.
        readingKeys_[size_t(i)] = ReadingSortKey(r.Yomi.isEmpty() ? r.Sanmei : r.Yomi);
        prefectureKeys_[size_t(i)] = PrefectureKey(r);
    }
    // The mask is indexed like the records, so a filter still in force has to be matched again
    // against the rebuilt search index before refill uses it.
    filterMask_ = filter_.isEmpty() ? std::vector<bool>() : search_.matchMask(filter_);
    refill();
}

void MountainListModel::refill()
{
    beginResetModel();
    const int count = int(readingKeys_.size());
    // Dates are cleared for all records and looked up for the extracted ones only, since no other
    // summit can become a row. This comes before arrange because sorting by the climbed column
    // reads them.
    climbDates_.assign(size_t(count), QDate());
    const int extracted = std::clamp<int>(s_.ExtCount, 0, kMaxMountains);
    for (int i = 0; i < extracted; ++i) {
        const int index = s_.ExtIndex[size_t(i)];
        if (index < 0 || index >= count)
            continue;
        if (const ClimbEntry* climb = s_.Climbs.find(s_.MtData[size_t(index)]))
            climbDates_[size_t(index)] = climb->Date;
    }
    arrange();
    endResetModel();
}

void MountainListModel::setFilterText(const QString& text)
{
    if (text == filter_)
        return;
    beginResetModel();
    filter_ = text;
    filterMask_ = text.isEmpty() ? std::vector<bool>() : search_.matchMask(text);
    // A text that folds to nothing (only spaces) narrows nothing.
    if (!filterMask_.empty() && SearchKey(text, true).isEmpty() && SearchKey(text, false).isEmpty())
        filterMask_.clear();
    arrange();
    endResetModel();
}

void MountainListModel::sort(int column, Qt::SortOrder order)
{
    if (column < -1 || column >= ColumnCount)
        return;
    // Qt requires this signal before the rows move and layoutChanged after it. Views then keep
    // their selection and current row, which a model reset would drop.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // Persistent indexes know only row numbers, so the summit behind each one is noted while rows_
    // still has the old order.
    std::vector<int> summits;
    summits.reserve(size_t(before.size()));
    for (const QModelIndex& index : before)
        summits.push_back(mtIndexAt(index.row()));
    sortColumn_ = column;
    sortOrder_ = order;
    arrange();
    QModelIndexList after;
    after.reserve(before.size());
    // A summit that is no longer among the rows gives row -1, for which index() returns an invalid
    // index.
    for (qsizetype i = 0; i < before.size(); ++i)
        after << index(rowOf(summits[size_t(i)]), before[i].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void MountainListModel::arrange()
{
    const int count = int(readingKeys_.size());
    rows_.clear();
    const int extracted = std::clamp<int>(s_.ExtCount, 0, kMaxMountains);
    rows_.reserve(size_t(extracted));
    for (int i = 0; i < extracted; ++i) {
        // ExtIndex belongs to the State and may have changed since the keys were built; an index
        // without a key is passed over.
        const int index = s_.ExtIndex[size_t(i)];
        if (index < 0 || index >= count)
            continue;
        if (!filterMask_.empty() && !filterMask_[size_t(index)])
            continue;
        rows_.push_back(index);
    }
    // With no sort column the rows keep the order of ExtIndex.
    if (sortColumn_ >= 0)
        std::sort(rows_.begin(), rows_.end(), [this](int a, int b) { return less(a, b); });
    // Built from the finished rows_, so rowOf answers without a search. It has to follow the sort,
    // or it would name the old rows.
    rowOfIndex_.assign(size_t(count), -1);
    for (size_t row = 0; row < rows_.size(); ++row)
        rowOfIndex_[size_t(rows_[row])] = int(row);
}

// The order of the sorted column and direction; equal keys keep database
// order whichever the direction.
bool MountainListModel::less(int a, int b) const
{
    const MtRecord& ra = s_.MtData[size_t(a)];
    const MtRecord& rb = s_.MtData[size_t(b)];
    int c = 0;
    switch (sortColumn_) {
    case ColName:
        c = readingKeys_[size_t(a)].compare(readingKeys_[size_t(b)]);
        if (c == 0)
            c = ra.Sanmei.compare(rb.Sanmei);
        break;
    case ColReading: c = readingKeys_[size_t(a)].compare(readingKeys_[size_t(b)]); break;
    // Compared rather than subtracted, so that a difference of less than a metre is not lost in
    // the int.
    case ColElevation: c = ra.Hyoko < rb.Hyoko ? -1 : rb.Hyoko < ra.Hyoko ? 1 : 0; break;
    case ColPrefecture: c = prefectureKeys_[size_t(a)].compare(prefectureKeys_[size_t(b)]); break;
    case ColFamous: c = FamousRank(ra.Meizan) - FamousRank(rb.Meizan); break;
    case ColClimbed: {
        // An invalid QDate compares below any valid one, so summits without a climb come first in
        // ascending order and last in descending.
        const QDate& da = climbDates_[size_t(a)];
        const QDate& db = climbDates_[size_t(b)];
        c = da < db ? -1 : db < da ? 1 : 0;
        break;
    }
    default: break;
    }
    // The direction turns only real differences. Summits 5 and 9 of equal elevation stay 5 before
    // 9 both ways, and because no two rows compare equal, the unstable std::sort still gives one
    // fixed result.
    if (c != 0)
        return sortOrder_ == Qt::AscendingOrder ? c < 0 : c > 0;
    return a < b;
}

int MountainListModel::rowCount(const QModelIndex& parent) const
{
    // A table has no children, so a valid parent reports no rows, as Qt expects of a flat model.
    return parent.isValid() ? 0 : int(rows_.size());
}

int MountainListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString MountainListModel::text(int mtIndex, int column) const
{
    // The index is not checked here; callers pass one taken from rows_.
    const MtRecord& r = s_.MtData[size_t(mtIndex)];
    switch (column) {
    case ColName: return r.Sanmei;
    case ColReading: return r.Yomi;
    case ColElevation: return NumberForm(r.Hyoko).trimmed();
    case ColPrefecture: return PrefectureText(r);
    case ColFamous: return FamousShortName(r.Meizan);
    case ColClimbed: {
        const QDate& date = climbDates_[size_t(mtIndex)];
        return date.isValid() ? date.toString(Qt::ISODate) : QString();
    }
    default: return QString();
    }
}

QVariant MountainListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index or a row outside the table becomes -1 and yields an empty QVariant.
    const int mtIndex = index.isValid() ? mtIndexAt(index.row()) : -1;
    if (mtIndex < 0)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return text(mtIndex, index.column());
    case Qt::TextAlignmentRole:
        if (index.column() == ColElevation)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case MtIndexRole: return mtIndex;
    default: return QVariant();
    }
}

QVariant MountainListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::InitialSortOrderRole)
        return int(Qt::AscendingOrder);  // a newly chosen column starts upwards
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColName: return QCoreApplication::translate("mountain_list_model", "山名");
    case ColReading: return QCoreApplication::translate("mountain_list_model", "よみ");
    case ColElevation: return QCoreApplication::translate("mountain_list_model", "標高");
    case ColPrefecture: return QCoreApplication::translate("mountain_list_model", "都道府県");
    case ColFamous: return QCoreApplication::translate("mountain_list_model", "名山");
    case ColClimbed: return QCoreApplication::translate("mountain_list_model", "登頂");
    default: return QVariant();
    }
}

int MountainListModel::mtIndexAt(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? rows_[size_t(row)] : -1;
}

int MountainListModel::rowOf(int mtIndex) const
{
    return mtIndex >= 0 && mtIndex < int(rowOfIndex_.size()) ? rowOfIndex_[size_t(mtIndex)] : -1;
}

QString MountainListModel::countText() const
{
    // Counts the extraction, not the shown rows: with 120 summits extracted and 5 left by the
    // filter it still says 120.
    return ListCountText(std::max<int>(s_.ExtCount, 0), std::max<int>(s_.MtCount, 0));
}

QByteArray MountainListModel::csvBytes() const
{
    // These titles must follow the order of the Column enum, since the loop below writes the
    // fields by column number. Unlike headerData they are not translated, so the file's header is
    // the same in any language.
    QString text =
        CsvLine({QStringLiteral("山名"), QStringLiteral("よみ"), QStringLiteral("標高"), QStringLiteral("都道府県"),
                 QStringLiteral("名山"), QStringLiteral("登頂"), QStringLiteral("緯度"), QStringLiteral("経度")});
    for (const int index : rows_) {
        const MtRecord& r = s_.MtData[size_t(index)];
        QStringList fields;
        for (int column = 0; column < ColumnCount; ++column)
            fields << this->text(index, column);
        // Lon is kept in finer units than seconds and is divided down first; Lat is already in
        // seconds.
        fields << DecimalDegrees(r.Lat) << DecimalDegrees(r.Lon / kXUnitsPerSecond);
        text += CsvLine(fields);
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}
