// Start-up, activation and shut-down of the main window.
#include "app/frmMain.h"

#include "app/data_loading.h"
#include "app/window_placement.h"
#include "core/platform.h"
#include "core/settings.h"
#include "core/settings_sanitiser.h"
#include "core/state.h"
#include "dialogs/frmClimbs.h"
#include "dialogs/frmFileSet.h"
#include "dialogs/window_geometry.h"
#include "view/map_view.h"
#include "view/set_scroll.h"
#include "view/sheet_table.h"
#include "view/zoom_frame.h"

#include <QCheckBox>
#include <QCloseEvent>

void frmMain::Form_Load()
{
    RunHandler([this] { LoadSequence(); });
}

void frmMain::LoadSequence()
{
    // 1. Layout constants.
    SetLayoutConstants(s_);

    // 2. Settings, defaults, sheet table.
    LoadSettings(s_);
    LoadListSettings(s_);
    InitDefaults(s_);
    DropUnusableDisplaySettings(s_);
    DropUnreachableWindowPlaces(s_, AvailableScreenAreas());
    if (!platform_.show(InitMapTable(s_)))
        return;

    // 3. The stored geometry (twips), maximised over it when it was at Exit.
    PlaceWindowTwips(this, s_.KumoroWindow);
    if (s_.KumoroMaximised)
        setWindowState(windowState() | Qt::WindowMaximized);

    // 4, 5. The labels hidden; the view's controls have their fixed places.
    view->lblMt->hide();
    view->lblMessage->hide();
    view->move(0, 0);

    // 6. Zoom buttons by the stored magnification.
    if (!IsKnown(s_.View.Ex_Level()))
        s_.View.setEx_Level(Magnification::X1);
    updateActions();

    // 7. The window's own variables.
    frame_->Stop();
    frame_->Forget();
    YamaOn = kTrue;

    // 8. Show; the first activation runs now, before any data is read.
    // The frame comes with the window manager; the placement above keeps
    // the stored outer size when it does.
    show();
    activationEnabled_ = true;
    activatePending_ = false;
    Form_Activate();

    // 9 - 11. The stored view fitted to the view's size, scroll bars, towns,
    // and the database when asked for.
    storedView_ = s_.View.rect();
    FitViewToSize(s_);
    startView_ = s_.View.rect();
    SetScroll(s_, *view);
    LoadTownData(s_, platform_);
    if (s_.InitReadData == kTrue)
        LoadMtData(s_, platform_);
    DatabaseChanged();
    OpenClimbLogAtStart();
    RefillList();
    ApplyListSettings();
    RestoreGpsLogsAtStart();

    // 12, 13. The first complete view.
    DispMapView();
    viewShown_ = true;
    sizeSeen_ = ViewSize();
}

void frmMain::Form_Activate()
{
    // The box follows the display settings when they no longer agree.
    const bool shown = MountainsShownAt(s_, s_.View.Ex_Level());
    if ((YamaOn == kTrue) == shown)
        return;
    const int16_t newState = shown ? kTrue : kFalse;
    DispMapView();
    YamaOn = newState;
    chkYama->setChecked(newState == kTrue);
}

void frmMain::Form_Unload()
{
    RecordListSettings();
    Report report = SaveSettings(s_);
    if (report.empty())
        report = SaveListSettings(s_);
    platform_.show(report);
    platform_.help(QStringLiteral("frmMain"), s_.HelpFile, HelpCommand::Quit, 0);
}

void frmMain::mnuExit_Click()
{
    // A maximised window keeps the geometry it returns to.
    s_.KumoroMaximised = isMaximized();
    TwipsGeometry g = isMaximized() ? RecordNormalWindowTwips(this) : RecordWindowTwips(this);
    // The stored width is the map's window, without the list's room.
    g.Width = int16_t(g.Width - PixelsToTwips16(listWidthGrown()));
    s_.KumoroWindow = g;
    if (s_.MtDatLoaded == kTrue)
        RecordDetailGeometry();
    close();
}

bool frmMain::event(QEvent* e)
{
    if (e->type() == QEvent::Resize) {
        // The list takes what it is owed before the client area is laid out
        // at the new size, so the map never sees a passing size.
        ListWindowResized();
        return QMainWindow::event(e);
    }
    if (e->type() == QEvent::WindowActivate && activationEnabled_ && !unloadDone_) {
        if (handlerDepth_ > 0)
            activatePending_ = true;
        else
            RunHandler([this] { Form_Activate(); });
    }
    return QMainWindow::event(e);
}

void frmMain::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (unloadDone_)
        return;
    unloadDone_ = true;
    // However the window closes, nothing of the program stays behind: the
    // detail window (even hidden) and a file settings dialog close with it.
    CloseDetailWindow();
    if (fileSet_)
        fileSet_->close();
    if (climbs_)
        climbs_->close();
    Form_Unload();
    emit unloaded();
}
