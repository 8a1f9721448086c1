#pragma once
// The per-user settings store: QSettings INI in user scope, organisation and
// application "Kumoro" (~/.config/Kumoro/Kumoro.ini), sections "Kumoro",
// "Window" and "Disp".
#include <QString>

class Platform;
struct State;

// Reads the 21 keys in order into the state. A value that is absent, empty,
// not a number or too large for its variable yields the key's default.
void LoadSettings(State& s);

// Writes the persisted variables (MtDat_ keys only when MtDatLoaded), then
// sends the help viewer its closing request. A store that cannot be written
// is reported once with a warning naming the file.
void SaveSettings(State& s, Platform& platform);

// The file settings dialog's confirm: "MapDir", "InitReadData",
// "MtDataFile", "TownDataFile" in section "Kumoro".
void SaveFileSettings(State& s, Platform& platform);

// Path of the settings file (for messages and tests).
QString SettingsFilePath();
