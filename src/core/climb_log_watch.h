#pragma once
// Follows the climb log's file while the program runs: when another Kumoro
// (or the user) changes it, s.Climbs is read again and changed() emitted.
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

struct State;

class ClimbLogWatch : public QObject {
    Q_OBJECT
public:
    ClimbLogWatch(State& s, QObject* parent = nullptr);

    // Starts watching s.ClimbLogFile (and its folder, which a save replaces
    // the file in).
    void watch();

signals:
    void changed();

private:
    void Reread();

    State& s_;
    QFileSystemWatcher watcher_;
    QTimer settle_;  // one read for the several events of one save
};
