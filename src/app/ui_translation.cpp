#include "app/ui_translation.h"

#include "app/qt_japanese.h"
#include "core/data_dirs.h"

#include <QCoreApplication>
#include <QTranslator>

QString EnglishTranslationFileName()
{
    return QStringLiteral("kumoro_en.qm");
}

bool InstallUiTranslation(QCoreApplication& app, UiLanguage language, const QString& appDir)
{
    if (language == UiLanguage::Japanese)
        return InstallQtJapanese(app);
    const QString file = FindProgramFile(appDir, EnglishTranslationFileName());
    auto* translator = new QTranslator(&app);
    if (file.isEmpty() || !translator->load(file)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
