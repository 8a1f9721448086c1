/*
 * Loads the mountain database from comma-separated text into the State. ReadMtData gets the bytes
 * from the configured file, ReadMtDataFromBytes takes them from the caller, and both go on to
 * ReadMountains. There each record passes through ReadMountainItems, which scans and checks it,
 * and StoreItems, which copies it into a new table. The State is changed only at the end, by
 * swapping that table in and making all loaded summits the current extraction.
 */
#include "core/mountain_reader.h"

#include "core/data_file.h"
#include "core/item_scanner.h"
#include "core/state.h"
#include "core/text_decoding.h"
#include "core/units.h"

#include <QCoreApplication>
#include <array>
#include <memory>

namespace {

constexpr int kItemsPerRecord = 16;
constexpr int kProgressStep = 20;

QString MissingText()
{
    return QCoreApplication::translate("mountain_reader",
                                       "データファイルがありません。\r"
                                       "設定メニューで正しいデータファイル名を\r"
                                       "入力してください。");
}

QString TooManyText()
{
    return QCoreApplication::translate("mountain_reader", "データ件数は２０００件までです\r\nプログラムを終了します");
}

// The 16 items of one summit, with the numbers already checked against
// their types.
struct MountainItems {
    // Views into the decoded text, valid only while that string lives; StoreItems therefore copies
    // them.
    std::array<QStringView, kItemsPerRecord> text;
    float hyoko = 0;
    int16_t meizan = 0;
    int16_t sankaku = 0;
    int32_t lat = 0;
};

bool ReadMountainItems(ItemScanner& scanner, MountainItems& m)
{
    // Taking exactly 16 items keeps the scanner in step: one item too few or too many in a record
    // shifts the fields of those after it.
    for (QStringView& item : m.text)
        if (!scanner.nextItem(item))
            return false;
    // These two only prove that the items fit a single-precision number. The stored values come
    // from Dms2Sec here and from LongitudeUnits in ReadMountains.
    float lat = 0, lon = 0;
    bool latFits = false;
    if (!SingleItemValue(m.text[4], m.hyoko) || !Int16ItemValue(m.text[8], m.meizan)
        || !Int16ItemValue(m.text[9], m.sankaku) || !SingleItemValue(m.text[13], lat)
        || !SingleItemValue(m.text[14], lon))
        return false;
    m.lat = Dms2Sec(m.text[13], &latFits);
    return latFits;
}

void StoreItems(const MountainItems& m, MtRecord& r)
{
    // Fills all but Lon and Guide, which ReadMountains sets once the latitude has proved usable.
    r.Sanmei = m.text[0].toString();
    r.Yomi = m.text[1].toString();
    r.Sanmei2 = m.text[2].toString();
    r.Yomi2 = m.text[3].toString();
    r.Hyoko = m.hyoko;
    r.Ken1 = m.text[5].toString();
    r.Ken2 = m.text[6].toString();
    r.Ken3 = m.text[7].toString();
    r.Meizan = m.meizan;
    r.Sankaku = m.sankaku;
    r.Map25 = m.text[10].toString();
    r.Map5 = m.text[11].toString();
    r.Map20 = m.text[12].toString();
    r.Lat = m.lat;
}

// The file was not read at all: the message comes without progress.
MtReadResult NothingRead(const QString& text)
{
    MtReadResult r;
    r.status = MtReadStatus::Missing;
    r.report.add(text, MsgIcon::Exclamation);
    return r;
}

MtReadResult ReadError()
{
    MtReadResult r;
    r.status = MtReadStatus::ReadError;
    r.report.add(ReadErrorText(), MsgIcon::Exclamation);
    return r;
}

void Notify(const std::function<void(const QString&)>& step, const QString& caption)
{
    // A caller may leave a progress step unset; calling an empty std::function would throw.
    if (step)
        step(caption);
}

// Steps after the file was read: progress, records, messages, extraction.
// The records go into a table of their own that replaces s.MtData only when
// the read succeeds: a failed read leaves the loaded database as it was.
MtReadResult ReadMountains(State& s, QByteArrayView bytes, const ReadProgress& progress)
{
    Notify(progress.started, QCoreApplication::translate("mountain_reader", "データ読み込み開始"));
    // Must outlive the scanner and the items, which only point into it.
    const QString text = DecodeDataFile(bytes);
    ItemScanner scanner(text);
    MtReadResult result;
    auto table = std::make_unique<decltype(s.MtData)>();
    int n = 0;
    // Text with nothing but blank lines never enters the loop and ends as a database of no
    // records.
    while (!scanner.atEndOfData()) {
        MountainItems items;
        if (!ReadMountainItems(scanner, items))
            return ReadError();
        MtRecord& record = (*table)[size_t(n)];
        StoreItems(items, record);
        // Tested before the longitude is converted, so a zero latitude ends the data instead of
        // failing the whole read.
        if (record.Lat == 0) {
            // The unusable record ends the data; the one before it is taken
            // as the record in error and dropped too.
            if (n == 0)
                return ReadError();
            // If the third record has latitude 0, n is 2: the message names the second summit with
            // No 2, recordIndex is 2, and n drops to 1, so only the first summit is kept.
            result.status = MtReadStatus::CutShort;
            result.recordIndex = n;
            result.report.add(QStringLiteral("File Read Error in") + (*table)[size_t(n - 1)].Sanmei
                                  + QStringLiteral(" No ") + QString::number(n),
                              MsgIcon::None);
            --n;
            break;
        }
        if (!LongitudeUnits(items.text[14], record.Lon))
            return ReadError();
        record.Guide = items.text[15].toString();
        ++n;
        if (n % kProgressStep == 0)
            Notify(progress.advanced, QCoreApplication::translate("mountain_reader", "データ読み込み中 %1件").arg(n));
        // Checked after the record is stored, so the table needs one place more than
        // kMaxMountains. Exactly kMaxMountains records are still accepted.
        if (n > kMaxMountains) {
            // The loaded database is left as it is: the program ends.
            result.status = MtReadStatus::TooMany;
            result.recordIndex = n;
            result.report.end(TooManyText(), MsgIcon::Exclamation);
            return result;
        }
    }

    // No failure can return from here on. Records past n may remain in the table after a cut, so
    // readers have to go by MtCount.
    s.MtData.swap(*table);
    s.MtCount = int16_t(n);
    for (int i = 0; i < n; ++i)
        s.ExtIndex[size_t(i)] = int16_t(i);
    s.ExtCount = s.MtCount;
    // A read that was cut short keeps the recordIndex set in the loop.
    if (result.status == MtReadStatus::Read)
        result.recordIndex = n;
    return result;
}

}  // namespace

MtReadResult ReadMtData(State& s, const ReadProgress& progress)
{
    QByteArray bytes;
    switch (ReadDataFile(s.MtDataFile, bytes)) {
    case DataFileStatus::Missing: return NothingRead(MissingText());
    case DataFileStatus::NotRegular: return NothingRead(MissingText() + NotRegularLine(s.MtDataFile));
    case DataFileStatus::TooLarge:
        return NothingRead(TooLargeText(QCoreApplication::translate("mountain_reader", "データファイル"), s.MtDataFile)
                           + QCoreApplication::translate(
                               "mountain_reader", "\r設定メニューで正しいデータファイル名を\r入力してください。"));
    case DataFileStatus::Failed:
        // The start is announced here because ReadMountains, which otherwise does it, is not
        // reached.
        Notify(progress.started, QCoreApplication::translate("mountain_reader", "データ読み込み開始"));
        return ReadError();
    case DataFileStatus::Read: break;
    }
    return ReadMountains(s, bytes, progress);
}

MtReadResult ReadMtDataFromBytes(State& s, QByteArrayView bytes, const ReadProgress& progress)
{
    return ReadMountains(s, bytes, progress);
}
