#pragma once
// The main window: the map view with its scroll bars, four tool buttons,
// the "山を表示" check box and the menu bar. It owns the run: its load
// sequence reads the settings and the data and draws the first view, its
// unload saves the settings. Handlers are public so tests can drive them.
#include <QMainWindow>
#include <QPointer>
#include <cstdint>

class MapView;
class Platform;
class QAction;
class QCheckBox;
class QMenu;
class QToolButton;
class frmClimbs;
class frmFileSet;
class frmMtDat;
class MapInputController;
class MarkRing;
class MountainSearchBox;
struct State;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain(State& s, Platform& platform);
    ~frmMain() override;

    // The climb log (frmMain_climbs.cpp).
    void mnuClimbs_Click();
    void mnuGpx_Click();
    void ClimbLogChanged();

    // Lifecycle (frmMain_lifecycle.cpp).
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void mnuExit_Click();

    // Menus, copy and dialogs (frmMain_commands.cpp).
    void mnuFile_Read_Click();
    void cmdCopy_Click();
    void mnuDisp_Click();
    void cmdDatExt_Click();
    void mnuSetDisp_Click();
    void mnuMapFile_Click();
    void mnuHelpMoku_Click();
    void mnuHelpKey_Click();
    void mnuHelpVersion_Click();
    void HelpKey_Press();
    void EscKey_Press();               // leaves the zoom frame mode

    // Scrolling and zoom (frmMain_navigation.cpp).
    void hsbPic_Change();
    void vsbPic_Change();
    void cmdMapBig_Click();
    void cmdMapSmall_Click();
    void picMap_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y);
    void picMap_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);

    // Mountain markers and picking (frmMain_yama.cpp).
    void chkYama_Click(int16_t Value);
    void ToggleYama(int16_t Value);
    void lblMt_MouseMove();

    // Moving the map by wheel, drag and keys; finding a mountain by name
    // (frmMain_find.cpp).
    void mnuFind_Click();
    void FoundMountain_Choose(int mtIndex);
    void FoundMountain_Detail(int mtIndex);
    void DatabaseChanged();

    // The window's own variables (flags: -1 true, 0 false).
    int16_t ExMode = 0;
    int16_t YamaOn = -1;
    int16_t WakuX = -1;
    int16_t WakuY = -1;

    // Controls.
    MapView* view = nullptr;
    QToolButton* cmdMapBig = nullptr;
    QToolButton* cmdMapSmall = nullptr;
    QToolButton* cmdDatExt = nullptr;
    QToolButton* cmdCopy = nullptr;
    QCheckBox* chkYama = nullptr;
    MountainSearchBox* txtFind = nullptr;
    MapInputController* mapInput = nullptr;
    MarkRing* findRing = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuFile_Read = nullptr;
    QAction* mnuGpx = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuDisp = nullptr;
    QAction* mnuBig = nullptr;
    QAction* mnuSmall = nullptr;
    QAction* mnuDispExtract = nullptr;
    QAction* mnuFind = nullptr;
    QAction* mnuClimbs = nullptr;
    QMenu* mnuOption = nullptr;
    QAction* mnuMapFile = nullptr;
    QAction* mnuSetDisp = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpMoku = nullptr;
    QAction* mnuHelpKey = nullptr;
    QAction* mnuHelpVersion = nullptr;

    // The detail window and the file settings dialog, while they exist.
    frmMtDat* detailWindow() const;
    frmFileSet* fileSettings() const;
    frmClimbs* climbsWindow() const;

signals:
    // The main window has unloaded: the program ends.
    void unloaded();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class HandlerScope;

    void BuildControls();
    void BuildMenus();
    void ConnectHandlers();
    void BuildFind();

    void DispMapView();                // DispMap with the view rectangle
    void ForgetWaku();                 // erase a drawn frame before a redraw
    void SetZoomButtons();             // buttons and menu items by Ex_Level
    void SetYamaFromLevel();           // YamaOn and chkYama from the level's flag
    void ZoomIn(double x, double y);
    void CancelWaku();
    void PickMountain(double x, double y);
    void OpenDetailWindow();
    void RecordDetailGeometry();
    void CloseDetailWindow();
    void OpenClimbLogAtStart();

    State& s_;
    Platform& platform_;
    QPointer<frmMtDat> mtDat_;
    QPointer<frmFileSet> fileSet_;
    QPointer<frmClimbs> climbs_;

    // Activation events that arrive while a handler runs (a message box or
    // a modal dialog hands the activation back) are handled once it ends.
    int handlerDepth_ = 0;
    bool activatePending_ = false;
    bool activationEnabled_ = false;  // from the first showing on
    bool unloadDone_ = false;
};

// Runs for the duration of a handler; a deferred activation runs at the end
// of the outermost one.
class HandlerScope {
public:
    explicit HandlerScope(frmMain& w);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    frmMain& w_;
};
