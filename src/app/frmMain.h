#pragma once
// The main window: the map view with its scroll bars, four tool buttons,
// the "山を表示" check box and the menu bar. It owns the run: its load
// sequence reads the settings and the data and draws the first view, its
// unload saves the settings.
//
// Every command is one QAction: the menu item and the tool button show the
// same action, updateActions() sets what is enabled from the state, and the
// handlers behind the actions and the controls' events are private; they
// run through RunHandler (connectHandler connects a signal to one).
//
// The view model's one change signal reaches ViewChanged, the one place
// that brings the actions, the check box, the scroll bars and the zoom frame
// in line and asks for the redraw, made once when the handler ends.
#include "core/display_rules.h"
#include "core/view_model.h"

#include <QMainWindow>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class ClimbLogWatch;
class MapView;
class Platform;
class QAction;
class QCheckBox;
class QMenu;
class QToolButton;
class frmClimbs;
class frmFileSet;
class frmGpsLogs;
class frmMtDat;
class MapInputController;
class MarkRing;
class MountainListDock;
class StatusNote;
class MountainSearchBox;
class ZoomFrame;
struct SaveResult;
struct State;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain(State& s, Platform& platform);
    ~frmMain() override;

    // The load sequence: settings, data, the first view (frmMain_lifecycle.cpp).
    void Form_Load();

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
    MountainListDock* dockList = nullptr;  // the list beside the map
    QToolButton* cmdList = nullptr;        // "一覧", under the search box
    StatusNote* statusNote = nullptr;      // a file written

    // Menus and the commands (frmMain_menus.cpp). A tool button shows the
    // action of its menu item: cmdMapBig mnuBig, cmdMapSmall mnuSmall,
    // cmdDatExt mnuDispExtract, cmdCopy actCopy (a button only).
    QMenu* mnuFile = nullptr;
    QAction* mnuFile_Read = nullptr;
    QAction* mnuGpx = nullptr;
    QAction* mnuGpsOpen = nullptr;      // ﾌｧｲﾙ > GPSログを開く
    QAction* mnuSavePicture = nullptr;  // what 複写 copies, as a PNG file
    QAction* mnuExit = nullptr;
    QMenu* mnuDisp = nullptr;
    QAction* mnuBig = nullptr;
    QAction* mnuSmall = nullptr;
    QAction* mnuDispExtract = nullptr;
    QAction* mnuClimbs = nullptr;
    QAction* mnuGpsLogs = nullptr;  // 表示 > GPSログ
    QAction* mnuFind = nullptr;
    QAction* mnuSanmei = nullptr;    // 山名を表示: the names at the current magnification
    QAction* mnuScaleBar = nullptr;  // 縮尺ﾊﾞｰ: the scale bar at every magnification
    QAction* mnuList = nullptr;      // 山リスト: shows the list (checkable)
    QAction* actListCsv = nullptr;   // the list's rows as CSV
    QAction* actListGpx = nullptr;   // the list's rows as GPX
    QMenu* mnuOption = nullptr;
    QAction* mnuMapFile = nullptr;
    QAction* mnuSetDisp = nullptr;
    QMenu* mnuLanguage = nullptr;  // 言語 / Language: 自動, 日本語, English
    QAction* mnuLanguageAuto = nullptr;
    QAction* mnuLanguageJa = nullptr;
    QAction* mnuLanguageEn = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpMoku = nullptr;
    QAction* mnuHelpKey = nullptr;
    QAction* mnuHelpVersion = nullptr;
    QAction* actCopy = nullptr;         // 複写: the view's picture to the clipboard
    QAction* actHelpContext = nullptr;  // F1
    QAction* actLeaveFrame = nullptr;   // Esc: leaves the zoom frame mode

    // The zoom frame (mode and drawn place), and whether the markers are on.
    const ZoomFrame& zoomFrame() const { return *frame_; }
    int16_t yamaOn() const { return YamaOn; }

    // The detail window, the file settings dialog and the climb record
    // window, while they exist.
    frmMtDat* detailWindow() const;
    frmFileSet* fileSettings() const;
    MountainListDock* listDock() const;
    // How much wider the window is than before the list was shown (0 while
    // it is hidden).
    int listWidthGrown() const;

    frmGpsLogs* gpsLogsWindow() const;

    // Opens GPS logs as the menu command and a drop on the window do.
    void OpenGpsLogFiles(const QStringList& paths);

signals:
    // The main window has unloaded: the program ends.
    void unloaded();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void BuildControls();
    void BuildMenus();
    void ConnectHandlers();
    void BuildFind();
    void BuildList();
    void BuildLanguageMenu();

    // The tool column keeps its designed places relative to the view's
    // right edge; the view takes the rest of the client area.
    struct ToolPlace {
        QWidget* widget = nullptr;
        QRect designed;  // at the least view
    };
    std::vector<ToolPlace> toolColumn_;
    void AddToToolColumn(QWidget* w);
    void LayOutClient();
    static constexpr int kFrameSettleMs = 250;
    QMargins laidOutFrame_;
    bool eventFilter(QObject* watched, QEvent* e) override;

    // The view model changed: actions, check box, scroll bars, one redraw.
    void ViewChanged(ViewModel::Changes what);
    void ViewResized();
    void RequestRedraw();     // once, when the handler ends or at the next turn
    void RunPendingRedraw();  // now, when one was asked for
    bool redrawPending_ = false;
    bool viewShown_ = false;      // the load sequence has drawn the first view
    bool namesDrawn_ = false;     // the names and the scale bar as the model
    bool scaleBarDrawn_ = false;  // last asked for them
    bool gpsMarkDrawn_ = false;   // and the mark of a GPS log's point
    QPointF gpsMarkAt_;
    // The centre a run of resizes keeps, the rectangle the last one left,
    // and the view and its size when the run began.
    QPointF resizeCentre_;
    WorldRect resizedRect_;
    std::pair<WorldRect, QSize> resizeFrom_;
    QSize sizeSeen_;  // the view's size when it was last drawn for a size
    QSize ViewSize() const;
    // The view as stored, and as the start fitted it to the window.
    WorldRect storedView_;
    WorldRect startView_;

    // Runs a handler. When the outermost one ends the view is redrawn if
    // it was asked for, and an activation that arrived meanwhile (a message
    // box or a modal dialog hands it back) is handled.
    template <typename F>
    void RunHandler(F&& handler);
    void EndHandler();
    // Connects a signal to a handler, which runs through RunHandler and
    // receives as many of the signal's arguments as it takes.
    template <typename Sender, typename Signal, typename... Args>
    void connectHandler(Sender* sender, Signal signal, void (frmMain::*handler)(Args...));

    // The enabled state of every action, from the state.
    void updateActions();

    // Lifecycle (frmMain_lifecycle.cpp).
    void LoadSequence();
    void Form_Activate();
    void Form_Unload();
    void mnuExit_Click();

    // Menus, copy and dialogs (frmMain_commands.cpp).
    void mnuFile_Read_Click();
    void cmdCopy_Click();
    void mnuSavePicture_Click();
    void mnuDisp_Click();
    void cmdDatExt_Click();
    void mnuSetDisp_Click();
    void mnuMapFile_Click();
    void mnuHelpMoku_Click();
    void mnuHelpKey_Click();
    void mnuHelpVersion_Click();
    void HelpKey_Press();
    void EscKey_Press();

    // The interface language, for the next start (frmMain_language.cpp).
    void mnuLanguage_Click(QAction* chosen);

    // Scrolling and zoom (frmMain_navigation.cpp).
    void hsbPic_Change();
    void vsbPic_Change();
    void cmdMapBig_Click();
    void cmdMapSmall_Click();
    void ZoomIn(double x, double y);

    // Mountain markers (frmMain_yama.cpp).
    void chkYama_Click(int16_t Value);
    void chkYama_Toggled(bool checked);  // every change of the box, by the user or by code
    void ToggleYama(int16_t Value);
    void FollowLevelInYamaBox();  // YamaOn and chkYama from the level's flag
    void RefuseYamaWithoutData();

    // The pointer over the map: hover, the frame, picking a triangle
    // (frmMain_pointer.cpp).
    void picMap_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y);
    void picMap_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void lblMt_MouseMove();
    void PickMountain(double x, double y);
    void OpenDetailWindow();

    // The summits' names and the scale bar (frmMain_names.cpp).
    void mnuSanmei_Click();
    void mnuScaleBar_Click();
    void RedrawIfAnnotationsChanged(ViewModel::Changes what);

    // Finding a mountain by name (frmMain_find.cpp).
    void mnuFind_Click();
    void FoundMountain_Choose(int mtIndex);
    void FoundMountain_Detail(int mtIndex);
    void DatabaseChanged();

    // The mountain list (frmMain_list.cpp).
    void mnuList_Toggled(bool on);
    void mnuListCsv_Click();
    void mnuListGpx_Click();
    void ApplyListSettings();   // the stored sort, and the list shown when it was
    void RecordListSettings();  // into the state, before the settings are saved
    void RefillList();
    void HoverList(int plot);  // lights the row of PlotList[plot]; -1 none
    // The save-file dialog of an export, opening in the folder last written to.
    QString AskExportPath(const QString& description, const QString& pattern, const QString& initialName,
                          const QString& title, const QString& lastFolder);
    // A failed write's message, or the folder remembered and the note shown.
    void ShowExportResult(const SaveResult& result, const QString& path, QString& lastFolder, const QString& note);

    // The climb log (frmMain_climbs.cpp).
    void mnuClimbs_Click();
    void frmClimbs_Centre(int mtIndex);
    void mnuGpx_Click();
    void ClimbLogChanged();
    void ClimbLogChangedElsewhere();
    void OpenClimbLogAtStart();

    // GPS logs (frmMain_gps.cpp).
    void mnuGpsOpen_Click();
    void mnuGpsLogs_Click();
    void GpsLogsChanged();
    void frmGpsLogs_ShowOnMap(int log);
    void frmGpsLogs_ProfilePointed(int log, int point);
    void RestoreGpsLogsAtStart();

    // The full redraw now: a drawn frame is erased first (a sheet that
    // fails leaves the old picture) and is gone after it.
    void DispMapView();
    // The detail window (frmMain_detail.cpp).
    void MakeDetailWindow();  // once, with its climb log connected
    void RecordDetailGeometry();
    void CloseDetailWindow();

    State& s_;
    Platform& platform_;
    std::unique_ptr<ZoomFrame> frame_;
    int16_t YamaOn = -1;  // -1 true, 0 false
    int listGrown_ = 0;   // how much wider the window became for the list
    // While the window manager grows the window for the list, until the
    // window has held still for kListSettleMs: the list's width to reach (0:
    // nothing pending) and the window's width before the list.
    int listPendingWidth_ = 0;
    int widthBeforeList_ = 0;
    QTimer listSettle_;
    static constexpr int kListSettleMs = 3000;
    void ListWindowResized();
    void GiveGrowthToList();
    int16_t ListWidthToStore() const;
    bool listChanging_ = false;  // the list is being shown or hidden by mnuList
    QPointer<frmMtDat> mtDat_;
    QPointer<frmFileSet> fileSet_;
    QPointer<frmClimbs> climbs_;
    QPointer<frmGpsLogs> gpsLogs_;
    ClimbLogWatch* climbWatch_ = nullptr;

    // Activation events that arrive while a handler runs are handled once
    // it ends.
    int handlerDepth_ = 0;
    bool activatePending_ = false;
    bool activationEnabled_ = false;  // from the first showing on
    bool unloadDone_ = false;
};

template <typename F>
void frmMain::RunHandler(F&& handler)
{
    struct End {
        frmMain* w;
        ~End() { w->EndHandler(); }
    };
    ++handlerDepth_;
    const End end{this};
    handler();
}

template <typename Sender, typename Signal, typename... Args>
void frmMain::connectHandler(Sender* sender, Signal signal, void (frmMain::*handler)(Args...))
{
    connect(sender, signal, this, [this, handler](Args... args) { RunHandler([&] { (this->*handler)(args...); }); });
}
