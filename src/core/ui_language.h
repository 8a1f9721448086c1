#pragma once
// The language of the interface: Japanese (the source texts) or English
// (the translation). Chosen once at start-up, from the setting 言語 or, when
// that is 自動, from the desktop's first UI language.
#include <QString>
#include <QStringList>
#include <cstdint>

enum class UiLanguage : uint8_t { Japanese, English };

// The setting as stored: "auto", "ja" or "en"; anything else is "auto".
enum class LanguageChoice : uint8_t { Auto, Japanese, English };
LanguageChoice LanguageChoiceFromText(const QString& text);
QString LanguageChoiceText(LanguageChoice choice);

// English when chosen, or when automatic and the first of the desktop's UI
// languages (as QLocale::uiLanguages() lists them) is English; otherwise
// Japanese.
UiLanguage ResolveUiLanguage(LanguageChoice choice, const QStringList& uiLanguages);

// The language the running program speaks, set once by main.
UiLanguage CurrentUiLanguage();
void SetCurrentUiLanguage(UiLanguage language);
