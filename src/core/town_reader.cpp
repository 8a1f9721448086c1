#include "core/town_reader.h"

#include "core/data_file.h"
#include "core/item_scanner.h"
#include "core/platform.h"
#include "core/state.h"
#include "core/text_decoding.h"
#include "core/units.h"

namespace {

QString TooManyText()
{
    return QStringLiteral("街データ件数は500件までです\r\nプログラムを終了します");
}

// Reads the next 4 items into a town; false when the record is cut short or
// a number does not fit.
bool ReadTown(ItemScanner& scanner, TownRecord& town)
{
    QStringView name, lat, lon, level;
    if (!scanner.nextItem(name) || !scanner.nextItem(lat) || !scanner.nextItem(lon) || !scanner.nextItem(level))
        return false;
    float latValue = 0, lonValue = 0;
    int16_t levelValue = 0;
    if (!SingleItemValue(lat, latValue) || !SingleItemValue(lon, lonValue) || !Int16ItemValue(level, levelValue))
        return false;
    bool latFits = false;
    const int32_t latSeconds = Dms2Sec(lat, &latFits);
    int32_t x = 0;
    if (!latFits || !LongitudeUnits(lon, x))
        return false;
    town.Name = name.toString();
    town.Lat = latSeconds;
    town.Lon = x;
    town.Level = levelValue;
    return true;
}

}  // namespace

void ReadTownData(State& s, Platform& platform)
{
    QByteArray bytes;
    switch (ReadDataFile(s.TownDataFile, bytes)) {
    case DataFileStatus::Missing:
        platform.messageBox(QStringLiteral("街データファイル(Town.csv)がありません。"), MsgIcon::None);
        return;
    case DataFileStatus::NotRegular:
        platform.messageBox(QStringLiteral("街データファイル(Town.csv)がありません。") + NotRegularLine(s.TownDataFile),
                            MsgIcon::None);
        return;
    case DataFileStatus::TooLarge:
        platform.messageBox(TooLargeText(QStringLiteral("街データファイル"), s.TownDataFile), MsgIcon::Exclamation);
        return;
    case DataFileStatus::Failed:
        platform.messageBox(ReadErrorText(), MsgIcon::Exclamation);
        return;
    case DataFileStatus::Read:
        break;
    }
    ReadTownDataFromBytes(s, platform, bytes);
}

void ReadTownDataFromBytes(State& s, Platform& platform, QByteArrayView bytes)
{
    const QString text = DecodeDataFile(bytes);
    ItemScanner scanner(text);
    int i = 0;
    while (!scanner.atEndOfData()) {
        if (!ReadTown(scanner, s.TownData[size_t(i)])) {
            platform.messageBox(ReadErrorText(), MsgIcon::Exclamation);
            return;
        }
        ++i;
        if (i > kMaxTowns) {
            platform.fatalEnd(TooManyText(), MsgIcon::Exclamation);
            return;  // the program has ended
        }
    }
    s.TownCount = int16_t(i);
}
