// The main window's commands: one action each, the menu bar with its
// captions and access keys, the tool buttons that show the same actions,
// and the window's own keys.
#include "app/frmMain.h"

#include "core/state.h"
#include "dialogs/mountain_search_box.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace {

// The tool button is another face of the action: a click triggers it and
// the button is enabled exactly when the action is. The button keeps its
// own picture and caption, so the menu shows no picture.
void showAction(QToolButton* button, QAction* action)
{
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
}

}  // namespace

void frmMain::BuildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);

    mnuFile = bar->addMenu(QCoreApplication::translate("frmMain", "ﾌｧｲﾙ(&F)"));
    mnuFile_Read = mnuFile->addAction(QCoreApplication::translate("frmMain", "ﾃﾞｰﾀ読み込み(&D)..."));
    mnuGpx = mnuFile->addAction(QCoreApplication::translate("frmMain", "GPXで書き出し(&G)..."));
    mnuSavePicture = mnuFile->addAction(QCoreApplication::translate("frmMain", "地図を画像で保存(&P)..."));
    mnuGpsOpen = mnuFile->addAction(QCoreApplication::translate("frmMain", "GPSログを開く(&T)..."));
    mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QCoreApplication::translate("frmMain", "終了(&X)"));

    mnuDisp = bar->addMenu(QCoreApplication::translate("frmMain", "表示(&V)"));
    mnuBig = mnuDisp->addAction(QCoreApplication::translate("frmMain", "地図拡大(&B)"));
    mnuSmall = mnuDisp->addAction(QCoreApplication::translate("frmMain", "地図縮小(&S)"));
    mnuDisp->addSeparator();
    mnuDispExtract = mnuDisp->addAction(QCoreApplication::translate("frmMain", "抽出(&E)"));
    mnuClimbs = mnuDisp->addAction(QCoreApplication::translate("frmMain", "登頂記録(&K)..."));
    mnuGpsLogs = mnuDisp->addAction(QCoreApplication::translate("frmMain", "GPSログ(&G)"));
    mnuDisp->addSeparator();
    mnuFind = mnuDisp->addAction(QCoreApplication::translate("frmMain", "山を検索(&F)"));
    mnuFind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuFind->setShortcutContext(Qt::WindowShortcut);
    mnuDisp->addSeparator();
    mnuSanmei = mnuDisp->addAction(tr("山名を表示(&N)"));
    mnuSanmei->setCheckable(true);
    mnuScaleBar = mnuDisp->addAction(tr("縮尺ﾊﾞｰ(&M)"));
    mnuScaleBar->setCheckable(true);
    mnuList = mnuDisp->addAction(QCoreApplication::translate("frmMain", "山リスト(&L)"));
    mnuList->setCheckable(true);
    mnuList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuList->setShortcutContext(Qt::WindowShortcut);

    mnuOption = bar->addMenu(QCoreApplication::translate("frmMain", "設定(&O)"));
    mnuMapFile = mnuOption->addAction(QCoreApplication::translate("frmMain", "ﾌｧｲﾙ(&M)..."));
    mnuSetDisp = mnuOption->addAction(QCoreApplication::translate("frmMain", "表示(&D)..."));
    BuildLanguageMenu();

    mnuHelp = bar->addMenu(QCoreApplication::translate("frmMain", "ﾍﾙﾌﾟ(&H)"));
    mnuHelpMoku = mnuHelp->addAction(QCoreApplication::translate("frmMain", "目次(&C)"));
    mnuHelpKey = mnuHelp->addAction(QCoreApplication::translate("frmMain", "キーワードによる検索(&S)"));
    mnuHelp->addSeparator();
    mnuHelpVersion = mnuHelp->addAction(QCoreApplication::translate("frmMain", "バージョン情報(&A)"));

    // Commands without a menu item: the copy button and the window's keys.
    actCopy = new QAction(QCoreApplication::translate("frmMain", "複写"), this);
    actListCsv = new QAction(QCoreApplication::translate("frmMain", "CSVで書き出し(&C)..."), this);
    actListGpx = new QAction(QCoreApplication::translate("frmMain", "GPXで書き出し(&G)..."), this);
    actHelpContext = new QAction(this);
    actHelpContext->setShortcut(QKeySequence(Qt::Key_F1));
    actLeaveFrame = new QAction(this);
    actLeaveFrame->setShortcut(QKeySequence(Qt::Key_Escape));
    for (QAction* key : {actHelpContext, actLeaveFrame}) {
        key->setShortcutContext(Qt::WindowShortcut);
        addAction(key);
    }

    showAction(cmdMapBig, mnuBig);
    showAction(cmdMapSmall, mnuSmall);
    showAction(cmdDatExt, mnuDispExtract);
    showAction(cmdCopy, actCopy);

    connectHandler(mnuFile_Read, &QAction::triggered, &frmMain::mnuFile_Read_Click);
    connectHandler(mnuGpx, &QAction::triggered, &frmMain::mnuGpx_Click);
    connectHandler(mnuSavePicture, &QAction::triggered, &frmMain::mnuSavePicture_Click);
    connectHandler(mnuGpsOpen, &QAction::triggered, &frmMain::mnuGpsOpen_Click);
    connectHandler(mnuGpsLogs, &QAction::triggered, &frmMain::mnuGpsLogs_Click);
    connectHandler(mnuExit, &QAction::triggered, &frmMain::mnuExit_Click);
    connectHandler(mnuDisp, &QMenu::aboutToShow, &frmMain::mnuDisp_Click);
    connectHandler(mnuBig, &QAction::triggered, &frmMain::cmdMapBig_Click);
    connectHandler(mnuSmall, &QAction::triggered, &frmMain::cmdMapSmall_Click);
    connectHandler(mnuDispExtract, &QAction::triggered, &frmMain::cmdDatExt_Click);
    connectHandler(mnuClimbs, &QAction::triggered, &frmMain::mnuClimbs_Click);
    connectHandler(mnuFind, &QAction::triggered, &frmMain::mnuFind_Click);
    connectHandler(mnuSanmei, &QAction::triggered, &frmMain::mnuSanmei_Click);
    connectHandler(mnuScaleBar, &QAction::triggered, &frmMain::mnuScaleBar_Click);
    connectHandler(actListCsv, &QAction::triggered, &frmMain::mnuListCsv_Click);
    connectHandler(actListGpx, &QAction::triggered, &frmMain::mnuListGpx_Click);
    connectHandler(mnuMapFile, &QAction::triggered, &frmMain::mnuMapFile_Click);
    connectHandler(mnuSetDisp, &QAction::triggered, &frmMain::mnuSetDisp_Click);
    connectHandler(mnuHelpMoku, &QAction::triggered, &frmMain::mnuHelpMoku_Click);
    connectHandler(mnuHelpKey, &QAction::triggered, &frmMain::mnuHelpKey_Click);
    connectHandler(mnuHelpVersion, &QAction::triggered, &frmMain::mnuHelpVersion_Click);
    connectHandler(actCopy, &QAction::triggered, &frmMain::cmdCopy_Click);
    connectHandler(actHelpContext, &QAction::triggered, &frmMain::HelpKey_Press);
    connectHandler(actLeaveFrame, &QAction::triggered, &frmMain::EscKey_Press);
}

void frmMain::updateActions()
{
    mnuBig->setEnabled(CanZoomIn(s_.View.Ex_Level()));
    mnuSmall->setEnabled(CanZoomOut(s_.View.Ex_Level()));
    mnuFind->setEnabled(txtFind && txtFind->isEnabled());
    const int z = ZoomIndex(s_.View.Ex_Level());
    mnuSanmei->setChecked(z >= 0 && s_.View.options().Sanmei[size_t(z)]);
    mnuScaleBar->setChecked(s_.View.options().ScaleBar);
}
