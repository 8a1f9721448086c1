#pragma once
// The GPS logs window: the opened logs with their colour, name, date,
// length, climbing and time, a box each to show or hide it on the map,
// removing one and showing one on the map; below, the summits the selected
// log passed, which can be marked climbed in the climb log.
#include "core/summits_reached.h"

#include <QWidget>
#include <vector>

class GpsProfile;
class Platform;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;
struct State;

class frmGpsLogs : public QWidget {
    Q_OBJECT
public:
    frmGpsLogs(State& s, Platform& platform, QWidget* mainWindow);

    // Rebuilds both lists from the state (after logs were opened or the
    // database or the climb log changed).
    void Refresh();

    QTableWidget* grdLogs = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdShowOnMap = nullptr;
    GpsProfile* picProfile = nullptr;  // the selected log's elevation profile
    QLabel* lblPassed = nullptr;
    QTableWidget* grdPassed = nullptr;
    QPushButton* cmdClimbed = nullptr;
    QPushButton* cmdExit = nullptr;

    static constexpr int kHelpContext = 24;

    enum LogColumn { ColShown, ColName, ColDate, ColDistance, ColAscent, ColDescent, ColDuration, LogColumnCount };
    enum PassedColumn { ColSummit, ColHyoko, ColTime, ColMetres, PassedColumnCount };

signals:
    // A log was shown, hidden or removed: the map is redrawn, the list saved.
    void logsChanged();
    void showOnMapRequested(int log);
    void climbLogChanged();
    // The pointer over the profile names a point of the log (-1: none).
    void profilePointed(int log, int point);

protected:
    void keyPressEvent(QKeyEvent* event) override;  // F1: the window's help topic

private:
    int currentLog() const;
    void grdLogs_ItemChanged(int row, int column);
    void cmdRemove_Click();
    void cmdClimbed_Click();
    void RefreshPassed();

    State& s_;
    Platform& platform_;
    std::vector<SummitPass> passes_;
    bool filling_ = false;
};
