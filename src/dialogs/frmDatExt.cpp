/*
 * Edits the extraction criteria held in s_, runs the extraction and shows the counts. The
 * constructor's order matters: BuildControls makes the controls and connects their signals,
 * AddClimbCriterion adds the climb log row, and Form_Load then fills everything from s_, which
 * already sets off handlers. From then on the parameter handlers write to s_ at once, while the
 * switches reach it in cmdExt_Click, just before ExtractData is called.
 */
#include "dialogs/frmDatExt.h"

#include "core/extraction.h"
#include "core/platform.h"
#include "core/state.h"
#include "core/typed_input.h"
#include "core/units.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_fonts.h"
#include "dialogs/engraved.h"
#include "dialogs/twips_layout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

// The position in this list is the index into chkSan and s_.SanFlag, so the order must not change.
// The texts are only marked for translation here and are translated when the boxes are made.
const char* const kSanCaptions[6] = {
    QT_TRANSLATE_NOOP("frmDatExt", "一等三角本点"), QT_TRANSLATE_NOOP("frmDatExt", "一等三角補点"),
    QT_TRANSLATE_NOOP("frmDatExt", "二等三角点"),   QT_TRANSLATE_NOOP("frmDatExt", "三等三角点"),
    QT_TRANSLATE_NOOP("frmDatExt", "四等三角点"),   QT_TRANSLATE_NOOP("frmDatExt", "なし")};

// The state keeps its switches as int16_t and Form_Load compares them with kTrue, so they are
// written as one of the two constants and not as a converted bool.
int16_t Flag(bool on)
{
    return on ? kTrue : kFalse;
}

// The text as ASCII without blanks, and without the thousands separators
// (a comma, half- or full-width, between two digits).
QString CompactNumberText(const QString& text)
{
    QString ascii = AsciiFromFullWidth(text);
    // Blanks go first, so that in "2, 500" the comma comes to stand between two digits and is
    // dropped as well.
    ascii.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    QString compact;
    compact.reserve(ascii.size());
    for (qsizetype i = 0; i < ascii.size(); ++i) {
        const bool comma = ascii[i] == u',' || ascii[i] == u'，';
        // Other commas stay in the text: "2,,500" and "2500," keep theirs, and
        // ElevationTextIsNumber then refuses them.
        if (comma && i > 0 && i + 1 < ascii.size() && ascii[i - 1].isDigit() && ascii[i + 1].isDigit())
            continue;
        compact += ascii[i];
    }
    return compact;
}

}  // namespace

int16_t ElevationTextValue(const QString& text, int16_t previous)
{
    const double value = NumberValue(CompactNumberText(text));
    // The range has to be checked before rounding into 16 bits. "2.5" gives 2 and "3.5" gives 4,
    // while "40000" returns the previous value.
    return FitsInt16(value) ? RoundEven16(value) : previous;
}

bool ElevationTextIsNumber(const QString& text)
{
    // Accepts "2500", "-3", "12." and "2500m"; an empty text, ".5" and "12abc" fail, because the
    // anchors make the whole text count.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]*)?(m|ｍ)?$"));
    return number.match(CompactNumberText(text)).hasMatch();
}

frmDatExt::frmDatExt(State& s, Platform& platform, QWidget* parent) : QDialog(parent), s_(s), platform_(platform)
{
    setObjectName(QStringLiteral("frmDatExt"));
    setWindowTitle(QCoreApplication::translate("frmDatExt", "データ抽出"));
    SetFixedDialogFrame(this);
    SetLightGreyBackground(this);
    setFont(PGothicFont(18, true));
    // Taller than the original 4368 twips by the climb log row.
    SetFormTwips(this, 1740, 2016, 6708, 4848);
    BuildControls();
    AddClimbCriterion();
    Form_Load();
}

void frmDatExt::AddClimbCriterion()
{
    // The row lies below pnlMotoNum, which ends at 3600 + 516 = 4116 twips. The combo box gets no
    // handler: cmdExt_Click reads its index.
    auto* lblTozan = new EngravedLabel(QCoreApplication::translate("frmDatExt", "登頂"), this);
    lblTozan->setObjectName(QStringLiteral("lblTozan"));
    lblTozan->setTwipsGeometry(420, 4296, 804, 300);
    cboTozan = PlaceNamed(new QComboBox(this), "cboTozan", 1296, 4224, 2400, 420);
    // In the order of ClimbFilter.
    cboTozan->addItems({QCoreApplication::translate("frmDatExt", "すべて"),
                        QCoreApplication::translate("frmDatExt", "未登頂のみ"),
                        QCoreApplication::translate("frmDatExt", "登頂済みのみ")});
}

void frmDatExt::BuildControls()
{
    // Sunken rectangles behind the elevation and name rows.
    auto* hyokoRow = new EngravedRect(this);
    hyokoRow->setTwipsGeometry(1296, 1656, 3828, 588);
    auto* sanmeiRow = new EngravedRect(this);
    sanmeiRow->setTwipsGeometry(1296, 2376, 3828, 588);

    chkMeizan = PlaceNamed(new QCheckBox(QCoreApplication::translate("frmDatExt", "名山"), this), "chkMeizan", 360, 216,
                           876, 372);
    auto* frameMeizan = new EngravedRect(this);
    frameMeizan->setObjectName(QStringLiteral("frameMeizan"));
    frameMeizan->setTwipsGeometry(1296, 72, 3828, 516);
    meizanGroup = new QButtonGroup(this);
    const char* const meizanCaptions[3] = {QT_TRANSLATE_NOOP("frmDatExt", "100名山"),
                                           QT_TRANSLATE_NOOP("frmDatExt", "200名山"),
                                           QT_TRANSLATE_NOOP("frmDatExt", "300名山")};
    const int meizanLeft[3] = {144, 1368, 2520};
    for (int i = 0; i < 3; ++i) {
        optMeizan[i] =
            PlaceNamed(new QRadioButton(QCoreApplication::translate("frmDatExt", meizanCaptions[i]), frameMeizan),
                       QStringLiteral("optMeizan%1").arg(i), meizanLeft[i], 216, 1092, 228);
        meizanGroup->addButton(optMeizan[i], i);
    }

    chkSankaku = PlaceNamed(new QCheckBox(QCoreApplication::translate("frmDatExt", "三角点"), this), "chkSankaku", 360,
                            792, 948, 372);
    auto* SSFrame1 = new EngravedRect(this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    SSFrame1->setTwipsGeometry(1296, 576, 3828, 1020);
    for (int i = 0; i < 6; ++i) {
        // Two columns of three, relative to SSFrame1: box 3 gets left 2016 and top 144 + 1 * 288 =
        // 432.
        const int left = (i % 2 == 0) ? 144 : 2016;
        const int top = 144 + (i / 2) * 288;
        chkSan[i] = PlaceNamed(new QCheckBox(QCoreApplication::translate("frmDatExt", kSanCaptions[i]), SSFrame1),
                               QStringLiteral("chkSan%1").arg(i), left, top, 1596, 228);
    }

    chkHyoko = PlaceNamed(new QCheckBox(QCoreApplication::translate("frmDatExt", "標高"), this), "chkHyoko", 360, 1800,
                          804, 372);
    txtHyokoL = PlaceNamed(new QLineEdit(QStringLiteral("0"), this), "txtHyokoL", 1428, 1800, 1032, 360);
    txtHyokoL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* unitFrom = new EngravedLabel(QCoreApplication::translate("frmDatExt", "ｍ ～"), this);
    unitFrom->setTwipsGeometry(2520, 1872, 732, 300);
    txtHyokoH = PlaceNamed(new QLineEdit(QStringLiteral("0"), this), "txtHyokoH", 3312, 1800, 1020, 360);
    txtHyokoH->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* unitTo = new EngravedLabel(QCoreApplication::translate("frmDatExt", "ｍ"), this);
    unitTo->setTwipsGeometry(4464, 1872, 396, 240);

    // Hidden while both bounds read as they are written.
    lblHyokoHint = PlaceNamed(new QLabel(this), "lblHyokoHint", 1428, 2172, 3900, 264);
    // The hint fills the gap between two rows: the bounds end at 1800 + 360 = 2160 twips, the hint
    // runs from 2172 to 2436, and the name field starts at 2448.
    lblHyokoHint->setFont(PGothicFont(12));
    QPalette redText = lblHyokoHint->palette();
    redText.setColor(QPalette::WindowText, Qt::red);
    lblHyokoHint->setPalette(redText);
    lblHyokoHint->hide();

    chkSanmei = PlaceNamed(new QCheckBox(QCoreApplication::translate("frmDatExt", "山名"), this), "chkSanmei", 360,
                           2448, 876, 372);
    txtSanmei = PlaceNamed(new QLineEdit(QStringLiteral("*"), this), "txtSanmei", 1428, 2448, 1728, 396);
    txtSanmei->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette greyText = txtSanmei->palette();
    greyText.setColor(QPalette::Text, kShadowGrey);
    txtSanmei->setPalette(greyText);

    pnlExtNum = PlaceNamed(new TextPanel(this), "pnlExtNum", 1296, 3096, 3828, 516);
    pnlMotoNum = PlaceNamed(new TextPanel(this), "pnlMotoNum", 1296, 3600, 3828, 516);

    cmdExt =
        PlaceNamed(MakeButton(this, QCoreApplication::translate("frmDatExt", "抽出")), "cmdExt", 5400, 144, 1092, 444);
    cmdAllData = PlaceNamed(MakeButton(this, QCoreApplication::translate("frmDatExt", "全データ")), "cmdAllData", 5400,
                            720, 1092, 444);
    cmdExit = PlaceNamed(MakeButton(this, QCoreApplication::translate("frmDatExt", "終了")), "cmdExit", 5400, 1368,
                         1092, 444);
    cmdHelp = PlaceNamed(MakeButton(this, QCoreApplication::translate("frmDatExt", "ヘルプ")), "cmdHelp", 5400, 2016,
                         1092, 444);

    // These rectangles are siblings of the fields they surround, not their parents, so they must
    // lie at the bottom of the stacking order or they would cover them.
    hyokoRow->lower();
    sanmeiRow->lower();

    // toggled fires on every change of state, whether made by the user or
    // from code, like the click events the handlers stand for.
    connect(chkMeizan, &QCheckBox::toggled, this, [this] { chkMeizan_Click(); });
    for (int i = 0; i < 3; ++i)
        connect(optMeizan[i], &QRadioButton::toggled, this, [this, i] { optMeizan_Click(i); });
    connect(chkSankaku, &QCheckBox::toggled, this, [this] { chkSankaku_Click(); });
    for (int i = 0; i < 6; ++i)
        connect(chkSan[i], &QCheckBox::toggled, this, [this, i] { chkSan_Click(i); });
    connect(chkHyoko, &QCheckBox::toggled, this, [this] { chkHyoko_Click(); });
    connect(txtHyokoL, &QLineEdit::textChanged, this, [this] { txtHyokoL_Change(); });
    connect(txtHyokoH, &QLineEdit::textChanged, this, [this] { txtHyokoH_Change(); });
    connect(chkSanmei, &QCheckBox::toggled, this, [this] { chkSanmei_Click(); });
    connect(txtSanmei, &QLineEdit::textChanged, this, [this] { txtSanmei_Change(); });
    connect(cmdExt, &QPushButton::clicked, this, [this] { cmdExt_Click(); });
    connect(cmdAllData, &QPushButton::clicked, this, [this] { cmdAllData_Click(); });
    // Closing takes nothing back: parameter edits are already in s_.
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

// setChecked emits toggled only when the state really changes. A box that is to stay off runs no
// handler, so the controls depending on it are enabled or disabled here by hand.
void frmDatExt::Form_Load()
{
    const bool meizanOn = s_.ExMeizan == kTrue;
    for (QRadioButton* opt : optMeizan)
        opt->setEnabled(meizanOn);
    // When this turns the box on, chkMeizan_Click runs while no radio button is marked yet, so
    // s_.MeizanLevel keeps its loaded value for the lines below.
    chkMeizan->setChecked(meizanOn);
    // A level outside 1 to 3 leaves the buttons unmarked; level 2 marks optMeizan[1].
    if (s_.MeizanLevel >= 1 && s_.MeizanLevel <= 3)
        optMeizan[s_.MeizanLevel - 1]->setChecked(true);

    const bool sankakuOn = s_.ExSankaku == kTrue;
    for (QCheckBox* box : chkSan)
        box->setEnabled(sankakuOn);
    chkSankaku->setChecked(sankakuOn);
    for (int i = 0; i < 6; ++i) {
        if (s_.SanFlag[i] == kTrue)
            chkSan[i]->setChecked(true);
    }

    // A changed text runs its handler, which stores the value read back from it. chkHyoko is still
    // off here, so no bound is marked as wrong halfway through loading.
    txtHyokoL->setText(NumberForm(s_.HyokoL));
    txtHyokoH->setText(NumberForm(s_.HyokoH));
    const bool hyokoOn = s_.ExHyoko == kTrue;
    txtHyokoL->setEnabled(hyokoOn);
    txtHyokoH->setEnabled(hyokoOn);
    chkHyoko->setChecked(hyokoOn);
    ShowHyokoHint();

    chkSanmei->setEnabled(false);
    txtSanmei->setText(s_.Sanmei);
    txtSanmei->setEnabled(false);
    chkSanmei->setChecked(false);

    cboTozan->setCurrentIndex(int(s_.ExTozan));

    ShowExtCount();
    pnlMotoNum->setText(QCoreApplication::translate("frmDatExt", "　元データ件数　%1件").arg(NumberForm(s_.MtCount)));
}

void frmDatExt::ShowExtCount()
{
    pnlExtNum->setText(QCoreApplication::translate("frmDatExt", "抽出データ件数　%1件").arg(NumberForm(s_.ExtCount)));
}

// Only the level is taken over here, from the marked button; s_.ExMeizan waits for cmdExt_Click.
// Switching off leaves the level and the mark as they are, so switching on again restores the
// choice.
void frmDatExt::chkMeizan_Click()
{
    const bool on = chkMeizan->isChecked();
    for (int i = 0; i < 3; ++i) {
        optMeizan[i]->setEnabled(on);
        if (on && optMeizan[i]->isChecked())
            s_.MeizanLevel = static_cast<int16_t>(i + 1);
    }
}

// Changing from the first to the third button fires toggled for both. The one going off is ignored
// here, and the one going on stores 3.
void frmDatExt::optMeizan_Click(int index)
{
    if (optMeizan[index]->isChecked())
        s_.MeizanLevel = static_cast<int16_t>(index + 1);
}

// Disabled boxes keep their marks, and s_.SanFlag is left alone, so the choice is back when the
// criterion is switched on again.
void frmDatExt::chkSankaku_Click()
{
    const bool on = chkSankaku->isChecked();
    for (QCheckBox* box : chkSan)
        box->setEnabled(on);
}

void frmDatExt::chkSan_Click(int index)
{
    s_.SanFlag[index] = Flag(chkSan[index]->isChecked());
}

void frmDatExt::chkHyoko_Click()
{
    const bool on = chkHyoko->isChecked();
    txtHyokoL->setEnabled(on);
    txtHyokoH->setEnabled(on);
    // With the box off, this clears the marks and the hint even if the texts are still wrong.
    ShowHyokoHint();
}

void frmDatExt::txtHyokoL_Change()
{
    // Runs as the user types: entering 2500 stores 2, 25, 250 and 2500 in turn, and an emptied
    // field stores 0. The value has to be stored before the hint is updated, because ShowHyokoHint
    // compares the bounds in s_.
    s_.HyokoL = ElevationTextValue(txtHyokoL->text(), s_.HyokoL);
    ShowHyokoHint();
}

void frmDatExt::txtHyokoH_Change()
{
    s_.HyokoH = ElevationTextValue(txtHyokoH->text(), s_.HyokoH);
    ShowHyokoHint();
}

void frmDatExt::ShowHyokoHint()
{
    if (!lblHyokoHint)
        return;  // the fields are being made
    const bool on = chkHyoko->isChecked();
    const bool lowBad = on && !ElevationTextIsNumber(txtHyokoL->text());
    const bool highBad = on && !ElevationTextIsNumber(txtHyokoH->text());
    // The order is judged only when both texts are numbers, since otherwise a stored bound may
    // come from just the start of its text. Equal bounds are allowed, so 500 to 500 shows no hint.
    const bool crossed = on && !lowBad && !highBad && s_.HyokoL > s_.HyokoH;
    auto frame = [](QLineEdit* field, bool bad) {
        // Only a field once marked carries a style sheet at all.
        if (bad)
            field->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid red; }"));
        else if (!field->styleSheet().isEmpty())
            field->setStyleSheet(QString());
    };
    frame(txtHyokoL, lowBad || crossed);
    frame(txtHyokoH, highBad || crossed);
    if (lowBad || highBad)
        lblHyokoHint->setText(QCoreApplication::translate("frmDatExt", "標高には数値を入力して下さい"));
    else if (crossed)
        lblHyokoHint->setText(QCoreApplication::translate("frmDatExt", "標高の下限が上限より大きくなっています"));
    lblHyokoHint->setVisible(lowBad || highBad || crossed);
}

void frmDatExt::chkSanmei_Click()
{
    txtSanmei->setEnabled(chkSanmei->isChecked());
}

void frmDatExt::txtSanmei_Change()
{
    s_.Sanmei = txtSanmei->text();
}

void frmDatExt::cmdExt_Click()
{
    // ExtractData gets nothing but s_, so the switches must be stored before it is called, and the
    // count is shown only after it.
    s_.ExMeizan = Flag(chkMeizan->isChecked());
    s_.ExSankaku = Flag(chkSankaku->isChecked());
    s_.ExHyoko = Flag(chkHyoko->isChecked());
    s_.ExSanmei = Flag(chkSanmei->isChecked());
    s_.ExTozan = ClimbFilter(cboTozan->currentIndex());
    ExtractData(s_);
    ShowExtCount();
}

void frmDatExt::cmdAllData_Click()
{
    ExtractAll(s_);
    ShowExtCount();
    // Unchecking a box runs its handler, which disables the dependent controls and, for the
    // elevation, removes the hint. MeizanLevel, SanFlag and the bounds are not reset by these
    // handlers and remain for the next extraction.
    chkHyoko->setChecked(false);
    chkMeizan->setChecked(false);
    chkSankaku->setChecked(false);
    chkSanmei->setChecked(false);
    cboTozan->setCurrentIndex(int(ClimbFilter::All));
}

void frmDatExt::cmdHelp_Click()
{
    platform_.help(QStringLiteral("frmDatExt"), s_.HelpFile, HelpCommand::Context, 10);
}

void frmDatExt::keyPressEvent(QKeyEvent* event)
{
    // F1 with a modifier, like the other keys, goes on to QDialog, which closes the dialog on
    // Escape.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        cmdHelp_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
