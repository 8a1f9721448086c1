// Reading the mountain database as the program does it (the reader and the
// app's loading around it) over small data files made inside each test.
#include "app/data_loading.h"
#include "core/mountain_reader.h"
#include "core/state.h"
#include "csv_fixture.h"
#include "recording_platform.h"

#include <QFile>
#include <QTest>

namespace {

// The checks compare the whole text, so the line breaks (a bare \r) and the spelling count. This
// text ends in 下さい while kMissing ends in ください; making the two alike here would fail the
// comparison with what the loader shows.
const QString kReadError =
    QStringLiteral("ファイル読み込み中にエラーが発生しました\r読み込みファイルは山岳データベースでない\r"
                   "可能性があります。\r設定メニューで正しいデータファイル名を\r入力して下さい。");
// Shown alone when the path is empty or nothing exists there. For a path that exists but is no
// regular file, the same text is followed by \r, the path and a closing phrase, so missingFile
// builds both expectations from it.
const QString kMissing =
    QStringLiteral("データファイルがありません。\r設定メニューで正しいデータファイル名を\r入力してください。");
// The caption set before any record is counted. It stays the last one until 20 records have been
// read.
const QString kStart = QStringLiteral("データ読み込み開始");

// A state that already holds an earlier database of 7 records, 3 extracted,
// so that a failed read can be seen to keep them.
void FillEarlierDatabase(State& s)
{
    // Names count from 1 and indexes from 0, so MtData[0] is 前の山1. The latitudes are not zero, and
    // the names differ from the 山1, 山2 of the test files, so a kept record cannot be mistaken for
    // a newly read one.
    for (int i = 0; i < 7; ++i) {
        s.MtData[size_t(i)].Sanmei = QStringLiteral("前の山%1").arg(i + 1);
        s.MtData[size_t(i)].Lat = 100000 + i;
        s.MtData[size_t(i)].Guide = QStringLiteral("案内");
    }
    s.MtCount = 7;
    s.ExtCount = 3;
    // A completed load extracts record i at place i. The values 1, 4, 6 differ from 0, 1, 2 at
    // each place, so one look at ExtIndex tells an old extraction from a new one.
    s.ExtIndex[0] = 1;
    s.ExtIndex[1] = 4;
    s.ExtIndex[2] = 6;
}

// Every record of the table, the count and the extraction, as one text.
QString DatabaseOf(const State& s)
{
    QString text = QStringLiteral("%1/%2:").arg(s.MtCount).arg(s.ExtCount);
    for (int i = 0; i < s.ExtCount; ++i)
        text += QString::number(s.ExtIndex[size_t(i)]) + QLatin1Char(',');
    // Goes over the whole table and not just the first MtCount records, so a record written past
    // the old count by a failed read also changes the text. Six fields of a record go into it; a
    // change to another field does not show.
    for (const MtRecord& r : s.MtData)
        text += QStringLiteral("|%1,%2,%3,%4,%5,%6")
                    .arg(r.Sanmei, r.Yomi, r.Guide)
                    .arg(r.Lat)
                    .arg(r.Lon)
                    .arg(double(r.Hyoko));
    return text;
}

// Only the name is set; the other items keep the defaults of MountainRow, which make a readable
// record. A test then spoils one item, so the outcome can be put down to that item alone.
MountainRow Numbered(int i)
{
    MountainRow row;
    row.Sanmei = QStringLiteral("山%1").arg(i);
    return row;
}

}  // namespace

// Each test writes a data file, puts its path into a State of its own, calls LoadMtData and then
// checks two things: what the RecordingPlatform was asked to show, in order, and what the State
// holds afterwards. The outcomes differ in what happens to the earlier database: a good read
// replaces it, a refused file or a read error leaves it whole, and a zero latitude after the first
// record leaves a shortened new one.
class TestMountainReader : public QObject {
    Q_OBJECT
private slots:
    void readsEveryItem();
    void countsAndProgress_data();
    void countsAndProgress();
    void tooManyRecordsEndsProgram();
    void missingFile_data();
    void missingFile();
    void fileOverSizeBoundIsNotRead();
    void readError_data();
    void readError();
    void zeroLatitudeInLaterRecord_data();
    void zeroLatitudeInLaterRecord();
    void undecodableBytesAreReplaced();
    void utf8Files_data();
    void utf8Files();

private:
    // Shared by all tests and their data functions, and removed with the test object. Files made
    // in a data function, such as the FIFO, must still be there when its rows run. A file name
    // used again by later rows is written anew.
    QTemporaryDir dir_;
};

void TestMountainReader::readsEveryItem()
{
    MountainRow fuji;
    // The comma belongs to the name. It must come back inside Sanmei and not shift the items after
    // it by one place.
    fuji.Sanmei = QStringLiteral("富士山,剣ヶ峰");
    fuji.Sanmei2 = QStringLiteral("不二山");
    fuji.Yomi2 = QStringLiteral("ふじさん");
    fuji.Hyoko = QStringLiteral("3776.2");
    fuji.Sankaku = QStringLiteral("10");
    fuji.Lat = QStringLiteral("35.2130");
    fuji.Lon = QStringLiteral("138.44");
    MountainRow second = Numbered(2);
    second.Lat = QStringLiteral("35.213045");

    State s;
    s.ExMeizan = kTrue;
    s.ExHyoko = kTrue;
    s.HyokoL = 1000;
    s.MtDataFile = WriteCp932File(dir_, "every.csv", MountainLine(fuji) + MountainLine(second));
    RecordingPlatform platform;
    LoadMtData(s, platform);

    QVERIFY(platform.messages.empty());
    // With two records no "progress" event comes between show and hide, since the first one needs
    // 20 records.
    QCOMPARE(platform.events, QStringList({"busy", "progress-show", "progress-hide", "default"}));
    QCOMPARE(platform.progressCaptions, QStringList{kStart});
    QCOMPARE(s.MtCount, int16_t(2));
    QCOMPARE(s.ExtCount, int16_t(2));
    QCOMPARE(s.ExtIndex[0], int16_t(0));
    QCOMPARE(s.ExtIndex[1], int16_t(1));
    // The criteria stay as the extraction dialog set them.
    QCOMPARE(s.ExMeizan, kTrue);
    QCOMPARE(s.ExHyoko, kTrue);
    QCOMPARE(s.HyokoL, int16_t(1000));

    const MtRecord& r = s.MtData[0];
    QCOMPARE(r.Sanmei, QStringLiteral("富士山,剣ヶ峰"));
    QCOMPARE(r.Yomi, QStringLiteral("ふじさん"));
    QCOMPARE(r.Sanmei2, QStringLiteral("不二山"));
    QCOMPARE(r.Yomi2, QStringLiteral("ふじさん"));
    // Hyoko is a float, so the expected value needs the f: 3776.2 as a double is a different
    // number.
    QCOMPARE(r.Hyoko, 3776.2f);
    QCOMPARE(r.Ken1, QStringLiteral("静岡県"));
    QCOMPARE(r.Ken2, QStringLiteral("山梨県"));
    QCOMPARE(r.Ken3, QStringLiteral("*"));
    QCOMPARE(r.Meizan, int16_t(1));
    QCOMPARE(r.Sankaku, int16_t(10));
    QCOMPARE(r.Map25, QStringLiteral("富士山"));
    QCOMPARE(r.Map5, QStringLiteral("富士山"));
    QCOMPARE(r.Map20, QStringLiteral("甲府"));
    // Latitude is written as degrees, then two digits of minutes and two of seconds: 35.2130 is
    // 35°21'30", and 35 * 3600 + 21 * 60 + 30 = 127290 seconds.
    QCOMPARE(r.Lat, 127290);
    // Longitude is kept in x-units, 19 to the second: 138.44 is 138°44'00", or 499440 seconds, and
    // 499440 * 19 = 9489360.
    QCOMPARE(r.Lon, 9489360);
    QCOMPARE(r.Guide, QStringLiteral("日本の最高峰"));
    // 35.213045 is 35°21'30.45"; the part of a second is rounded off, which gives the same 127290
    // as the first record.
    QCOMPARE(s.MtData[1].Lat, 127290);
}

// The caption and the repaint come at each full 20 records: 19 gives none, 59 gives two and stops
// at 40, and 2000 gives 2000 / 20 = 100. An empty file is a valid database of no records, and 2000
// is the largest count accepted.
void TestMountainReader::countsAndProgress_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("lastCaption");
    QTest::addColumn<int>("repaints");
    QTest::newRow("empty file") << 0 << kStart << 0;
    QTest::newRow("19") << 19 << kStart << 0;
    QTest::newRow("20") << 20 << "データ読み込み中 20件" << 1;
    QTest::newRow("59") << 59 << "データ読み込み中 40件" << 2;
    QTest::newRow("2000") << 2000 << "データ読み込み中 2000件" << 100;
}

// Starts from the earlier database of 7 records, so the row with the empty file also shows that
// both counts really go down to 0.
void TestMountainReader::countsAndProgress()
{
    QFETCH(int, records);
    QFETCH(QString, lastCaption);
    QFETCH(int, repaints);
    State s;
    FillEarlierDatabase(s);
    s.MtDataFile = WriteCp932File(dir_, QStringLiteral("count%1.csv").arg(records), MountainLines(records));
    RecordingPlatform platform;
    LoadMtData(s, platform);

    QVERIFY(platform.messages.empty());
    QCOMPARE(int(s.MtCount), records);
    QCOMPARE(int(s.ExtCount), records);
    for (int i = 0; i < records; ++i)
        QCOMPARE(int(s.ExtIndex[size_t(i)]), i);
    QCOMPARE(platform.progressCaptions.constLast(), lastCaption);
    QCOMPARE(platform.repaints, repaints);
    QVERIFY(!platform.progressVisible);
    QVERIFY(!platform.busy);
    // With no records, records - 1 would turn into a huge size_t and index far outside the table.
    if (records > 0)
        QCOMPARE(s.MtData[size_t(records - 1)].Sanmei, QStringLiteral("山%1").arg(records));
}

// One record over the limit is a fatal end and not a read error. The last caption shows that 2000
// records had been read by then, yet the earlier database is still in place, so records must not
// go into the State as they are read.
void TestMountainReader::tooManyRecordsEndsProgram()
{
    State s;
    FillEarlierDatabase(s);
    s.MtDataFile = WriteCp932File(dir_, "2001.csv", MountainLines(2001));
    RecordingPlatform platform;
    LoadMtData(s, platform);

    QCOMPARE(platform.fatals.size(), size_t(1));
    QCOMPARE(platform.fatals[0].text, QStringLiteral("データ件数は２０００件までです\r\nプログラムを終了します"));
    QCOMPARE(platform.fatals[0].icon, MsgIcon::Exclamation);
    QCOMPARE(s.MtData[0].Sanmei, QStringLiteral("前の山1"));
    // Index 2000 is where record 2001 would go; the table has this place, and it must stay empty.
    QCOMPARE(s.MtData[2000].Sanmei, QString());
    QCOMPARE(s.MtCount, int16_t(7));
    QCOMPARE(platform.progressCaptions.constLast(), QStringLiteral("データ読み込み中 2000件"));
}

void TestMountainReader::missingFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("notAFile");  // the message names the path
    QTest::newRow("no such file") << dir_.filePath("absent.csv") << false;
    QTest::newRow("empty path") << QString() << false;
    QTest::newRow("directory") << dir_.path() << true;
    // Opening a FIFO with no writer would block for good.
    QTest::newRow("FIFO") << MakeFifo(dir_, "fifo.csv") << true;
    QTest::newRow("device") << QStringLiteral("/dev/zero") << true;
}

// The path is refused before the progress display opens, so there is no show or hide event, and
// the pointer is back to default before the message appears. In readError the message comes while
// both are still on.
void TestMountainReader::missingFile()
{
    QFETCH(QString, path);
    State s;
    FillEarlierDatabase(s);
    s.MtDataFile = path;
    RecordingPlatform platform;
    LoadMtData(s, platform);

    QFETCH(bool, notAFile);
    QCOMPARE(platform.events, QStringList({"busy", "default", "message"}));
    QCOMPARE(platform.messages[0].text,
             notAFile ? kMissing + QStringLiteral("\r") + path + QStringLiteral(" はファイルではありません。")
                      : kMissing);
    QCOMPARE(platform.messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(s.MtCount, int16_t(7));
    QCOMPARE(s.ExtCount, int16_t(3));
    QCOMPARE(s.ExtIndex[1], int16_t(4));
    QCOMPARE(s.MtData[0].Sanmei, QStringLiteral("前の山1"));
}

void TestMountainReader::fileOverSizeBoundIsNotRead()
{
    // A sparse file: the size is refused before a byte is read.
    State s;
    FillEarlierDatabase(s);
    // The file begins with a good record, so its content gives no cause for refusal at the start;
    // the size, 67108865 bytes and one over 64 MiB, has to be the reason.
    s.MtDataFile = WriteFixtureFile(dir_, "huge.csv", ToCp932(MountainLine(Numbered(1))));
    QVERIFY(QFile::resize(s.MtDataFile, 64LL * 1024 * 1024 + 1));
    RecordingPlatform platform;
    LoadMtData(s, platform);

    QCOMPARE(platform.events, QStringList({"busy", "default", "message"}));
    QCOMPARE(platform.messages[0].text,
             QStringLiteral("データファイルが大きすぎます。\r") + s.MtDataFile
                 + QStringLiteral("\r設定メニューで正しいデータファイル名を\r入力してください。"));
    QCOMPARE(platform.messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(s.MtCount, int16_t(7));
    QCOMPARE(s.ExtCount, int16_t(3));
}

void TestMountainReader::readError_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("recordsKept");  // good records before the fault
    QString fiveHundred;
    for (int i = 1; i <= 500; ++i)
        fiveHundred += MountainLine(Numbered(i));

    const auto cp932 = [](const QString& text) { return ToCp932(text); };
    MountainRow meizan = Numbered(2);
    // Meizan is held in 16 bits, whose largest value is 32767.
    meizan.Meizan = QStringLiteral("40000");
    MountainRow hyoko = Numbered(2);
    // Above the largest float, about 3.4e38, though a double would still hold it.
    hyoko.Hyoko = QStringLiteral("1e39");
    MountainRow lat = Numbered(2);
    lat.Lat = QStringLiteral("1e39");
    MountainRow latOverflow = Numbered(2);
    // 600000 degrees are 2160000000 seconds, just over the 32-bit limit of 2147483647.
    latOverflow.Lat = QStringLiteral("600000.00");
    MountainRow lonOverflow = Numbered(2);
    // 40000 * 3600 = 144000000 seconds, but times 19 that is 2736000000.
    lonOverflow.Lon = QStringLiteral("40000.00");  // seconds fit, x-units do not
    // A zero latitude in the first record is a read error that keeps the old database. From a
    // later record on it is handled differently; see zeroLatitudeInLaterRecord.
    MountainRow zeroFirst = Numbered(1);
    zeroFirst.Lat = QStringLiteral("0");
    const QString first = MountainLine(Numbered(1));
    QString cutShort = MountainLine(Numbered(2));
    // Drops the last item together with its comma and the line end, so the file stops in the
    // middle of a record.
    cutShort.truncate(cutShort.lastIndexOf(u','));

    QTest::newRow("record cut short at end of file") << cp932(first + cutShort) << 1;
    QTest::newRow("Meizan 40000") << cp932(first + MountainLine(meizan)) << 1;
    QTest::newRow("elevation 1e39") << cp932(first + MountainLine(hyoko)) << 1;
    QTest::newRow("latitude 1e39") << cp932(first + MountainLine(lat)) << 1;
    QTest::newRow("latitude seconds overflow") << cp932(first + MountainLine(latOverflow)) << 1;
    QTest::newRow("longitude x-units overflow") << cp932(first + MountainLine(lonOverflow)) << 1;
    QTest::newRow("zero latitude in first record") << cp932(MountainLine(zeroFirst) + first) << 0;
    QTest::newRow("quoted item with no closing quote") << cp932(first + "\"山2,\"やま\",,") << 1;
    QTest::newRow("5 MB line without a separator") << QByteArray(5 * 1024 * 1024, 'x') << 0;
    MountainRow longGuide = Numbered(2);
    // The limit is on characters: 長 takes two bytes in CP932, so this guide is 8194 bytes long.
    longGuide.Guide = QString(4097, u'長');
    QTest::newRow("guide of 4097 characters") << cp932(first + MountainLine(longGuide)) << 1;
    MountainRow longName = Numbered(2);
    longName.Sanmei = QString(50 * 1024, u'x');
    QTest::newRow("name of 50 K characters") << cp932(first + MountainLine(longName)) << 1;
    QTest::newRow("one item only") << QByteArray("abc\r\n") << 0;
    QTest::newRow("500 good records, 501 broken") << cp932(fiveHundred + MountainLine(meizan)) << 500;
}

void TestMountainReader::readError()
{
    QFETCH(QByteArray, bytes);
    State s;
    FillEarlierDatabase(s);
    const QString before = DatabaseOf(s);
    s.MtDataFile = WriteFixtureFile(dir_, "error.csv", bytes);
    RecordingPlatform platform;
    LoadMtData(s, platform);

    QStringList events = platform.events;
    // removeAll drops only entries equal to "progress", so "progress-show" and "progress-hide"
    // stay. The row with 500 good records would otherwise have 25 more events than the others.
    events.removeAll(QStringLiteral("progress"));  // every 20 good records
    QCOMPARE(events, QStringList({"busy", "progress-show", "message", "progress-hide", "default"}));
    QCOMPARE(platform.messages[0].text, kReadError);
    QCOMPARE(platform.messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(s.MtCount, int16_t(7));
    QCOMPARE(s.ExtCount, int16_t(3));
    QCOMPARE(s.ExtIndex[2], int16_t(6));
    // Not one record of the loaded database is touched, however many good
    // records came before the fault.
    QCOMPARE(DatabaseOf(s), before);
}

// All four come out as 0 seconds. Text that is no number counts as 0 and is not a read error, and
// 0.00004 is 0.4 of a second, which rounds to 0.
void TestMountainReader::zeroLatitudeInLaterRecord_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::newRow("empty") << "";
    QTest::newRow("not a number") << "北緯";
    QTest::newRow("below half a second") << "0.00004";
    QTest::newRow("zero") << "0";
}

// Record 5 has the zero latitude, but the message names record 4, the last one before it, and the
// count becomes 3. Record 6 is not loaded. Unlike after a read error, the new records take the
// place of the old ones.
void TestMountainReader::zeroLatitudeInLaterRecord()
{
    QFETCH(QString, latitude);
    QString text;
    for (int i = 1; i <= 4; ++i)
        text += MountainLine(Numbered(i));
    MountainRow fifth = Numbered(5);
    fifth.Lat = latitude;
    text += MountainLine(fifth) + MountainLine(Numbered(6));

    State s;
    FillEarlierDatabase(s);
    s.MtDataFile = WriteCp932File(dir_, "zero-later.csv", text);
    RecordingPlatform platform;
    LoadMtData(s, platform);

    QCOMPARE(platform.events, QStringList({"busy", "progress-show", "message", "progress-hide", "default"}));
    QCOMPARE(platform.messages[0].text, QStringLiteral("File Read Error in山4 No 4"));
    QCOMPARE(platform.messages[0].icon, MsgIcon::None);
    QCOMPARE(s.MtCount, int16_t(3));
    QCOMPARE(s.ExtCount, int16_t(3));
    // ExtCount is 3 in the earlier database too and proves nothing alone; this index was 6 there
    // and is 2 after the new extraction.
    QCOMPARE(s.ExtIndex[2], int16_t(2));
}

void TestMountainReader::undecodableBytesAreReplaced()
{
    MountainRow first = Numbered(1);
    // Plain ASCII marks pass through ToCp932 unchanged, so raw bytes can be put in their place
    // after the encoding.
    first.Sanmei = QStringLiteral("@@");
    first.Guide = QStringLiteral("##");
    QByteArray bytes = ToCp932(MountainLine(first) + MountainLine(Numbered(2)));
    bytes.replace("@@", "\x80\x82,");  // 0x80 is no CP932 byte; 0x82 needs a trail byte
    // The length is given because the zero byte would otherwise end the string after x.
    bytes.replace("##", QByteArray("x\0y", 3));
    State s;
    s.MtDataFile = WriteFixtureFile(dir_, "bytes.csv", bytes);
    RecordingPlatform platform;
    LoadMtData(s, platform);

    QVERIFY(platform.messages.empty());
    QCOMPARE(s.MtCount, int16_t(2));
    // The comma after 0x82 is not a valid trail byte. It must survive as a character of the name;
    // were it swallowed with 0x82, the text would be one character shorter.
    QCOMPARE(s.MtData[0].Sanmei, QStringLiteral("\uFFFD\uFFFD,"));
    QCOMPARE(s.MtData[0].Guide, QStringLiteral("x") + QChar(0) + QStringLiteral("y"));
    QCOMPARE(s.MtData[1].Sanmei, QStringLiteral("山2"));
    QCOMPARE(s.MtData[1].Lat, 127299);
}

void TestMountainReader::utf8Files_data()
{
    QTest::addColumn<bool>("withBom");
    QTest::newRow("with byte-order mark") << true;
    QTest::newRow("without byte-order mark") << false;
}

// The State gets only a path and no encoding, and the other tests load CP932 through the same
// call, so the loader must tell the two apart from the bytes. The first name is checked because a
// byte-order mark left in would stand in front of it.
void TestMountainReader::utf8Files()
{
    QFETCH(bool, withBom);
    State s;
    s.MtDataFile = WriteUtf8File(dir_, "utf8.csv", MountainLine(Numbered(1)) + MountainLine(Numbered(2)), withBom);
    RecordingPlatform platform;
    LoadMtData(s, platform);
    QVERIFY(platform.messages.empty());
    QCOMPARE(s.MtCount, int16_t(2));
    QCOMPARE(s.MtData[0].Sanmei, QStringLiteral("山1"));
    QCOMPARE(s.MtData[1].Ken1, QStringLiteral("静岡県"));
}

// Runs without a GUI application, so nothing here may create a widget; messages and progress go to
// the RecordingPlatform. The moc file is included below because the Q_OBJECT class is declared in
// this source file.
QTEST_GUILESS_MAIN(TestMountainReader)
#include "tst_mountain_reader.moc"
