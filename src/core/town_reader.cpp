#include "core/town_reader.h"

#include "core/data_file.h"
#include "core/item_scanner.h"
#include "core/state.h"
#include "core/text_decoding.h"
#include "core/units.h"

#include <QCoreApplication>

namespace {

QString TooManyText()
{
    return QCoreApplication::translate("town_reader", "街データ件数は500件までです\r\nプログラムを終了します");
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

TownReadResult ReadTownData(State& s)
{
    QByteArray bytes;
    TownReadResult r;
    switch (ReadDataFile(s.TownDataFile, bytes)) {
    case DataFileStatus::Missing:
        r.status = TownReadStatus::Missing;
        r.report.add(QCoreApplication::translate("town_reader", "街データファイル(Town.csv)がありません。"),
                     MsgIcon::None);
        return r;
    case DataFileStatus::NotRegular:
        r.status = TownReadStatus::Missing;
        r.report.add(QCoreApplication::translate("town_reader", "街データファイル(Town.csv)がありません。")
                         + NotRegularLine(s.TownDataFile),
                     MsgIcon::None);
        return r;
    case DataFileStatus::TooLarge:
        r.status = TownReadStatus::Missing;
        r.report.add(TooLargeText(QCoreApplication::translate("town_reader", "街データファイル"), s.TownDataFile),
                     MsgIcon::Exclamation);
        return r;
    case DataFileStatus::Failed:
        r.status = TownReadStatus::ReadError;
        r.report.add(ReadErrorText(), MsgIcon::Exclamation);
        return r;
    case DataFileStatus::Read: break;
    }
    return ReadTownDataFromBytes(s, bytes);
}

TownReadResult ReadTownDataFromBytes(State& s, QByteArrayView bytes)
{
    const QString text = DecodeDataFile(bytes);
    ItemScanner scanner(text);
    TownReadResult r;
    int i = 0;
    while (!scanner.atEndOfData()) {
        if (!ReadTown(scanner, s.TownData[size_t(i)])) {
            r.status = TownReadStatus::ReadError;
            r.recordIndex = i + 1;
            r.report.add(ReadErrorText(), MsgIcon::Exclamation);
            return r;
        }
        ++i;
        if (i > kMaxTowns) {
            r.status = TownReadStatus::TooMany;
            r.recordIndex = i;
            r.report.end(TooManyText(), MsgIcon::Exclamation);
            return r;
        }
    }
    s.TownCount = int16_t(i);
    r.recordIndex = i;
    return r;
}
