#pragma once
// The list beside the map as a table model: one row per extracted summit,
// six columns, sorted by any column either way (Japanese text by its
// reading, ties in database order) and narrowed by a filter text with the
// search's folding. A view shows it; the model shows nothing itself.
#include "core/mountain_search.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

struct State;

// "抽出 12 山 / 全 2000 山".
QString ListCountText(int extracted, int total);

class MountainListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column : int { ColName, ColReading, ColElevation, ColPrefecture, ColFamous, ColClimbed, ColumnCount };
    // The row's MtData index.
    static constexpr int MtIndexRole = Qt::UserRole;

    explicit MountainListModel(const State& s, QObject* parent = nullptr);

    // After the database was read: the keys of every record, then the rows.
    void databaseChanged();
    // After an extraction or a change of the climb log: the rows again from
    // the extracted summits, in the current order and filter.
    void refill();

    void setFilterText(const QString& text);
    QString filterText() const { return filter_; }

    // column -1 gives database order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The MtData index of a row; -1 outside the rows.
    int mtIndexAt(int row) const;
    // The row of a summit; -1 when it is not shown.
    int rowOf(int mtIndex) const;
    // The shown summits in their shown order.
    const std::vector<int>& shownIndices() const { return rows_; }
    // "抽出 n 山 / 全 m 山" of the current extraction.
    QString countText() const;

    // The shown rows in their shown order as CSV: UTF-8 with a byte-order
    // mark, a header line, every field quoted, CR LF; the six columns, then
    // latitude and longitude in decimal degrees.
    QByteArray csvBytes() const;

private:
    QString text(int mtIndex, int column) const;
    bool less(int a, int b) const;
    void arrange();

    const State& s_;
    MountainSearchIndex search_;
    std::vector<QString> readingKeys_;     // by MtData index
    std::vector<QString> prefectureKeys_;  // by MtData index
    std::vector<QDate> climbDates_;        // by MtData index, of the extracted summits
    std::vector<bool> filterMask_;         // by MtData index; empty without a filter
    QString filter_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    std::vector<int> rows_;        // MtData indices
    std::vector<int> rowOfIndex_;  // by MtData index, -1 when not shown
};
