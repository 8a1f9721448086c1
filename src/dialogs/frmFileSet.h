#pragma once
// The file settings dialog (modeless): the mountain database file, the map
// directory, the town file and whether the database is read at start-up.
// Its text boxes and KidouFlag are scratch values; only "設定" copies them
// into the state and the settings store, and nothing is re-read then.
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPushButton;
class Platform;
struct State;

class frmFileSet : public QDialog {
    Q_OBJECT
public:
    // Deletes itself when closed; stands at mainWindow's top-left corner.
    frmFileSet(State& s, Platform& platform, QWidget* mainWindow);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void Form_Load(QWidget* mainWindow);

    void chkKidou_Click();
    void cmdRefData_Click();
    void cmdRefMapDir_Click();
    void cmdRefTown_Click();
    void cmdSet_Click();
    void cmdHelp_Click();
    // The file dialog for a CSV file; current is the file the box names.
    QString AskCsvFile(const QString& title, const QString& current) const;

    State& s_;
    Platform& platform_;
    int16_t KidouFlag = 0;

    QCheckBox* chkKidou = nullptr;
    QLineEdit* txtDatFile = nullptr;
    QPushButton* cmdRefData = nullptr;
    QLineEdit* txtMapDir = nullptr;
    QPushButton* cmdRefMapDir = nullptr;
    QLineEdit* txtTownFile = nullptr;
    QPushButton* cmdRefTown = nullptr;
    QPushButton* cmdSet = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
};

// The map directory as stored: the text with "/" appended unless it already
// ends with one (an empty text gives "/").
QString MapDirWithSeparator(const QString& text);
