#pragma once
// The search box "山を検索": as the user types, a list under the box shows
// the matching mountains of the loaded database (name, reading, elevation,
// prefecture), best first; a mountain the current extraction hides is
// listed greyed with "抽出条件外"; when nothing matches, one grey row says
// "該当する山はありません". In English the reading carries its romanisation,
// and a romaji query finds readings too. Enter or a click chooses the current row;
// Enter again on the same row or a double-click asks for its details. The
// typing stays in the box: the list never takes the focus.
#include "core/mountain_search.h"

#include <QLineEdit>

class QTreeWidget;
class QTreeWidgetItem;
struct State;

class MountainSearchBox : public QLineEdit {
    Q_OBJECT
public:
    MountainSearchBox(const State& s, QWidget* parent = nullptr);
    ~MountainSearchBox() override;

    // The database has been read (or not): the index is made again, and the
    // box is disabled with a tooltip while no record is loaded.
    void databaseChanged();

    QTreeWidget* results() const { return list_; }
    int chosen() const { return chosen_; }

    static constexpr int kMaxRows = 200;

signals:
    void mountainChosen(int mtIndex);
    void detailRequested(int mtIndex);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void refresh(const QString& text);
    void fill(const QList<SearchHit>& hits);
    void showList();
    void hideList();
    void choose(QTreeWidgetItem* item);
    void moveCurrent(int by);

    const State& s_;
    const MountainSearchIndex& index();
    MountainSearchIndex index_;
    bool indexStale_ = true;
    QTreeWidget* list_ = nullptr;
    int chosen_ = -1;
};
