/*
 * Keeps the row's widgets and the climb log in step for one record at a time. The log reaches the
 * widgets through Fill(); the widgets reach the log through MarkClimbed() or UnmarkClimbed(),
 * whose result goes to Report() except in the destructor. A date or memo edit only sets
 * editPending_ and restarts settle_, and flushEdit() later turns it into one Save(). The record
 * must not change while an edit waits, so showRecord() flushes before it takes the new one.
 */
#include "dialogs/climb_controls.h"

#include "core/climb_log_file.h"
#include "core/climb_store.h"
#include "core/state.h"
#include "dialogs/climb_date_edit.h"
#include "dialogs/dialog_fonts.h"
#include "dialogs/twips_layout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// An edit that has not changed for this long is written.
constexpr int kSettleMs = 500;

}  // namespace

// Inside the row, positions are in twips from its top-left corner.
ClimbControls::ClimbControls(State& s, QWidget* parent) : QWidget(parent), s_(s)
{
    setObjectName(QStringLiteral("climbControls"));
    chkTozan = new QCheckBox(QCoreApplication::translate("climb_controls", "登頂済み"), this);
    chkTozan->setObjectName(QStringLiteral("chkTozan"));
    SetTwipsGeometry(chkTozan, 0, 0, 1260, 348);
    QPalette whiteText = chkTozan->palette();
    whiteText.setColor(QPalette::WindowText, Qt::white);
    chkTozan->setPalette(whiteText);

    dtpTozan = new ClimbDateEdit(this);
    dtpTozan->setObjectName(QStringLiteral("dtpTozan"));
    dtpTozan->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtpTozan->setCalendarPopup(true);
    dtpTozan->setFont(GothicFont(17));
    SetTwipsGeometry(dtpTozan, 1296, 0, 1560, 348);

    txtMemo = new QLineEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    txtMemo->setPlaceholderText(QCoreApplication::translate("climb_controls", "メモ"));
    txtMemo->setMaxLength(int(kMaxClimbMemoLength));
    txtMemo->setToolTip(QCoreApplication::translate("climb_controls", "メモ（%1字まで）").arg(kMaxClimbMemoLength));
    txtMemo->setFont(GothicFont(17));
    SetTwipsGeometry(txtMemo, 2916, 0, 2700, 348);

    lblTozanError = new QLabel(this);
    lblTozanError->setObjectName(QStringLiteral("lblTozanError"));
    lblTozanError->setFont(GothicFont(15));
    lblTozanError->setAutoFillBackground(true);
    QPalette warning = lblTozanError->palette();
    warning.setColor(QPalette::Window, QColor(0xff, 0xff, 0x00));
    warning.setColor(QPalette::WindowText, Qt::black);
    lblTozanError->setPalette(warning);
    lblTozanError->setWordWrap(true);  // a long path takes more lines: see ShowError
    SetTwipsGeometry(lblTozanError, 0, 396, 5616, 480);
    lblTozanError->hide();
    // The height that 480 twips come to, taken before a long message can stretch the label;
    // HideError() goes back to it.
    errorHeight_ = lblTozanError->height();
    // 876 is 396 + 480, the bottom edge of the message line, so a short message fits without
    // changing the row's height.
    rowHeight_ = TwipsToPixels(876);

    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &ClimbControls::flushEdit);

    // clicked, textEdited, editingFinished: the user's changes only, not the
    // filling (dateChanged is blocked while filling).
    connect(chkTozan, &QCheckBox::clicked, this, &ClimbControls::chkTozan_Click);
    connect(dtpTozan, &QDateEdit::dateChanged, this, &ClimbControls::dtpTozan_Change);
    connect(dtpTozan, &QDateEdit::editingFinished, this, &ClimbControls::flushEdit);
    connect(txtMemo, &QLineEdit::textEdited, this, &ClimbControls::EditStarted);
    connect(txtMemo, &QLineEdit::editingFinished, this, &ClimbControls::txtMemo_Change);
    // A program that ends normally keeps the last edit.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &ClimbControls::flushEdit);
    showRecord(nullptr);
}

ClimbControls::~ClimbControls()
{
    // The window is going: the edit is written without telling anyone.
    if (editPending_ && hasRecord_ && chkTozan->isChecked())
        MarkClimbed(s_, record_, dtpTozan->date(), txtMemo->text());
}

void ClimbControls::showRecord(const MtRecord* record)
{
    // Has to come first: Save() writes under record_, and the widgets still hold the old record's
    // date and memo.
    flushEdit();
    hasRecord_ = record != nullptr;
    // A copy, so later saves do not depend on the caller's record staying alive.
    if (record)
        record_ = *record;
    HideError();
    if (hasRecord_ && !s_.ClimbLogBlocked.isEmpty())
        ShowError(s_.ClimbLogBlocked);
    Fill();
}

void ClimbControls::followLog()
{
    if (!editPending_)
        Fill();
}

void ClimbControls::Fill()
{
    const ClimbEntry* entry = hasRecord_ ? s_.Climbs.find(record_) : nullptr;
    // Both setMaximumDate(), which may pull the date back, and setDate() can emit dateChanged,
    // which dtpTozan_Change() would take for the user's edit.
    const QSignalBlocker blockDate(dtpTozan);
    chkTozan->setChecked(entry != nullptr);
    // Set before the date, which a maximum left from an earlier day could cut short; today moves
    // on while the window stays open.
    dtpTozan->setMaximumDate(QDate::currentDate());
    dtpTozan->setDate(entry ? entry->Date : QDate::currentDate());
    txtMemo->setText(entry ? entry->Memo : QString());
    txtMemo->setModified(false);
    for (QWidget* w :
         {static_cast<QWidget*>(chkTozan), static_cast<QWidget*>(dtpTozan), static_cast<QWidget*>(txtMemo)})
        w->setEnabled(hasRecord_);
}

void ClimbControls::chkTozan_Click()
{
    // A tick saves the date and memo as they stand and an untick removes the entry, so a waiting
    // edit has nothing left to write.
    settle_.stop();
    editPending_ = false;
    if (!hasRecord_)
        return;
    if (chkTozan->isChecked())
        Save();
    else
        Report(UnmarkClimbed(s_, record_));
}

void ClimbControls::dtpTozan_Change()
{
    EditStarted();
}

void ClimbControls::EditStarted()
{
    // Without a tick there is no entry to change: the date and memo wait in the widgets until
    // chkTozan_Click() saves them.
    if (!hasRecord_ || !chkTozan->isChecked())
        return;
    editPending_ = true;
    // Starting again counts from the latest change: keys typed at 0, 300 and 600 ms lead to one
    // write at about 1100 ms.
    settle_.start();
}

void ClimbControls::txtMemo_Change()
{
    // editingFinished can also come without any typing, for which nothing should be written; the
    // field's modified flag tells the two apart.
    if (txtMemo->isModified())
        EditStarted();
    txtMemo->setModified(false);
    flushEdit();
}

void ClimbControls::flushEdit()
{
    settle_.stop();
    if (!editPending_)
        return;
    // Cleared before saving, so a slot of climbLogChanged() that calls flushEdit() or followLog()
    // finds no edit waiting.
    editPending_ = false;
    if (hasRecord_ && chkTozan->isChecked())
        Save();
}

void ClimbControls::Save()
{
    Report(MarkClimbed(s_, record_, dtpTozan->date(), txtMemo->text()));
}

void ClimbControls::Report(const SaveResult& result)
{
    if (result.ok) {
        HideError();
        chkTozan->setToolTip(QString());
        emit climbLogChanged();
        return;
    }
    // Back to what the log holds; the memo typed stays for another try.
    const QString memo = txtMemo->text();
    // Overwrites the memo field, which is why the typed text was read first.
    Fill();
    txtMemo->setText(memo);
    ShowError(QCoreApplication::translate("climb_controls", "保存できません: ") + result.message);
    chkTozan->setToolTip(lblTozanError->text());
}

void ClimbControls::ShowError(const QString& text)
{
    // The line grows (and the row with it) until the whole text shows.
    lblTozanError->setText(text);
    // The wrapped text's height at the label's present width, but at least errorHeight_ for a
    // short message.
    const int height = qMax(errorHeight_, lblTozanError->heightForWidth(lblTozanError->width()));
    lblTozanError->resize(lblTozanError->width(), height);
    lblTozanError->show();
    SetHeight(qMax(rowHeight_, lblTozanError->y() + height));
}

void ClimbControls::HideError()
{
    lblTozanError->hide();
    lblTozanError->resize(lblTozanError->width(), errorHeight_);
    SetHeight(rowHeight_);
}

void ClimbControls::SetHeight(int height)
{
    // Stays silent when the height is already right, so listeners hear of real changes only; they
    // are told after the resize and can read the new height().
    if (height == this->height())
        return;
    resize(width(), height);
    emit heightChanged();
}
