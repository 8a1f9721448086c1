#pragma once
// The detail window's row for the climb log: "登頂済み", the day of the
// climb and a one-line memo. A tick is written to the log at once; a date
// or memo edit once it settles (focus leaves, Enter, or half a second
// without change). When a change cannot be written, the controls go back to
// what the log holds and a line below them says why.
#include "core/records.h"

#include <QTimer>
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
    ~ClimbControls() override;

    // Shows the log's entry for the record (or nothing climbed, today's
    // date and an empty memo); nullptr disables the row.
    void showRecord(const MtRecord* record);
    // Writes a date or memo edit that has not settled yet.
    void flushEdit();
    // Shows what the log holds now (another program changed it), unless an
    // edit of this row is still to be written.
    void followLog();

    QCheckBox* chkTozan = nullptr;
    QDateEdit* dtpTozan = nullptr;
    QLineEdit* txtMemo = nullptr;
    QLabel* lblTozanError = nullptr;

signals:
    // The log was changed and written.
    void climbLogChanged();
    // The row grew to show a long message in full, or shrank back.
    void heightChanged();

private:
    void chkTozan_Click();
    void dtpTozan_Change();
    void txtMemo_Change();
    void EditStarted();
    void Save();
    void Report(const SaveResult& result);
    void Fill();
    void ShowError(const QString& text);
    void HideError();
    void SetHeight(int height);

    State& s_;
    MtRecord record_;
    bool hasRecord_ = false;
    bool editPending_ = false;
    int errorHeight_ = 0;  // the message line's least height
    int rowHeight_ = 0;
    QTimer settle_;
};
