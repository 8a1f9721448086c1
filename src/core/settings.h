#pragma once
// The per-user settings store: QSettings INI in user scope, organisation and
// application "Kumoro" (~/.config/Kumoro/Kumoro.ini). Its keys are those of
// the settings key table (core/settings_keys.h).
#include "core/report.h"
#include "core/ui_language.h"

#include <QString>
#include <cstdint>

struct State;

// The far corner of a full view at magnification 1 from the near corner
// (DispX0, DispY0) of the state.
int32_t DefaultDispX1(const State& s);
int32_t DefaultDispY1(const State& s);

// Reads the keys of the settings key table (core/settings_keys.h) in order
// into the state. A value that is absent, empty,
// not a number or too large for its variable yields the key's default. A
// text whose bytes are not UTF-8 is read as CP932. Temporary files left by
// an interrupted save are removed first. s.StoredSettings records the
// file's texts.
void LoadSettings(State& s);

// Writes the persisted variables (MtDat_ keys only when MtDatLoaded) that
// differ from s.StoredSettings; the others keep what the file holds. A
// store that cannot be written is reported once with a warning naming the
// file.
[[nodiscard]] Report SaveSettings(State& s);

// The file settings dialog's confirm: "MapDir", "InitReadData",
// "MtDataFile", "TownDataFile" in section "Kumoro". A store that cannot be
// written is reported as by SaveSettings.
[[nodiscard]] Report SaveFileSettings(State& s);

// The interface language chosen in 設定 > 言語, in a section of its own:
// key "UiLanguage" of section "Language", "auto", "ja" or "en" (absent or
// anything else is "auto"). It takes effect at the next start.
LanguageChoice LoadLanguageChoice();
[[nodiscard]] Report SaveLanguageChoice(LanguageChoice choice);

// Path of the settings file (for messages and tests).
QString SettingsFilePath();
