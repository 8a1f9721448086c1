#pragma once
// The interface in the chosen language: the program's own English
// translation (kumoro_en.qm, beside the program or in share/kumoro/) and
// Qt's texts (file dialogs, message-box buttons, context menus) to match.
#include "core/ui_language.h"

#include <QString>

class QCoreApplication;

// The file name of the program's compiled English translation.
QString EnglishTranslationFileName();

// Installs the translations for the language. Japanese: the program's
// source texts, and Qt's Japanese translation. English: the program's
// translation, and Qt's own English texts. False when a translation is
// missing; the texts then stay in the source language.
bool InstallUiTranslation(QCoreApplication& app, UiLanguage language, const QString& appDir);
