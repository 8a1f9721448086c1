#pragma once
// The list of the extracted summits beside the map: a count line, a filter
// field (Esc clears it, Down goes on into the rows) and a sortable table. Choosing a row (click, arrow
// keys) announces the summit; Enter or a double-click asks for its details.
// The map's hover can light a row without choosing it.
#include <QDockWidget>
#include <QList>

class MountainListModel;
class QAction;
class QToolButton;
class QLabel;
class QLineEdit;
class QTableView;
class HoverRowDelegate;
struct State;

class MountainListDock : public QDockWidget {
    Q_OBJECT
public:
    explicit MountainListDock(const State& s, QWidget* parent = nullptr);
    ~MountainListDock() override;

    // The database was read: every key made again, then the rows.
    void databaseChanged();
    // The extraction or the climb log changed: the rows again, the chosen
    // summit kept chosen when it is still listed.
    void refill();
    // Lights the summit's row and scrolls it into sight; -1 lights none.
    void highlight(int mtIndex);
    // Chooses the summit's row without announcing it; -1 clears the choice.
    void select(int mtIndex);
    // The MtData index of the chosen row, -1 for none.
    int selected() const;
    int highlighted() const;
    // The export commands, on the button "書き出し" and the table's menu.
    void addExportActions(const QList<QAction*>& actions);

    MountainListModel* model() const { return model_; }
    QTableView* table() const { return table_; }
    QLineEdit* filter() const { return filter_; }
    QLabel* countLabel() const { return count_; }

signals:
    void mountainChosen(int mtIndex);
    void detailRequested(int mtIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void catchUp();
    void rowChanged();
    void updateCount();

    MountainListModel* model_ = nullptr;
    QLabel* count_ = nullptr;
    QToolButton* export_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QTableView* table_ = nullptr;
    HoverRowDelegate* delegate_ = nullptr;
    bool stale_ = false;  // the rows wait for the list to be shown
    bool quiet_ = false;  // the choice is being restored, not made by the user
};
