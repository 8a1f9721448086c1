#pragma once
// Every key of the settings file, once: its section, name, type and
// default. The reader and the writer (settings.cpp) and whatever needs a
// default take them from here. Keys of new settings go into sections of
// their own; the sections "Kumoro", "Window" and "Disp" keep their 21 keys.
#include <QString>
#include <array>
#include <cstdint>

enum class SettingType {
    Text,   // a text
    Path,   // a path; the default is a file of the sample data directory
    Int16,  // a signed 16-bit number
    Int32,  // a signed 32-bit number
    Flag,   // -1 (true) or 0 (false); any other value gives the default
};

struct SettingKey {
    const char* section;
    const char* name;
    SettingType type;
    int32_t number;       // the default of a number or a flag (-1 / 0)
    const char* text;     // the default of a path: a file name, "" the directory itself
    QString key() const;  // "section/name"
};

// Indices into kSettingKeys.
enum class Key : int {
    MapDir,
    MtDataFile,
    InitReadData,
    TownDataFile,
    Kumoro_Top,
    Kumoro_Left,
    Kumoro_Height,
    Kumoro_Width,
    MtDat_Top,
    MtDat_Left,
    MtDat_Height,
    MtDat_Width,
    Disp,
    Shukushaku1,
    Shukushaku4,
    Shukushaku16,
    Ex_Level,
    DispX0,
    DispY0,
    DispX1,  // default: a full view at magnification 1 from the near corner
    DispY1,
    Maximised,   // the main window was maximised at Exit
    UiLanguage,  // auto, ja or en: the language of the next start
    Count,
};

extern const std::array<SettingKey, size_t(Key::Count)> kSettingKeys;

inline const SettingKey& KeyOf(Key k)
{
    return kSettingKeys[size_t(k)];
}

// The default of a number or a flag key.
inline int32_t DefaultOf(Key k)
{
    return KeyOf(k).number;
}
