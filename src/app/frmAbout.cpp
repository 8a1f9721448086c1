#include "app/frmAbout.h"

#include "app/icons.h"
#include "dialogs/dialog_fonts.h"
#include "dialogs/twips_layout.h"
#include "kumoro/build_info.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor kGreen{0x00, 0x80, 0x00};
constexpr int kFormFontPx = 15;   // 9 pt at 120 dpi
constexpr int kLabelFontPx = 20;  // 12 pt

QLabel* Label(QWidget* form, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, form);
    label->setObjectName(QLatin1String(name));
    label->setFont(GothicFont(kLabelFontPx));
    SetTwipsGeometry(label, left, top, width, height);
    return label;
}

}  // namespace

frmAbout::frmAbout(QWidget* mainWindow) : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QCoreApplication::translate("frmAbout", "KUMORO ヴァージョン情報"));
    SetFixedDialogFrame(this);
    setModal(true);
    setFont(GothicFont(kFormFontPx));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kGreen);
    setPalette(palette);
    setAutoFillBackground(true);
    SetFormTwips(this, 0, 0, 5844, 2064);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(white);
    Picture1->setAutoFillBackground(true);
    Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setPixmap(KumoroIconPicture());
    SetTwipsGeometry(Picture1, 216, 216, 444, 444);

    lblTitle =
        Label(this, "lblTitle", QCoreApplication::translate("frmAbout", "日本の山岳地図ビューア"), 912, 228, 3180, 300);
    lblVersion = Label(this, "lblVersion", QStringLiteral("KUMORO ver " KUMORO_DISPLAY_VERSION), 924, 492, 3180, 300);
    // The credits of the sample data, each within its label's width.
    lblCredit1 =
        Label(this, "lblCredit1", QCoreApplication::translate("frmAbout", "出典：国土地理院 日本の主な山岳一覧"), 504,
              864, 4416, 300);
    lblCredit2 = Label(this, "lblCredit2", QCoreApplication::translate("frmAbout", "地図 GSHHG/ETOPO5/N.Earth"), 1716,
                       1188, 3216, 300);
    lblCredit3 = Label(this, "lblCredit3", QCoreApplication::translate("frmAbout", "町名 GeoNames (CC BY 4.0)"), 1704,
                       1440, 3216, 300);

    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    SetTwipsGeometry(cmdOk, 4872, 192, 696, 432);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    if (mainWindow)
        move(mainWindow->frameGeometry().topLeft());
}
