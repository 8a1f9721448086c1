// ReadTownData over small town files made inside each test; its report is
// shown through the recorder.
#include "core/state.h"
#include "core/town_reader.h"
#include "csv_fixture.h"
#include "recording_platform.h"

#include <QFile>
#include <QTest>

namespace {

// The lines are parted by a bare \r, unlike the \r\n in the message for too many towns. The tests
// compare whole strings, so the difference matters.
const QString kReadError =
    QStringLiteral("ファイル読み込み中にエラーが発生しました\r読み込みファイルは山岳データベースでない\r"
                   "可能性があります。\r設定メニューで正しいデータファイル名を\r入力して下さい。");

}  // namespace

class TestTownReader : public QObject {
    Q_OBJECT
private slots:
    void readsTowns();
    void counts_data();
    void counts();
    void tooManyTownsEndsProgram();
    void missingFile_data();
    void missingFile();
    void fileOverSizeBoundIsNotRead();
    void readError_data();
    void readError();

private:
    // One directory serves all the tests of the run, so a file written by one is still there for
    // the next. No test may create Town.csv or machi.csv here, since missingFile relies on their
    // absence.
    QTemporaryDir dir_;
};

void TestTownReader::readsTowns()
{
    // The comma inside the first name must not end the field. The numbers are degrees, then
    // minutes and seconds as decimals: 35.4100 is 35°41'00".
    const QString text = TownLine(QStringLiteral("東京,都"), "35.4100", "139.4500", "1")
        + TownLine(QStringLiteral("沖ノ鳥島"), "0", "136.0459", "-3");
    State s;
    s.TownDataFile = WriteCp932File(dir_, "towns.csv", text);
    RecordingPlatform platform;
    platform.show(ReadTownData(s).report);

    QVERIFY(platform.events.isEmpty());  // no message, no pointer, no progress
    QCOMPARE(s.TownCount, int16_t(2));
    QCOMPARE(s.TownData[0].Name, QStringLiteral("東京,都"));
    // 35 * 3600 + 41 * 60 = 128460 seconds.
    QCOMPARE(s.TownData[0].Lat, 128460);
    // 139°45' is 503100 seconds, times 19 x-units per second = 9558900.
    QCOMPARE(s.TownData[0].Lon, 9558900);
    QCOMPARE(s.TownData[0].Level, int16_t(1));
    // A zero latitude is stored like any other value.
    QCOMPARE(s.TownData[1].Lat, 0);
    QCOMPARE(s.TownData[1].Level, int16_t(-3));
}

void TestTownReader::counts_data()
{
    QTest::addColumn<int>("towns");
    QTest::newRow("empty file") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("500") << 500;
}

void TestTownReader::counts()
{
    QFETCH(int, towns);
    State s;
    // A stale count that matches no row, so the empty file passes only if the reader really sets
    // the count to 0.
    s.TownCount = 9;
    s.TownDataFile = WriteCp932File(dir_, QStringLiteral("towns%1.csv").arg(towns), TownLines(towns));
    RecordingPlatform platform;
    platform.show(ReadTownData(s).report);
    QVERIFY(platform.events.isEmpty());
    QCOMPARE(int(s.TownCount), towns);
    // With no towns the index towns - 1 would wrap round to a huge size_t.
    if (towns > 0)
        QCOMPARE(s.TownData[size_t(towns - 1)].Name, QStringLiteral("町%1").arg(towns));
}

void TestTownReader::tooManyTownsEndsProgram()
{
    State s;
    s.TownDataFile = WriteCp932File(dir_, "towns501.csv", TownLines(501));
    RecordingPlatform platform;
    platform.show(ReadTownData(s).report);
    // The recorder only notes the fatal report, so the test runs on and can look at the state left
    // behind.
    QCOMPARE(platform.fatals.size(), size_t(1));
    QCOMPARE(platform.fatals[0].text, QStringLiteral("街データ件数は500件までです\r\nプログラムを終了します"));
    QCOMPARE(platform.fatals[0].icon, MsgIcon::Exclamation);
    // The 501st record is stored before the limit is reported, so TownData needs room for one
    // entry more than the 500 allowed.
    QCOMPARE(s.TownData[500].Name, QStringLiteral("町501"));
    QCOMPARE(s.TownCount, int16_t(0));
}

void TestTownReader::missingFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("notAFile");  // the message names the path
    QTest::newRow("no such file") << dir_.filePath("Town.csv") << false;
    QTest::newRow("empty path") << QString() << false;
    QTest::newRow("other name") << dir_.filePath("machi.csv") << false;
    QTest::newRow("directory") << dir_.path() << true;
    // A plain open of a FIFO for reading waits for a writer, and there is none here. The reader
    // has to look at the kind of file first, or this row would hang.
    QTest::newRow("FIFO") << MakeFifo(dir_, "Town.fifo") << true;
}

void TestTownReader::missingFile()
{
    QFETCH(QString, path);
    State s;
    // A file that cannot be read leaves the earlier count alone, unlike a file that is read and
    // found bad, where the count ends at 0.
    s.TownCount = 4;
    s.TownDataFile = path;
    RecordingPlatform platform;
    platform.show(ReadTownData(s).report);
    QCOMPARE(platform.events, QStringList{"message"});
    QFETCH(bool, notAFile);
    // The text says Town.csv whatever the configured name is, as the machi.csv row shows.
    const QString missing = QStringLiteral("街データファイル(Town.csv)がありません。");
    QCOMPARE(platform.messages[0].text,
             notAFile ? missing + QStringLiteral("\r") + path + QStringLiteral(" はファイルではありません。")
                      : missing);
    QCOMPARE(platform.messages[0].icon, MsgIcon::None);
    QCOMPARE(s.TownCount, int16_t(4));
}

void TestTownReader::fileOverSizeBoundIsNotRead()
{
    State s;
    s.TownCount = 4;
    s.TownDataFile = WriteFixtureFile(dir_, "huge-towns.csv", ToCp932(TownLines(2)));
    // One byte past 64 MiB. The file still starts with two good records, so a reader that ignored
    // the bound would not leave the count at 4.
    QVERIFY(QFile::resize(s.TownDataFile, 64LL * 1024 * 1024 + 1));
    RecordingPlatform platform;
    platform.show(ReadTownData(s).report);
    QCOMPARE(platform.events, QStringList{"message"});
    QCOMPARE(platform.messages[0].text, QStringLiteral("街データファイルが大きすぎます。\r") + s.TownDataFile);
    QCOMPARE(platform.messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(s.TownCount, int16_t(4));
}

void TestTownReader::readError_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString first = TownLine(QStringLiteral("町1"), "35.41", "139.45", "1");
    QTest::newRow("last record with three items") << ToCp932(first + "\"町2\",35.41,139.45\r\n");
    // 40000 does not fit the 16-bit Level, whose largest value is 32767.
    QTest::newRow("level 40000") << ToCp932(first + TownLine(QStringLiteral("町2"), "35", "139", "40000"));
    QTest::newRow("latitude 1e39") << ToCp932(first + TownLine(QStringLiteral("町2"), "1e39", "139", "1"));
    // 40000 degrees is 144,000,000 seconds, which fits 32 bits, but times 19 it is 2,736,000,000,
    // above the limit of 2,147,483,647. The check has to cover the product.
    QTest::newRow("longitude x-units overflow") << ToCp932(first + TownLine(QStringLiteral("町2"), "35", "40000", "1"));
    QTest::newRow("unclosed quote") << ToCp932(first + "\"町2,35,139,1\r\n");
    QTest::newRow("5 MB line") << ToCp932(first) + QByteArray(5 * 1024 * 1024, 'x');
    QTest::newRow("name of 4097 characters") << ToCp932(first + TownLine(QString(4097, u'町'), "35", "139", "1"));
}

void TestTownReader::readError()
{
    QFETCH(QByteArray, bytes);
    State s;
    s.TownDataFile = WriteFixtureFile(dir_, "bad-towns.csv", bytes);
    RecordingPlatform platform;
    platform.show(ReadTownData(s).report);
    QCOMPARE(platform.events, QStringList{"message"});
    QCOMPARE(platform.messages[0].text, kReadError);
    QCOMPARE(platform.messages[0].icon, MsgIcon::Exclamation);
    // The count is 0 although the first record is already in TownData, so entries at or past
    // TownCount must not be taken for valid towns.
    QCOMPARE(s.TownCount, int16_t(0));
    QCOMPARE(s.TownData[0].Name, QStringLiteral("町1"));  // records read stay
}

QTEST_GUILESS_MAIN(TestTownReader)
#include "tst_town_reader.moc"
