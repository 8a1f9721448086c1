// The main window's menu bar: captions with their access keys.
#include "app/frmMain.h"

#include <QMenu>
#include <QMenuBar>

void frmMain::BuildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);

    mnuFile = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    mnuFile_Read = mnuFile->addAction(QStringLiteral("ﾃﾞｰﾀ読み込み(&D)..."));
    mnuGpx = mnuFile->addAction(QStringLiteral("GPXで書き出し(&G)..."));
    mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("終了(&X)"));

    mnuDisp = bar->addMenu(QStringLiteral("表示(&V)"));
    mnuBig = mnuDisp->addAction(QStringLiteral("地図拡大(&B)"));
    mnuSmall = mnuDisp->addAction(QStringLiteral("地図縮小(&S)"));
    mnuDisp->addSeparator();
    mnuDispExtract = mnuDisp->addAction(QStringLiteral("抽出(&E)"));
    mnuClimbs = mnuDisp->addAction(QStringLiteral("登頂記録(&K)..."));

    mnuOption = bar->addMenu(QStringLiteral("設定(&O)"));
    mnuMapFile = mnuOption->addAction(QStringLiteral("ﾌｧｲﾙ(&M)..."));
    mnuSetDisp = mnuOption->addAction(QStringLiteral("表示(&D)..."));

    mnuHelp = bar->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    mnuHelpMoku = mnuHelp->addAction(QStringLiteral("目次(&C)"));
    mnuHelpKey = mnuHelp->addAction(QStringLiteral("キーワードによる検索(&S)"));
    mnuHelp->addSeparator();
    mnuHelpVersion = mnuHelp->addAction(QStringLiteral("バージョン情報(&A)"));

    connect(mnuFile_Read, &QAction::triggered, this, &frmMain::mnuFile_Read_Click);
    connect(mnuGpx, &QAction::triggered, this, &frmMain::mnuGpx_Click);
    connect(mnuClimbs, &QAction::triggered, this, &frmMain::mnuClimbs_Click);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(mnuDisp, &QMenu::aboutToShow, this, &frmMain::mnuDisp_Click);
    connect(mnuBig, &QAction::triggered, this, &frmMain::cmdMapBig_Click);
    connect(mnuSmall, &QAction::triggered, this, &frmMain::cmdMapSmall_Click);
    connect(mnuDispExtract, &QAction::triggered, this, &frmMain::cmdDatExt_Click);
    connect(mnuMapFile, &QAction::triggered, this, &frmMain::mnuMapFile_Click);
    connect(mnuSetDisp, &QAction::triggered, this, &frmMain::mnuSetDisp_Click);
    connect(mnuHelpMoku, &QAction::triggered, this, &frmMain::mnuHelpMoku_Click);
    connect(mnuHelpKey, &QAction::triggered, this, &frmMain::mnuHelpKey_Click);
    connect(mnuHelpVersion, &QAction::triggered, this, &frmMain::mnuHelpVersion_Click);
}
