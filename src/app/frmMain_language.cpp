// 設定 > 言語 / Language: the interface language the next start uses.
#include "app/frmMain.h"

#include "core/platform.h"
#include "core/settings.h"
#include "core/ui_language.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

void frmMain::BuildLanguageMenu()
{
    // Named in both languages, so that a user who cannot read the current
    // one still finds it.
    mnuLanguage = mnuOption->addMenu(QStringLiteral("言語 / Language(&L)"));
    QAction* note = mnuLanguage->addAction(tr("次回の起動から切り替わります"));
    note->setEnabled(false);
    mnuLanguage->addSeparator();
    mnuLanguageAuto = mnuLanguage->addAction(tr("自動(&A)"));
    // Each language by its own name.
    mnuLanguageJa = mnuLanguage->addAction(QStringLiteral("日本語(&J)"));
    mnuLanguageEn = mnuLanguage->addAction(QStringLiteral("English(&E)"));
    auto* group = new QActionGroup(mnuLanguage);
    for (QAction* a : {mnuLanguageAuto, mnuLanguageJa, mnuLanguageEn}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    const LanguageChoice stored = LoadLanguageChoice();
    (stored == LanguageChoice::Japanese      ? mnuLanguageJa
         : stored == LanguageChoice::English ? mnuLanguageEn
                                             : mnuLanguageAuto)
        ->setChecked(true);
    connectHandler(group, &QActionGroup::triggered, &frmMain::mnuLanguage_Click);
}

void frmMain::mnuLanguage_Click(QAction* chosen)
{
    const LanguageChoice choice = chosen == mnuLanguageJa ? LanguageChoice::Japanese
        : chosen == mnuLanguageEn                         ? LanguageChoice::English
                                                          : LanguageChoice::Auto;
    platform_.show(SaveLanguageChoice(choice));
}
