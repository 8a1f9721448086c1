/*
 * Edits the paths of the data files and the start-up flag in a window that stays open beside the
 * main one. Form_Load copies the state into the boxes, and the browse buttons put a chosen path
 * into its box without storing it as a setting. cmdSet_Click checks the map directory first, then
 * copies the boxes and KidouFlag into the state, saves the settings and closes. Closing deletes
 * the object, so it has to be created with new and must not be used afterwards.
 */
#include "dialogs/frmFileSet.h"

#include "core/data_dirs.h"
#include "core/platform.h"
#include "core/settings.h"
#include "core/state.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_fonts.h"
#include "dialogs/engraved.h"
#include "dialogs/twips_layout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// For captions that no other method needs again: they get no object name, and the parent widget
// owns and deletes them.
QLabel* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTwipsGeometry(label, left, top, width, height);
    return label;
}

}  // namespace

// "/maps" becomes "/maps/", while "/maps/" comes back unchanged, so storing the same directory
// repeatedly does not pile up separators.
QString MapDirWithSeparator(const QString& text)
{
    return text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
}

frmFileSet::frmFileSet(State& s, Platform& platform, QWidget* mainWindow)
    : QDialog(mainWindow), s_(s), platform_(platform)
{
    setObjectName(QStringLiteral("frmFileSet"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("frmFileSet", "ファイル設定"));
    // A dialog owned by the main window: fixed border, no minimise or
    // maximise button, no task bar entry of its own.
    SetFixedDialogFrame(this);
    // Modeless, so the main window can change the state while this dialog is open. The boxes show
    // the values read at opening and are not refreshed.
    setModal(false);
    SetLightGreyBackground(this);
    setFont(PGothicFont(15));
    setFixedSize(TwipsSize(7512, 3684));
    BuildControls();
    Form_Load(mainWindow);
}

void frmFileSet::BuildControls()
{
    // The plain rectangle framing the database row; its label sits on the
    // top edge, so the rectangle goes beneath everything.
    auto* dataRow = new QFrame(this);
    dataRow->setFrameShape(QFrame::Box);
    dataRow->setFrameShadow(QFrame::Plain);
    SetTwipsGeometry(dataRow, 144, 504, 5988, 732);

    chkKidou =
        PlaceNamed(new QCheckBox(QCoreApplication::translate("frmFileSet", "起動と同時にデータを読み込む"), this),
                   QStringLiteral("chkKidou"), 144, 216, 3252, 228);
    auto* datLabel = MakeLabel(this, QCoreApplication::translate("frmFileSet", "山岳データファイル（フルファイル名）"),
                               360, 504, 3372, 288);
    datLabel->setAutoFillBackground(true);  // covers the rectangle's top edge
    // Shrinks the label from its laid-out width to its text, so the filled background hides the
    // frame's line just behind the caption.
    datLabel->adjustSize();
    txtDatFile = PlaceNamed(new QLineEdit(this), QStringLiteral("txtDatFile"), 288, 792, 5076, 348);
    cmdRefData = PlaceNamed(MakeButton(this, QCoreApplication::translate("frmFileSet", "参照")),
                            QStringLiteral("cmdRefData"), 5400, 792, 588, 372);

    MakeLabel(this, QCoreApplication::translate("frmFileSet", "地図ファイルディレクトリ"), 288, 1368, 2268, 216);
    txtMapDir = PlaceNamed(new QLineEdit(this), QStringLiteral("txtMapDir"), 288, 1584, 5076, 348);
    cmdRefMapDir = PlaceNamed(MakeButton(this, QCoreApplication::translate("frmFileSet", "参照")),
                              QStringLiteral("cmdRefMapDir"), 5400, 1584, 588, 372);

    MakeLabel(this, QCoreApplication::translate("frmFileSet", "街_所在地ファイル"), 288, 2088, 1836, 216);
    txtTownFile = PlaceNamed(new QLineEdit(this), QStringLiteral("txtTownFile"), 288, 2376, 5076, 348);
    cmdRefTown = PlaceNamed(MakeButton(this, QCoreApplication::translate("frmFileSet", "参照")),
                            QStringLiteral("cmdRefTown"), 5400, 2376, 588, 372);

    cmdSet = PlaceNamed(MakeButton(this, QCoreApplication::translate("frmFileSet", "設定")), QStringLiteral("cmdSet"),
                        6408, 108, 1020, 396);
    cmdCancel = PlaceNamed(MakeButton(this, QCoreApplication::translate("frmFileSet", "キャンセル")),
                           QStringLiteral("cmdCancel"), 6408, 588, 1020, 396);
    cmdHelp = PlaceNamed(MakeButton(this, QCoreApplication::translate("frmFileSet", "ヘルプ")),
                         QStringLiteral("cmdHelp"), 6408, 1368, 1020, 396);

    dataRow->lower();

    connect(chkKidou, &QCheckBox::toggled, this, [this] { chkKidou_Click(); });
    connect(cmdRefData, &QPushButton::clicked, this, [this] { cmdRefData_Click(); });
    connect(cmdRefMapDir, &QPushButton::clicked, this, [this] { cmdRefMapDir_Click(); });
    connect(cmdRefTown, &QPushButton::clicked, this, [this] { cmdRefTown_Click(); });
    connect(cmdSet, &QPushButton::clicked, this, [this] { cmdSet_Click(); });
    // close() rather than a plain hide, because WA_DeleteOnClose takes effect on closing.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

void frmFileSet::Form_Load(QWidget* mainWindow)
{
    // Without a main window the dialog stays wherever the window system puts it.
    if (mainWindow)
        move(mainWindow->pos());
    txtDatFile->setText(s_.MtDataFile);
    txtMapDir->setText(s_.MapDir);
    txtTownFile->setText(s_.TownDataFile);
    // A value other than kTrue counts as off. The box starts unchecked, so setChecked(false) emits
    // no toggled signal and the database row would stay enabled without the direct call that
    // follows.
    chkKidou->setChecked(s_.InitReadData == kTrue);
    chkKidou_Click();  // applied even when setChecked changed nothing
}

void frmFileSet::chkKidou_Click()
{
    // KidouFlag and the enabled state are both derived from the box, so running this twice in a
    // row does no harm. Disabling the row keeps its text, and cmdSet_Click stores that path even
    // when the flag is off.
    const bool on = chkKidou->isChecked();
    KidouFlag = on ? kTrue : kFalse;
    txtDatFile->setEnabled(on);
    cmdRefData->setEnabled(on);
}

QString frmFileSet::AskCsvFile(const QString& title, const QString& current) const
{
    OpenFileRequest request;
    // The dialog is offered the folder of the file now in the box: "/data/mt.csv" gives "/data". A
    // blank box gives an empty string, as absolutePath() on an empty name would yield a folder
    // nobody chose.
    const QString lastUsed = current.trimmed().isEmpty() ? QString() : QFileInfo(current.trimmed()).absolutePath();
    request.initialDir = FileDialogFolder(s_.AppDir, s_.AppDir, lastUsed);
    request.filterDescription = QCoreApplication::translate("frmFileSet", "(CSV形式)");
    request.pattern = QStringLiteral("*.csv");
    request.initialName = QString();
    request.title = title;
    return platform_.openFile(request);
}

void frmFileSet::cmdRefData_Click()
{
    const QString chosen =
        AskCsvFile(QCoreApplication::translate("frmFileSet", "山岳データベースファイルの設定"), txtDatFile->text());
    // An empty result means no file was chosen, and the box keeps its old text.
    if (!chosen.isEmpty())
        txtDatFile->setText(chosen);
}

void frmFileSet::cmdRefTown_Click()
{
    const QString chosen =
        AskCsvFile(QCoreApplication::translate("frmFileSet", "街_所在地ファイルの設定"), txtTownFile->text());
    if (!chosen.isEmpty())
        txtTownFile->setText(chosen);
}

void frmFileSet::cmdRefMapDir_Click()
{
    // DirSetPath carries the path both ways: it goes in as the text of the box and is read back
    // after the picker returns. MapDir itself is not touched until "設定".
    s_.DirSetPath = txtMapDir->text();
    platform_.pickDirectory(s_.DirSetPath, QCoreApplication::translate("frmFileSet", "地図ファイルディレクトリの設定"));
    txtMapDir->setText(s_.DirSetPath);
}

void frmFileSet::cmdSet_Click()
{
    const QString mapDir = MapDirWithSeparator(txtMapDir->text());
    // The sheets are looked for in this directory the next time the map is
    // drawn; a directory that is not there would only fail later, so it is
    // refused now and the user can correct it.
    if (!QFileInfo(mapDir).isDir()) {
        platform_.messageBox(
            QCoreApplication::translate("frmFileSet", "無効な地図ファイルディレクトリが指定されています"),
            MsgIcon::Stop);
        return;
    }
    s_.MapDir = mapDir;
    s_.InitReadData = KidouFlag;
    s_.MtDataFile = txtDatFile->text();
    s_.TownDataFile = txtTownFile->text();
    // Has to follow the assignments, since the settings are saved from s_. The outcome is passed
    // on for display and the dialog closes whatever it was.
    platform_.show(SaveFileSettings(s_));
    close();
}

void frmFileSet::cmdHelp_Click()
{
    platform_.help(QStringLiteral("frmFileSet"), s_.HelpFile, HelpCommand::Context, 14);
}

void frmFileSet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        cmdHelp_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
