#include "dialogs/climb_controls.h"

#include "core/climb_store.h"
#include "core/state.h"
#include "dialogs/dialog_fonts.h"
#include "dialogs/twips_layout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

constexpr int kMemoLength = 200;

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

    dtpTozan = new QDateEdit(this);
    dtpTozan->setObjectName(QStringLiteral("dtpTozan"));
    dtpTozan->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtpTozan->setCalendarPopup(true);
    dtpTozan->setFont(GothicFont(17));
    SetTwipsGeometry(dtpTozan, 1296, 0, 1560, 348);

    txtMemo = new QLineEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    txtMemo->setPlaceholderText(QCoreApplication::translate("climb_controls", "メモ"));
    txtMemo->setMaxLength(kMemoLength);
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
    lblTozanError->setWordWrap(true);  // a long path takes a second line
    SetTwipsGeometry(lblTozanError, 0, 396, 5616, 480);
    lblTozanError->hide();

    // clicked, editingFinished: the user's changes only, not the filling.
    connect(chkTozan, &QCheckBox::clicked, this, &ClimbControls::chkTozan_Click);
    connect(dtpTozan, &QDateEdit::dateChanged, this, &ClimbControls::dtpTozan_Change);
    connect(txtMemo, &QLineEdit::editingFinished, this, &ClimbControls::txtMemo_Change);
    showRecord(nullptr);
}

void ClimbControls::showRecord(const MtRecord* record)
{
    hasRecord_ = record != nullptr;
    if (record)
        record_ = *record;
    lblTozanError->hide();
    if (hasRecord_ && !s_.ClimbLogBlocked.isEmpty()) {
        lblTozanError->setText(s_.ClimbLogBlocked);
        lblTozanError->show();
    }
    Fill();
}

void ClimbControls::Fill()
{
    const ClimbEntry* entry = hasRecord_ ? s_.Climbs.find(record_) : nullptr;
    const QSignalBlocker blockDate(dtpTozan);
    chkTozan->setChecked(entry != nullptr);
    dtpTozan->setDate(entry ? entry->Date : QDate::currentDate());
    txtMemo->setText(entry ? entry->Memo : QString());
    txtMemo->setModified(false);
    for (QWidget* w :
         {static_cast<QWidget*>(chkTozan), static_cast<QWidget*>(dtpTozan), static_cast<QWidget*>(txtMemo)})
        w->setEnabled(hasRecord_);
}

void ClimbControls::chkTozan_Click()
{
    if (!hasRecord_)
        return;
    if (chkTozan->isChecked())
        Save();
    else
        Report(UnmarkClimbed(s_, record_));
}

void ClimbControls::dtpTozan_Change()
{
    if (hasRecord_ && chkTozan->isChecked())
        Save();
}

void ClimbControls::txtMemo_Change()
{
    if (!hasRecord_ || !txtMemo->isModified())
        return;
    txtMemo->setModified(false);
    if (chkTozan->isChecked())
        Save();
}

void ClimbControls::Save()
{
    Report(MarkClimbed(s_, record_, dtpTozan->date(), txtMemo->text()));
}

void ClimbControls::Report(const SaveResult& result)
{
    if (result.ok) {
        lblTozanError->hide();
        chkTozan->setToolTip(QString());
        emit climbLogChanged();
        return;
    }
    // Back to what the log holds; the memo typed stays for another try.
    const QString memo = txtMemo->text();
    Fill();
    txtMemo->setText(memo);
    lblTozanError->setText(QCoreApplication::translate("climb_controls", "保存できません: ") + result.message);
    chkTozan->setToolTip(lblTozanError->text());
    lblTozanError->show();
}
