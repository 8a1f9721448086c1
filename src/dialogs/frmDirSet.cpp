/*
 * Lets the user pick a folder with a list of mount points and a directory list that are kept in
 * step. Form_Load opens the stored folder, or appDirPath_ when that one cannot be opened; a choice
 * in Drive1 then moves Dir1 to that mount point. Here dirSetPath_ changes only in cmdSet_Click, so
 * cancelling leaves it as it was passed in.
 */
#include "dialogs/frmDirSet.h"

#include "dialogs/dialog_fonts.h"
#include "dialogs/directory_list.h"
#include "dialogs/engraved.h"
#include "dialogs/mount_points.h"
#include "dialogs/twips_layout.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

// A full, cleaned path: no trailing "/" unless it is the root.
QString FullDirPath(const QString& path)
{
    // A relative path is taken from the current directory: with that at /opt/app, "maps/../data/"
    // becomes "/opt/app/data".
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool CanOpen(const QString& path)
{
    // A folder needs read permission to be listed and execute permission to be entered, so both
    // are required.
    const QFileInfo info(path);
    return !path.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

}  // namespace

frmDirSet::frmDirSet(const QString& dirSetPath, const QString& appDir, QWidget* parent)
    : QDialog(parent), dirSetPath_(dirSetPath), appDirPath_(FullDirPath(appDir))
{
    setObjectName(QStringLiteral("frmDirSet"));
    setWindowTitle(QCoreApplication::translate("frmDirSet", "ディレクトリセット"));
    SetFixedDialogFrame(this);
    SetLightGreyBackground(this);
    setFont(PGothicFont(17));
    SetFormTwips(this, 3348, 2004, 5448, 2292);
    BuildControls();
    Form_Load();
}

void frmDirSet::BuildControls()
{
    SetTwipsGeometry(new QLabel(QCoreApplication::translate("frmDirSet", "ﾄﾞﾗｲﾌﾞ:"), this), 72, 72, 732, 300);
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    SetTwipsGeometry(Drive1, 936, 72, 2820, 276);

    auto* dirLabel = new QLabel(QCoreApplication::translate("frmDirSet", "ﾃﾞｨﾚｸﾄﾘ:"), this);
    dirLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTwipsGeometry(dirLabel, 72, 576, 804, 300);
    Dir1 = new DirectoryList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    SetTwipsGeometry(Dir1, 936, 432, 2820, 1656);

    cmdSet = new QPushButton(QCoreApplication::translate("frmDirSet", "設定"), this);
    cmdSet->setObjectName(QStringLiteral("cmdSet"));
    SetTwipsGeometry(cmdSet, 3960, 216, 1020, 444);
    cmdCancel = new QPushButton(QCoreApplication::translate("frmDirSet", "ｷｬﾝｾﾙ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    SetTwipsGeometry(cmdCancel, 3960, 792, 1020, 444);
    // Push buttons in a QDialog are auto-default, and Enter in the directory list could otherwise
    // press one and end the dialog.
    cmdSet->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
    connect(cmdSet, &QPushButton::clicked, this, [this] { cmdSet_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmDirSet::Form_Load()
{
    mountPoints_ = MountPoints();
    Drive1->addItems(mountPoints_);

    const QString start = dirSetPath_.isEmpty() || !CanOpen(dirSetPath_) ? appDirPath_ : FullDirPath(dirSetPath_);
    Dir1->setDirectory(start);
    ShowDriveOf(start);
}

// Points the drive list at the mount point holding path without moving the
// directory list.
void frmDirSet::ShowDriveOf(const QString& path)
{
    const QSignalBlocker block(Drive1);
    // A mount point that is not in the list gives -1, which leaves the combo box without a
    // selection.
    Drive1->setCurrentIndex(Drive1->findText(MountPointOf(path, mountPoints_)));
}

void frmDirSet::Drive1_Change()
{
    const QString point = Drive1->currentText();
    if (CanOpen(point)) {
        Dir1->setDirectory(point);
    } else {
        // Both lists go back together; moving only one could show a drive that does not hold the
        // open folder.
        ShowDriveOf(appDirPath_);
        Dir1->setDirectory(appDirPath_);
    }
}

void frmDirSet::cmdSet_Click()
{
    // The highlighted entry has to be stored before accept() ends the dialog.
    dirSetPath_ = FullDirPath(Dir1->highlightedPath());
    accept();
}
