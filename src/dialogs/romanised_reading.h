#pragma once
// Readings as the windows show them: in English with their Hepburn
// romanisation beside the kana (つるぎだけ  Tsurugidake), in Japanese as they
// are.
#include "core/romaji.h"
#include "core/ui_language.h"

#include <QString>

inline bool ShowsRomanisedReadings()
{
    return CurrentUiLanguage() == UiLanguage::English;
}

inline QString RomanisedReading(const QString& reading)
{
    if (!ShowsRomanisedReadings())
        return reading;
    const QString romaji = Hepburn(reading);
    return romaji.isEmpty() ? reading : reading + QStringLiteral("  ") + romaji;
}
