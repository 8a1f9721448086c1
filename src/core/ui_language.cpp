#include "core/ui_language.h"

namespace {
UiLanguage g_current = UiLanguage::Japanese;
}  // namespace

LanguageChoice LanguageChoiceFromText(const QString& text)
{
    if (text == QLatin1String("ja"))
        return LanguageChoice::Japanese;
    if (text == QLatin1String("en"))
        return LanguageChoice::English;
    return LanguageChoice::Auto;
}

QString LanguageChoiceText(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::Japanese: return QStringLiteral("ja");
    case LanguageChoice::English: return QStringLiteral("en");
    case LanguageChoice::Auto: break;
    }
    return QStringLiteral("auto");
}

UiLanguage ResolveUiLanguage(LanguageChoice choice, const QStringList& uiLanguages)
{
    switch (choice) {
    case LanguageChoice::Japanese: return UiLanguage::Japanese;
    case LanguageChoice::English: return UiLanguage::English;
    case LanguageChoice::Auto: break;
    }
    const QString first = uiLanguages.value(0).toLower();
    const bool english = first == QLatin1String("en") || first.startsWith(QLatin1String("en-"))
        || first.startsWith(QLatin1String("en_"));
    return english ? UiLanguage::English : UiLanguage::Japanese;
}

UiLanguage CurrentUiLanguage()
{
    return g_current;
}

void SetCurrentUiLanguage(UiLanguage language)
{
    g_current = language;
}
