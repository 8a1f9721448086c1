#pragma once
// The extraction dialog: edits the extraction criteria of the state, runs
// the extraction on demand and shows extracted / loaded counts. Every
// parameter control writes its variable as soon as it changes; the four
// criterion switches are taken over only by "抽出" (and cleared by "全データ").
#include <QDialog>
#include <array>
#include <cstdint>

class QButtonGroup;
class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TextPanel;
class Platform;
struct State;

class frmDatExt : public QDialog {
    Q_OBJECT
public:
    frmDatExt(State& s, Platform& platform, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void AddClimbCriterion();
    void Form_Load();
    void ShowExtCount();

    void chkMeizan_Click();
    void optMeizan_Click(int index);
    void chkSankaku_Click();
    void chkSan_Click(int index);
    void chkHyoko_Click();
    void txtHyokoL_Change();
    void txtHyokoH_Change();
    void ShowHyokoHint();
    void chkSanmei_Click();
    void txtSanmei_Change();
    void cmdExt_Click();
    void cmdAllData_Click();
    void cmdHelp_Click();

    State& s_;
    Platform& platform_;

    QCheckBox* chkMeizan = nullptr;
    std::array<QRadioButton*, 3> optMeizan{};
    QButtonGroup* meizanGroup = nullptr;
    QCheckBox* chkSankaku = nullptr;
    std::array<QCheckBox*, 6> chkSan{};
    QCheckBox* chkHyoko = nullptr;
    QLineEdit* txtHyokoL = nullptr;
    QLineEdit* txtHyokoH = nullptr;
    QLabel* lblHyokoHint = nullptr;  // what is wrong with the bounds
    QCheckBox* chkSanmei = nullptr;
    QLineEdit* txtSanmei = nullptr;
    TextPanel* pnlExtNum = nullptr;
    TextPanel* pnlMotoNum = nullptr;
    QPushButton* cmdExt = nullptr;
    QPushButton* cmdAllData = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdHelp = nullptr;
    // Below the counts: the climb log criterion, taken over by "抽出".
    QComboBox* cboTozan = nullptr;
};

// The value an elevation text gives its bound: the leading number with
// blanks ignored (0 when there is none), rounded half to even. A number
// that does not fit 16 bits leaves the bound at its previous value.
// Thousands separators are read as people write them: "2,500" and "２，５００"
// are 2500.
int16_t ElevationTextValue(const QString& text, int16_t previous);
// Whether the text is wholly a number (blanks, separators and a trailing
// "m" allowed), as opposed to one the reader takes only the start of.
bool ElevationTextIsNumber(const QString& text);
