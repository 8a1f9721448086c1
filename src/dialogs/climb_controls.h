#pragma once
// The detail window's row for the climb log: "登頂済み", the day of the
// climb and a one-line memo. Every change is written to the log at once;
// when it cannot be, the controls go back to what the log holds and a line
// below them says why.
#include "core/records.h"

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
struct SaveResult;
struct State;

class ClimbControls : public QWidget {
    Q_OBJECT
public:
    ClimbControls(State& s, QWidget* parent);

    // Shows the log's entry for the record (or nothing climbed, today's
    // date and an empty memo); nullptr disables the row.
    void showRecord(const MtRecord* record);

    QCheckBox* chkTozan = nullptr;
    QDateEdit* dtpTozan = nullptr;
    QLineEdit* txtMemo = nullptr;
    QLabel* lblTozanError = nullptr;

signals:
    // The log was changed and written.
    void climbLogChanged();

private:
    void chkTozan_Click();
    void dtpTozan_Change();
    void txtMemo_Change();
    void Save();
    void Report(const SaveResult& result);
    void Fill();

    State& s_;
    MtRecord record_;
    bool hasRecord_ = false;
};
