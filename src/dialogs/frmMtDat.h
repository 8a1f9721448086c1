#pragma once
// The mountain detail window: the whole record of the mountain last clicked
// on the map. Modeless; hidden (not closed) by "戻る"; refilled from CurPlot
// whenever it becomes the active window.
#include <QWidget>

class ClimbControls;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TextPanel;
class Platform;
struct State;

class frmMtDat : public QWidget {
    Q_OBJECT
public:
    frmMtDat(State& s, Platform& platform, QWidget* mainWindow);

    // Fills the panels from MtData(PlotList(CurPlot).Index) when CurPlot is
    // a plotted point; always sets the default pointer.
    void ShowMtDat();
    // Shows MtData(mtIndex) instead, for as long as CurPlot keeps its
    // present value (a mountain found by name need not be plotted).
    void PinRecord(int mtIndex);
    // Each activation refills the window.
    void Form_Activate();
    // The main window's Exit: all four MtDat_ values from the current frame.
    void RecordGeometry();
    // True from the first show until the window is closed through its frame.
    bool isLoaded() const { return loaded_; }

    QPushButton* cmdExit = nullptr;
    TextPanel* pnlYomi1 = nullptr;
    TextPanel* pnlSanmei1 = nullptr;
    QLabel* lblBetumei1 = nullptr;
    QLabel* lblBetumei2 = nullptr;
    TextPanel* pnlYomi2 = nullptr;
    TextPanel* pnlSanmei2 = nullptr;
    TextPanel* pnlHyoko = nullptr;
    TextPanel* pnlSankaku = nullptr;
    TextPanel* pnlMeizan = nullptr;
    TextPanel* pnlKen1 = nullptr;
    TextPanel* pnlKen2 = nullptr;
    TextPanel* pnlKen3 = nullptr;
    TextPanel* pnl25map = nullptr;
    TextPanel* pnl5map = nullptr;
    TextPanel* pnl20map = nullptr;
    QPlainTextEdit* txtGuide = nullptr;
    // Below the record: the climb log's row.
    ClimbControls* climb = nullptr;

signals:
    // The climb log was changed from this window and written.
    void climbLogChanged();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void AddClimbRow();
    void Form_Load();
    void ClearPanels();
    void cmdExit_Click();

    State& s_;
    Platform& platform_;
    QWidget* mainWindow_;
    bool loaded_ = false;
    int pinnedIndex_ = -1;
    int pinnedPlot_ = -1;
};

// The texts of the triangulation class and the famous-mountain list; any
// other code gives an empty text.
QString SankakuText(int code);
QString MeizanText(int code);
// A panel's width for a caption: 28 pixels a character, at least `minimum`.
int CaptionPanelWidth(const QString& caption, int minimum);
