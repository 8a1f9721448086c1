#include "core/settings_keys.h"

#include "core/state.h"

QString SettingKey::key() const
{
    return QLatin1String(section) + QLatin1Char('/') + QLatin1String(name);
}

// In the order the reader reads them.
const std::array<SettingKey, size_t(Key::Count)> kSettingKeys{{
    {"Kumoro", "MapDir", SettingType::Path, 0, ""},
    {"Kumoro", "MtDataFile", SettingType::Path, 0, "Yamdat.csv"},
    {"Kumoro", "InitReadData", SettingType::Int16, kTrue, nullptr},
    {"Kumoro", "TownDataFile", SettingType::Path, 0, "Town.csv"},
    {"Window", "Kumoro_Top", SettingType::Int16, 0, nullptr},
    {"Window", "Kumoro_Left", SettingType::Int16, 0, nullptr},
    {"Window", "Kumoro_Height", SettingType::Int16, 5688, nullptr},
    {"Window", "Kumoro_Width", SettingType::Int16, 6696, nullptr},
    {"Window", "MtDat_Top", SettingType::Int16, 0, nullptr},
    {"Window", "MtDat_Left", SettingType::Int16, 0, nullptr},
    {"Window", "MtDat_Height", SettingType::Int16, 4668, nullptr},
    {"Window", "MtDat_Width", SettingType::Int16, 6096, nullptr},
    {"Disp", "Disp", SettingType::Int16, 1, nullptr},
    {"Disp", "Shukushaku1", SettingType::Flag, kFalse, nullptr},
    {"Disp", "Shukushaku4", SettingType::Flag, kTrue, nullptr},
    {"Disp", "Shukushaku16", SettingType::Flag, kTrue, nullptr},
    {"Disp", "Ex_Level", SettingType::Int16, 1, nullptr},
    {"Disp", "DispX0", SettingType::Int32, 9644400, nullptr},
    {"Disp", "DispY0", SettingType::Int32, 165600, nullptr},
    {"Disp", "DispX1", SettingType::Int32, 0, nullptr},
    {"Disp", "DispY1", SettingType::Int32, 0, nullptr},
    {"MainWindow", "Maximised", SettingType::Flag, kFalse, nullptr},
    {"Language", "UiLanguage", SettingType::Text, 0, ""},
}};
