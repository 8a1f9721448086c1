/*
 * Offers the three ways of drawing mountain markers and holds the choice in the widgets until "設定"
 * is pressed. The constructor builds and connects the controls before it loads the state, so
 * checking the stored option runs the same handler as a click by the user and brings the
 * magnification boxes in line. Two of the handlers grey the boxes out and the third enables and
 * refills them. cmdSet_Click then reads the radio buttons and boxes back into the view model,
 * while cancelling just rejects the dialog.
 */
#include "dialogs/frmDispSet.h"

#include "core/platform.h"
#include "core/state.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_fonts.h"
#include "dialogs/engraved.h"
#include "dialogs/twips_layout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

frmDispSet::frmDispSet(State& s, Platform& platform, QWidget* parent) : QDialog(parent), s_(s), platform_(platform)
{
    setObjectName(QStringLiteral("frmDispSet"));
    setWindowTitle(QCoreApplication::translate("frmDispSet", "表示設定"));
    SetFixedDialogFrame(this);
    SetLightGreyBackground(this);
    setFont(PGothicFont(15));
    SetFormTwips(this, 1116, 1608, 5808, 1560);
    BuildControls();
    Form_Load();
}

void frmDispSet::BuildControls()
{
    auto* SSFrame1 = new EngravedRect(this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    SSFrame1->setTwipsGeometry(216, 72, 4404, 1164);

    optDispAll =
        PlaceNamed(new QRadioButton(QCoreApplication::translate("frmDispSet", "全ての縮尺で山を表示"), SSFrame1),
                   QStringLiteral("optDispAll"), 144, 216, 2244, 300);
    optDispPart = PlaceNamed(new QRadioButton(QCoreApplication::translate("frmDispSet", "縮尺率により表示"), SSFrame1),
                             QStringLiteral("optDispPart"), 144, 504, 2028, 300);
    optDispNone = PlaceNamed(new QRadioButton(QCoreApplication::translate("frmDispSet", "山を表示しない"), SSFrame1),
                             QStringLiteral("optDispNone"), 144, 792, 2028, 300);
    // The group makes the options exclusive, so cmdSet_Click finds at most one of them checked.
    auto* group = new QButtonGroup(this);
    group->addButton(optDispAll);
    group->addButton(optDispPart);
    group->addButton(optDispNone);

    const QString captions[3] = {QCoreApplication::translate("frmDispSet", "1倍"),
                                 QCoreApplication::translate("frmDispSet", "4倍"),
                                 QCoreApplication::translate("frmDispSet", "16倍")};
    // Twips within SSFrame1. Boxes 588 wide at steps of 720 leave 132 between neighbours, and the
    // last ends at 3600 + 588 = 4188 in a frame 4404 wide.
    const int lefts[3] = {2160, 2880, 3600};
    for (int i = 0; i < 3; ++i) {
        chkBairitu[i] = PlaceNamed(new QCheckBox(captions[i], SSFrame1), QStringLiteral("chkBairitu%1").arg(i),
                                   lefts[i], 576, 588, 228);
        // The style's check mark is wider than the classic one; widen the box
        // into the free space on its right rather than cut "16倍" short.
        chkBairitu[i]->resize(qMax(chkBairitu[i]->width(), chkBairitu[i]->sizeHint().width()), chkBairitu[i]->height());
    }

    cmdSet = PlaceNamed(MakeButton(this, QCoreApplication::translate("frmDispSet", "設定")), QStringLiteral("cmdSet"),
                        4824, 72, 876, 444);
    cmdCancel = PlaceNamed(MakeButton(this, QCoreApplication::translate("frmDispSet", "キャンセル")),
                           QStringLiteral("cmdCancel"), 4824, 576, 876, 444);
    cmdHelp = PlaceNamed(MakeButton(this, QCoreApplication::translate("frmDispSet", "ヘルプ")),
                         QStringLiteral("cmdHelp"), 4824, 1080, 876, 444);

    // A change of option toggles two buttons, the one switched off and the one switched on; the
    // test on selected lets just the second run its handler. With clicked instead of toggled, the
    // setChecked calls in Form_Load would not reach the handlers.
    auto onSelected = [this](QRadioButton* option, void (frmDispSet::*handler)()) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool selected) {
            if (selected)
                (this->*handler)();
        });
    };
    onSelected(optDispAll, &frmDispSet::optDispAll_Click);
    onSelected(optDispPart, &frmDispSet::optDispPart_Click);
    onSelected(optDispNone, &frmDispSet::optDispNone_Click);
    connect(cmdSet, &QPushButton::clicked, this, [this] { cmdSet_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

void frmDispSet::Form_Load()
{
    // Any other value of Disp selects nothing: the boxes stay enabled and
    // unchecked, and "設定" leaves Disp as it is.
    switch (s_.View.Disp()) {
    case MountainDisplay::Never: optDispNone->setChecked(true); break;
    case MountainDisplay::ByMagnification: optDispPart->setChecked(true); break;
    case MountainDisplay::Always: optDispAll->setChecked(true); break;
    default: break;
    }
}

void frmDispSet::optDispAll_Click()
{
    for (QCheckBox* box : chkBairitu)
        box->setEnabled(false);
}

void frmDispSet::optDispNone_Click()
{
    for (QCheckBox* box : chkBairitu)
        box->setEnabled(false);
}

// Shows the stored flags again: ticks made before switching away are dropped.
void frmDispSet::optDispPart_Click()
{
    // Index 0, 1 and 2 mean 1, 4 and 16 times in the captions, in the stored flags and in
    // cmdSet_Click, so the order must stay the same in all three.
    for (int i = 0; i < 3; ++i) {
        chkBairitu[i]->setEnabled(true);
        chkBairitu[i]->setChecked(s_.View.Shukushaku()[size_t(i)]);
    }
}

void frmDispSet::cmdSet_Click()
{
    ViewModel& v = s_.View;
    // Lives until the function returns, so its scope covers the setters below and accept() as
    // well.
    const ViewModel::Update update(v);
    if (optDispAll->isChecked()) {
        v.setDisp(MountainDisplay::Always);
    } else if (optDispPart->isChecked()) {
        v.setDisp(MountainDisplay::ByMagnification);
        // The flags are written in this branch alone. Choosing one of the other options keeps the
        // stored magnifications, and optDispPart_Click shows them again later.
        v.setShukushaku({chkBairitu[0]->isChecked(), chkBairitu[1]->isChecked(), chkBairitu[2]->isChecked()});
    } else if (optDispNone->isChecked()) {
        v.setDisp(MountainDisplay::Never);
    }
    accept();
}

void frmDispSet::cmdHelp_Click()
{
    platform_.help(QStringLiteral("frmDispSet"), s_.HelpFile, HelpCommand::Context, 16);
}

void frmDispSet::keyPressEvent(QKeyEvent* event)
{
    // Plain F1 is consumed here. Other keys, and F1 with a modifier, go on to QDialog, which
    // handles Escape and Enter.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        cmdHelp_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
