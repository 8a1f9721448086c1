#pragma once
// The per-user settings store: QSettings INI in user scope, organisation and
// application "Kumoro" (~/.config/Kumoro/Kumoro.ini), sections "Kumoro",
// "Window" and "Disp".
#include "core/report.h"

#include <QString>
#include <cstdint>

struct State;

// Defaults of the stored window sizes (twips) and the view's near corner.
constexpr int16_t kDefaultKumoroHeight = 5688;
constexpr int16_t kDefaultKumoroWidth = 6696;
constexpr int16_t kDefaultMtDatHeight = 4668;
constexpr int16_t kDefaultMtDatWidth = 6096;
constexpr int32_t kDefaultDispX0 = 9644400;
constexpr int32_t kDefaultDispY0 = 165600;

// The far corner of a full view at magnification 1 from the near corner
// (DispX0, DispY0) of the state.
int32_t DefaultDispX1(const State& s);
int32_t DefaultDispY1(const State& s);

// Reads the 21 keys in order into the state. A value that is absent, empty,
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

// Path of the settings file (for messages and tests).
QString SettingsFilePath();
