#pragma once
// The record window: progress on each famous list present in the database,
// and the climbed summits in a table sortable by any column. A double click
// asks the main window to centre the map on the summit; a button writes the
// table as CSV.
#include <QWidget>
#include <vector>

class Platform;
class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
struct State;

class frmClimbs : public QWidget {
    Q_OBJECT
public:
    frmClimbs(State& s, Platform& platform, QWidget* mainWindow);

    // Rebuilds the progress lines and the table from the log and the database.
    void Refresh();

    QTableWidget* grdClimbs = nullptr;
    QPushButton* cmdCsv = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblStatus = nullptr;       // the file last written
    std::vector<QLabel*> lblProgress;  // one a list, then the total
    // The table's columns.
    enum Column { ColDate, ColName, ColHyoko, ColKen, ColLat, ColLon, ColMeizan, ColMemo, ColumnCount };

signals:
    void centreRequested(int mtIndex);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void grdClimbs_DblClick(int row);
    void cmdCsv_Click();

    State& s_;
    Platform& platform_;
    QVBoxLayout* progressLayout_ = nullptr;
};
