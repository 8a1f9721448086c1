#include "core/state.h"

#include "core/data_dirs.h"
#include "core/ui_language.h"
#include "core/units.h"

void SetLayoutConstants(State& s)
{
    s.UnitsPerPixelY = 0.5f * 60;
    s.UnitsPerPixelX = 0.5f * 24 * 60;
}

void InitDefaults(State& s)
{
    s.WorldX0 = 126 * 3600 * kXUnitsPerSecond;
    s.WorldX1 = 149 * 3600 * kXUnitsPerSecond;
    s.WorldY0 = 46 * 3600;
    s.WorldY1 = 26 * 3600;

    s.ExMeizan = kFalse;
    s.MeizanLevel = 1;
    s.ExSankaku = kFalse;
    s.SanFlag.fill(kFalse);
    s.ExHyoko = kFalse;
    s.HyokoL = 0;
    s.HyokoH = 4000;
    s.ExSanmei = kFalse;
    s.Sanmei = QStringLiteral("*");

    // In English the English help, when it is there.
    const QString english = CurrentUiLanguage() == UiLanguage::English
        ? FindProgramFile(s.AppDir, QStringLiteral("Kumoro_en.HLP"))
        : QString();
    const QString found = english.isEmpty() ? FindProgramFile(s.AppDir, QStringLiteral("Kumoro.HLP")) : english;
    s.HelpFile = found.isEmpty() ? QStringLiteral("Kumoro.HLP") : found;
}
