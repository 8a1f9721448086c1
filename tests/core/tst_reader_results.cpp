// What the mountain and town readers return for the bytes of a file: the
// status, the record index, the messages with their icons, whether the
// program must end, and the count they leave in the state. Nothing is shown.
#include "core/mountain_reader.h"
#include "core/state.h"
#include "core/town_reader.h"
#include "csv_fixture.h"

#include <QTest>
#include <memory>

// These types become columns of test data, which Qt can store only once they are declared as
// metatypes, outside any namespace.
Q_DECLARE_METATYPE(MsgIcon)
Q_DECLARE_METATYPE(MtReadStatus)
Q_DECLARE_METATYPE(TownReadStatus)

namespace {

// Both readers report this same text, the town reader too. Its lines are parted by a bare \r,
// unlike the messages for too many records, which use \r\n, and the comparison is exact.
const QString kReadError =
    QStringLiteral("ファイル読み込み中にエラーが発生しました\r読み込みファイルは山岳データベースでない\r"
                   "可能性があります。\r設定メニューで正しいデータファイル名を\r入力して下さい。");

// The counts a state holds before the read, so that a read that keeps them
// can be told from one that sets them.
constexpr int16_t kEarlierMountains = 7;
// Neither 7 nor 9 is a count that a read below leaves, so finding one afterwards proves that the
// count was not touched. The rows cast them to int because a value must have exactly its column's
// type.
constexpr int16_t kEarlierTowns = 9;

// The columns every row shares; `message` empty: the report is empty.
void AddResultColumns()
{
    // Each caller adds its own status column first, as the type differs between the readers. The
    // rows have to supply their values in that order: status, then these six.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("recordIndex");
    QTest::addColumn<QString>("message");
    QTest::addColumn<MsgIcon>("icon");
    QTest::addColumn<bool>("mustEnd");
    QTest::addColumn<int>("count");
}

// Compares a reader's result and the count it left with the current row.
template <class Result>
void CompareResult(const Result& result, int countAfter)
{
    using Status = decltype(Result::status);
    // The type comes from the result, so one template serves both readers; it must be the type
    // with which the caller declared the column.
    QFETCH(Status, status);
    QFETCH(int, recordIndex);
    QFETCH(QString, message);
    QFETCH(MsgIcon, icon);
    QFETCH(bool, mustEnd);
    QFETCH(int, count);
    QCOMPARE(result.status, status);
    QCOMPARE(result.recordIndex, recordIndex);
    // A failed QCOMPARE returns from this function, so messages[0] below is reached only when
    // there is a message.
    QCOMPARE(result.report.messages.size(), size_t(message.isEmpty() ? 0 : 1));
    if (!message.isEmpty()) {
        QCOMPARE(result.report.messages[0].text, message);
        QCOMPARE(result.report.messages[0].icon, icon);
    }
    QCOMPARE(result.report.mustEnd, mustEnd);
    QCOMPARE(countAfter, count);
}

}  // namespace

class TestReaderResults : public QObject {
    Q_OBJECT
private slots:
    void mountains_data();
    void mountains();
    void towns_data();
    void towns();
};

void TestReaderResults::mountains_data()
{
    QTest::addColumn<MtReadStatus>("status");
    AddResultColumns();

    const QString first = MountainLine(MountainRow());
    MountainRow noLatitude;
    // This record follows four good ones. The read reports index 4, names 山4 in its message, and
    // leaves a count of 3: the record before the gap is given up as well.
    noLatitude.Lat.clear();
    MountainRow bigMeizan;
    // 40000 is beyond the 32767 that a 16-bit integer can hold.
    bigMeizan.Meizan = QStringLiteral("40000");
    MountainRow wordElevation;
    wordElevation.Hyoko = QStringLiteral("高い");

    QTest::newRow("good file") << MtReadStatus::Read << ToCp932(MountainLines(3)) << 3 << QString() << MsgIcon::None
                               << false << 3;
    // An empty file is a successful read of nothing: the count goes from 7 to 0, and there is no
    // message.
    QTest::newRow("empty file") << MtReadStatus::Read << QByteArray() << 0 << QString() << MsgIcon::None << false << 0;
    // The record before the one without a latitude is taken as in error.
    QTest::newRow("latitude missing") << MtReadStatus::CutShort << ToCp932(MountainLines(4) + MountainLine(noLatitude))
                                      << 4 << QStringLiteral("File Read Error in山4 No 4") << MsgIcon::None << false
                                      << 3;
    // Unlike the file that is cut short, this one changes nothing: the first record was good, but
    // the count stays at 7 and the reported index is 0.
    QTest::newRow("number too large for its item")
        << MtReadStatus::ReadError << ToCp932(first + MountainLine(bigMeizan)) << 0 << kReadError
        << MsgIcon::Exclamation << false << int(kEarlierMountains);
    // A word is no error, unlike a number out of range: the record is kept with 0 for the
    // elevation, and both records count.
    QTest::newRow("word where a number belongs reads as 0")
        << MtReadStatus::Read << ToCp932(first + MountainLine(wordElevation)) << 2 << QString() << MsgIcon::None
        << false << 2;
    // One record over the limit. This is the outcome in which the program must end, and the count
    // stays at its earlier value.
    QTest::newRow("too many records") << MtReadStatus::TooMany << ToCp932(MountainLines(kMaxMountains + 1))
                                      << kMaxMountains + 1
                                      << QStringLiteral("データ件数は２０００件までです\r\nプログラムを終了します")
                                      << MsgIcon::Exclamation << true << int(kEarlierMountains);
}

void TestReaderResults::mountains()
{
    QFETCH(QByteArray, bytes);
    auto s = std::make_unique<State>();
    // Set before the read, so that the comparison can tell a count that was kept from one that was
    // written.
    s->MtCount = kEarlierMountains;
    const MtReadResult result = ReadMtDataFromBytes(*s, bytes);
    CompareResult(result, s->MtCount);
}

void TestReaderResults::towns_data()
{
    QTest::addColumn<TownReadStatus>("status");
    AddResultColumns();

    const QString first = TownLine(QStringLiteral("町1"), "35.41", "139.45", "1");
    QTest::newRow("good file") << TownReadStatus::Read << ToCp932(TownLines(3)) << 3 << QString() << MsgIcon::None
                               << false << 3;
    QTest::newRow("empty file") << TownReadStatus::Read << QByteArray() << 0 << QString() << MsgIcon::None << false
                                << 0;
    // The second town lacks its last field. Here that is a read error which keeps the earlier
    // count, whereas a mountain file cut short keeps its good records.
    QTest::newRow("town cut short") << TownReadStatus::ReadError << ToCp932(first + "\"町2\",35.41,139.45\r\n") << 2
                                    << kReadError << MsgIcon::Exclamation << false << int(kEarlierTowns);
    // The index reported is 2, the town at fault counted from 1, where the mountain reader gives 0
    // for the same kind of error.
    QTest::newRow("number too large for its item")
        << TownReadStatus::ReadError << ToCp932(first + TownLine(QStringLiteral("町2"), "35", "139", "40000")) << 2
        << kReadError << MsgIcon::Exclamation << false << int(kEarlierTowns);
    QTest::newRow("word where a number belongs reads as 0")
        << TownReadStatus::Read << ToCp932(first + TownLine(QStringLiteral("町2"), "35", "139", "高い")) << 2
        << QString() << MsgIcon::None << false << 2;
    // One town over the limit behaves as with the mountains: the program must end, and the earlier
    // count of 9 remains.
    QTest::newRow("too many towns") << TownReadStatus::TooMany << ToCp932(TownLines(kMaxTowns + 1)) << kMaxTowns + 1
                                    << QStringLiteral("街データ件数は500件までです\r\nプログラムを終了します")
                                    << MsgIcon::Exclamation << true << int(kEarlierTowns);
}

void TestReaderResults::towns()
{
    QFETCH(QByteArray, bytes);
    auto s = std::make_unique<State>();
    s->TownCount = kEarlierTowns;
    const TownReadResult result = ReadTownDataFromBytes(*s, bytes);
    // CompareResult comes last on purpose: a failure inside it returns only from the helper, so
    // anything after it would still run.
    CompareResult(result, s->TownCount);
}

QTEST_GUILESS_MAIN(TestReaderResults)
#include "tst_reader_results.moc"
