#pragma once
// The display settings dialog: when mountain markers are drawn (always,
// never, or at the ticked magnifications) and at which magnifications the
// summits' names are printed beside them. Writes Disp, Shukushaku and the
// names' flags into the view model only on "設定"; the main window brings the
// map in line.
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Platform;
struct State;

class frmDispSet : public QDialog {
    Q_OBJECT
public:
    frmDispSet(State& s, Platform& platform, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void Form_Load();

    void optDispAll_Click();
    void optDispPart_Click();
    void optDispNone_Click();
    void cmdSet_Click();
    void cmdHelp_Click();

    State& s_;
    Platform& platform_;

    QRadioButton* optDispAll = nullptr;
    QRadioButton* optDispPart = nullptr;
    QRadioButton* optDispNone = nullptr;
    std::array<QCheckBox*, 3> chkBairitu{};
    QLabel* lblSanmei = nullptr;
    std::array<QCheckBox*, 3> chkSanmei{};  // the summits' names at 1, 4, 16
    QPushButton* cmdSet = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
};
