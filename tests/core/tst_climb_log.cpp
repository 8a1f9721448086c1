// The climb log: its file (round trip, identity, broken logs kept aside),
// the extraction criterion, progress on the famous lists, and GPX out.
#include "core/climb_log_file.h"
#include "core/climb_report.h"
#include "core/climb_store.h"
#include "core/extraction.h"
#include "core/gpx_writer.h"
#include "core/state.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

MtRecord Summit(const QString& name, int32_t latSeconds, int32_t lonSeconds, int16_t meizan = 0, float hyoko = 1000)
{
    MtRecord r;
    r.Sanmei = name;
    r.Yomi = QStringLiteral("よみ");
    r.Lat = latSeconds;
    r.Lon = lonSeconds * 19;
    r.Meizan = meizan;
    r.Hyoko = hyoko;
    r.Ken1 = QStringLiteral("長野県");
    r.Ken2 = QStringLiteral("*");
    r.Ken3 = QStringLiteral("*");
    return r;
}

// 富士山 at 35°21'39" 138°43'39"; two 駒ヶ岳 of the same name elsewhere.
const MtRecord kFuji = Summit(QStringLiteral("富士山"), 127299, 499419, 1, 3776);
const MtRecord kKomaKiso = Summit(QStringLiteral("駒ヶ岳"), 128870, 496680, 1, 2956);
const MtRecord kKomaKai = Summit(QStringLiteral("駒ヶ岳"), 128710, 497650, 1, 2967);

std::unique_ptr<State> NewState(const QString& logFile, const QList<MtRecord>& records = {})
{
    auto s = std::make_unique<State>();
    s->ClimbLogFile = logFile;
    s->MtCount = int16_t(records.size());
    for (int i = 0; i < records.size(); ++i)
        s->MtData[size_t(i)] = records[i];
    ExtractAll(*s);
    return s;
}

QByteArray Header()
{
    return "name,reading,latitude,longitude,date,memo\r\n";
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QList<int> Extracted(const State& s)
{
    QList<int> list;
    for (int i = 0; i < s.ExtCount; ++i)
        list << s.ExtIndex[size_t(i)];
    return list;
}

}  // namespace

class TestClimbLog : public QObject {
    Q_OBJECT
private slots:
    void pathFollowsXdgDataHome();
    void roundTripThroughRestart();
    void identityByNameAndPosition();
    void textsKeepTheirCharacters();
    void brokenLogIsKeptAside_data();
    void brokenLogIsKeptAside();
    void logThatIsADirectory();
    void unwritableDirectoryChangesNothing_data();
    void unwritableDirectoryChangesNothing();
    void twoInstancesKeepEachOthersClimbs();
    void severalChangesInOneWrite();
    void refreshFollowsTheFile();
    void limitsRefuseAndWriteNothing_data();
    void limitsRefuseAndWriteNothing();
    void readerBoundsTheFields_data();
    void readerBoundsTheFields();
    void fileSizeAtTheBound();
    void interruptedSaveLeftoversRemoved();
    void extractionCriterion_data();
    void extractionCriterion();
    void extractAllSwitchesTheCriterionOff();
    void progressAgainstTheDatabase();
    void tableRowsAndCsv();
    void decimalDegrees_data();
    void decimalDegrees();
    void gpxReadByGpsbabel();
    void gpxFileName_data();
    void gpxFileName();
};

void TestClimbLog::pathFollowsXdgDataHome()
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    QCOMPARE(ClimbLogPath(), dir.path() + QStringLiteral("/Kumoro/climbs.csv"));
}

void TestClimbLog::roundTripThroughRestart()
{
    QTemporaryDir dir;
    // The Kumoro folder does not exist yet: the first write makes it.
    const QString path = dir.path() + QStringLiteral("/Kumoro/climbs.csv");
    auto s = NewState(path, {kFuji, kKomaKiso});
    QCOMPARE(OpenClimbLog(*s, QDate(2026, 5, 1)), QString());
    QCOMPARE(s->Climbs.size(), 0);

    QVERIFY(MarkClimbed(*s, kFuji, QDate(2025, 8, 10), QStringLiteral("御来光")).ok);
    QVERIFY(MarkClimbed(*s, kKomaKiso, QDate(2024, 7, 1), QString()).ok);
    // A new date and memo replace the old ones in place.
    QVERIFY(MarkClimbed(*s, kFuji, QDate(2025, 8, 11), QStringLiteral("山頂で一泊")).ok);
    QVERIFY(UnmarkClimbed(*s, kKomaKiso).ok);
    QVERIFY(MarkClimbed(*s, kKomaKiso, QDate(2024, 7, 2), QStringLiteral("a,b \"c\"")).ok);

    QCOMPARE(FileBytes(path),
             Header()
                 + QStringLiteral("\"富士山\",\"よみ\",35.2139,138.4339,2025-08-11,\"山頂で一泊\"\r\n"
                                  "\"駒ヶ岳\",\"よみ\",35.4750,137.5800,2024-07-02,\"a,b \"\"c\"\"\"\r\n")
                       .toUtf8());

    auto restarted = NewState(path, {kFuji, kKomaKiso});
    QCOMPARE(OpenClimbLog(*restarted, QDate(2026, 5, 1)), QString());
    QCOMPARE(restarted->Climbs.size(), 2);
    const ClimbEntry* fuji = restarted->Climbs.find(kFuji);
    QVERIFY(fuji);
    QCOMPARE(fuji->Date, QDate(2025, 8, 11));
    QCOMPARE(fuji->Memo, QStringLiteral("山頂で一泊"));
    QCOMPARE(restarted->Climbs.find(kKomaKiso)->Memo, QStringLiteral("a,b \"c\""));

    QVERIFY(UnmarkClimbed(*restarted, kFuji).ok);
    QVERIFY(UnmarkClimbed(*restarted, kKomaKiso).ok);
    QCOMPARE(FileBytes(path), Header());
}

void TestClimbLog::identityByNameAndPosition()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("climbs.csv"));
    auto s = NewState(path, {kKomaKiso, kKomaKai});
    QVERIFY(MarkClimbed(*s, kKomaKai, QDate(2023, 9, 1), QString()).ok);
    QVERIFY(s->Climbs.isClimbed(kKomaKai));
    QVERIFY(!s->Climbs.isClimbed(kKomaKiso));

    // The database re-sorted and an alias added: the log still finds it.
    auto resorted = NewState(path, {kKomaKai, kKomaKiso});
    resorted->MtData[0].Sanmei2 = QStringLiteral("甲斐駒");
    QCOMPARE(OpenClimbLog(*resorted, QDate(2026, 1, 1)), QString());
    QVERIFY(resorted->Climbs.isClimbed(resorted->MtData[0]));
    QVERIFY(!resorted->Climbs.isClimbed(resorted->MtData[1]));

    // The same position under another name is another summit.
    MtRecord renamed = kKomaKai;
    renamed.Sanmei = QStringLiteral("甲斐駒ヶ岳");
    QVERIFY(!resorted->Climbs.isClimbed(renamed));
}

void TestClimbLog::textsKeepTheirCharacters()
{
    // A log written by hand: BOM, LF endings, unquoted fields, a memo with a
    // line break, an empty line, degrees without seconds.
    const QByteArray bytes = "\xEF\xBB\xBFname,reading,latitude,longitude,date,memo\n"
                             "富士山,ふじさん,35.2139,138.4339,2025-08-11,\"一行目\n二行目\"\n"
                             "\n"
                             "\"𠮷山\",,36.1,137,2020-02-29,\n";
    const ClimbLogReadResult r = ParseClimbLog(bytes);
    QCOMPARE(int(r.status), int(ClimbLogStatus::Read));
    QCOMPARE(r.log.size(), 2);
    QCOMPARE(r.log.entries()[0].Memo, QStringLiteral("一行目\n二行目"));
    QCOMPARE(r.log.entries()[1].Sanmei, QStringLiteral("𠮷山"));
    QCOMPARE(r.log.entries()[1].Lat, 36 * 3600 + 10 * 60);
    QCOMPARE(r.log.entries()[1].Lon, 137 * 3600 * 19);
    QCOMPARE(int(ParseClimbLog(QByteArray()).status), int(ClimbLogStatus::Read));
}

void TestClimbLog::brokenLogIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");

    const QByteArray fuji = "\"富士山\",\"ふじさん\",35.2139,138.4339,";
    QTest::newRow("wrong header") << QByteArray("山名,読み\r\n") << 1 << QStringLiteral("見出し");
    QTest::newRow("too few fields") << Header() + "\"富士山\",\"ふじさん\",35.2139,138.4339\r\n"
                                    << 2 << QStringLiteral("項目が 4 個");
    QTest::newRow("too many fields") << Header() + fuji + "2025-08-11,\"\",x\r\n" << 2 << QStringLiteral("項目が 7 個");
    QTest::newRow("bad date") << Header() + fuji + "2025-02-30,\"\"\r\n" << 2 << QStringLiteral("日付");
    QTest::newRow("date not ISO") << Header() + fuji + "2025/08/11,\"\"\r\n" << 2 << QStringLiteral("日付");
    QTest::newRow("bad latitude") << Header() + "\"山\",\"\",35.6139,138.4339,2025-08-11,\"\"\r\n"
                                  << 2 << QStringLiteral("緯度");
    QTest::newRow("bad longitude") << Header() + "\"山\",\"\",35.2139,東経,2025-08-11,\"\"\r\n"
                                   << 2 << QStringLiteral("経度");
    QTest::newRow("no name") << Header() + "\"\",\"\",35.2139,138.4339,2025-08-11,\"\"\r\n"
                             << 2 << QStringLiteral("山名");
    QTest::newRow("twice the same summit") << Header() + fuji + "2025-08-11,\"\"\r\n" + fuji + "2024-08-11,\"\"\r\n"
                                           << 3 << QStringLiteral("二度");
    QTest::newRow("invalid UTF-8") << Header() + fuji
            + "2025-08-11,\"\"\r\n\"\xff\xfe\",\"\",35,138,2025-08-11,\"\"\r\n"
                                   << 3 << QStringLiteral("UTF-8");
    QTest::newRow("quote not closed") << Header() + fuji + "2025-08-11,\"memo\r\n" << 2 << QStringLiteral("引用符");
    QTest::newRow("one byte over the bound")
        << Header() + QByteArray(kMaxClimbLogBytes + 1 - Header().size(), 'x') << 0 << QStringLiteral("大きすぎ");
}

void TestClimbLog::brokenLogIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("climbs.csv"));
    WriteBytes(path, bytes);
    // An earlier broken log of the same day is not overwritten either.
    const QString earlier = path + QStringLiteral(".broken-2026-05-01");
    WriteBytes(earlier, "earlier");

    const ClimbLogReadResult r = ReadClimbLog(path);
    QCOMPARE(int(r.status), int(ClimbLogStatus::Broken));
    QCOMPARE(r.line, line);
    QVERIFY2(r.reason.contains(reason), qPrintable(r.reason));

    auto s = NewState(path, {kFuji});
    const QString message = OpenClimbLog(*s, QDate(2026, 5, 1));
    const QString kept = earlier + QStringLiteral("-2");
    QVERIFY(message.contains(QDir::toNativeSeparators(path)));
    QVERIFY(message.contains(QDir::toNativeSeparators(kept)));
    if (line > 0)
        QVERIFY(message.contains(QStringLiteral("%1 行目").arg(line)));
    QCOMPARE(FileBytes(kept), bytes);
    QCOMPARE(FileBytes(earlier), QByteArray("earlier"));
    QVERIFY(!QFile::exists(path));

    // A new log is started and saved.
    QCOMPARE(s->Climbs.size(), 0);
    QVERIFY(MarkClimbed(*s, kFuji, QDate(2026, 5, 1), QString()).ok);
    QCOMPARE(int(ReadClimbLog(path).status), int(ClimbLogStatus::Read));
}

void TestClimbLog::logThatIsADirectory()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("climbs.csv"));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    auto s = NewState(path, {kFuji});
    const QString message = OpenClimbLog(*s, QDate(2026, 5, 1));
    QVERIFY(message.contains(QStringLiteral("通常のファイルではありません")));
    QVERIFY(QFileInfo(path + QStringLiteral(".broken-2026-05-01/inside")).isDir());
    QVERIFY(MarkClimbed(*s, kFuji, QDate(2026, 5, 1), QString()).ok);
}

void TestClimbLog::unwritableDirectoryChangesNothing_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only folder") << true;
    QTest::newRow("folder is a file") << false;
}

void TestClimbLog::unwritableDirectoryChangesNothing()
{
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Kumoro"));
    const QString path = folder + QStringLiteral("/climbs.csv");
    auto s = NewState(path, {kFuji, kKomaKiso});
    QVERIFY(MarkClimbed(*s, kKomaKiso, QDate(2024, 7, 1), QString()).ok);
    const QByteArray before = FileBytes(path);
    if (readOnly) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        if (QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly))
            QSKIP("running as a user whom permissions do not stop");
    } else {
        s->ClimbLogFile = dir.filePath(QStringLiteral("file/climbs.csv"));
        WriteBytes(dir.filePath(QStringLiteral("file")), "not a folder");
    }
    const SaveResult marked = MarkClimbed(*s, kFuji, QDate(2026, 5, 1), QString());
    const SaveResult unmarked = UnmarkClimbed(*s, kKomaKiso);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!marked.ok);
    QVERIFY2(marked.message.contains(QDir::toNativeSeparators(QFileInfo(s->ClimbLogFile).absolutePath())),
             qPrintable(marked.message));
    QVERIFY(!unmarked.ok);
    QVERIFY(!s->Climbs.isClimbed(kFuji));
    QVERIFY(s->Climbs.isClimbed(kKomaKiso));
    QCOMPARE(FileBytes(path), before);
}

void TestClimbLog::twoInstancesKeepEachOthersClimbs()
{
    const MtRecord ainodake = Summit(QStringLiteral("間ノ岳"), 128160, 497890, 1, 3190);
    const MtRecord aosoreyama = Summit(QStringLiteral("青麻山"), 137000, 506000);
    const MtRecord aonagi = Summit(QStringLiteral("青薙山"), 127800, 497800);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kumoro/climbs.csv"));
    auto a = NewState(path, {ainodake, aosoreyama, aonagi});
    auto b = NewState(path, {ainodake, aosoreyama, aonagi});
    QCOMPARE(OpenClimbLog(*a, QDate(2026, 5, 1)), QString());
    QCOMPARE(OpenClimbLog(*b, QDate(2026, 5, 1)), QString());

    QVERIFY(MarkClimbed(*a, ainodake, QDate(2025, 8, 1), QString()).ok);
    QVERIFY(MarkClimbed(*b, aosoreyama, QDate(2025, 8, 2), QString()).ok);
    QVERIFY(MarkClimbed(*a, aonagi, QDate(2025, 8, 3), QString()).ok);
    ClimbLog onDisk = ReadClimbLog(path).log;
    QCOMPARE(onDisk.size(), 3);
    QCOMPARE(a->Climbs.entries(), onDisk.entries());  // a now shows b's climb too

    // A log restored by hand meanwhile is the base of the next change.
    WriteBytes(path, Header() + "\"富士山\",\"ふじさん\",35.2139,138.4339,2020-07-01,\"\"\r\n");
    QVERIFY(UnmarkClimbed(*b, aosoreyama).ok);  // not in the file: nothing to write
    QVERIFY(MarkClimbed(*b, aonagi, QDate(2025, 8, 4), QStringLiteral("b")).ok);
    onDisk = ReadClimbLog(path).log;
    QCOMPARE(onDisk.size(), 2);
    QCOMPARE(onDisk.entries()[0].Sanmei, QStringLiteral("富士山"));
    QCOMPARE(onDisk.entries()[1].Memo, QStringLiteral("b"));
    QCOMPARE(b->Climbs.entries(), onDisk.entries());

    // A file that cannot be read now is not written over.
    const QByteArray broken = Header() + "\"x\",\"\",99.0000,138.0000,2020-01-01,\"\"\r\n";
    WriteBytes(path, broken);
    const SaveResult r = MarkClimbed(*a, ainodake, QDate(2025, 8, 5), QString());
    QVERIFY(!r.ok);
    QVERIFY2(r.message.contains(QStringLiteral("2 行目")), qPrintable(r.message));
    QCOMPARE(FileBytes(path), broken);
}

void TestClimbLog::severalChangesInOneWrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("climbs.csv"));
    auto s = NewState(path, {kFuji, kKomaKiso, kKomaKai});
    QVERIFY(MarkClimbed(*s, kKomaKai, QDate(2020, 1, 1), QString()).ok);
    const SaveResult r =
        ApplyClimbChanges(*s,
                          {MarkChange(kFuji, QDate(2025, 8, 1), QString()),
                           MarkChange(kKomaKiso, QDate(2025, 8, 1), QString()), UnmarkChange(kKomaKai)},
                          QDate(2026, 5, 1));
    QVERIFY(r.ok);
    QCOMPARE(ReadClimbLog(path).log.entries(), s->Climbs.entries());
    QCOMPARE(s->Climbs.size(), 2);
    QVERIFY(!s->Climbs.isClimbed(kKomaKai));

    // One change out of bounds refuses them all.
    const QByteArray before = FileBytes(path);
    QVERIFY(!ApplyClimbChanges(*s, {UnmarkChange(kFuji), MarkChange(kKomaKai, QDate(2026, 5, 2), QString())},
                               QDate(2026, 5, 1))
                 .ok);
    QCOMPARE(FileBytes(path), before);
    QVERIFY(s->Climbs.isClimbed(kFuji));
}

void TestClimbLog::refreshFollowsTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("climbs.csv"));
    auto a = NewState(path, {kFuji});
    auto b = NewState(path, {kFuji});
    QVERIFY(!RefreshClimbLog(*b));
    QVERIFY(MarkClimbed(*a, kFuji, QDate(2025, 8, 1), QString()).ok);
    QVERIFY(RefreshClimbLog(*b));
    QVERIFY(b->Climbs.isClimbed(kFuji));
    QVERIFY(!RefreshClimbLog(*b));
    WriteBytes(path, "broken");  // kept as it was until the file reads again
    QVERIFY(!RefreshClimbLog(*b));
    QVERIFY(b->Climbs.isClimbed(kFuji));
    QVERIFY(QFile::remove(path));
    QVERIFY(RefreshClimbLog(*b));
    QCOMPARE(b->Climbs.size(), 0);
}

void TestClimbLog::limitsRefuseAndWriteNothing_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("memoLength");
    QTest::addColumn<bool>("ok");
    const QDate today(2026, 5, 1);
    QTest::newRow("today") << today << 3 << 0 << true;
    QTest::newRow("tomorrow") << today.addDays(1) << 3 << 0 << false;
    QTest::newRow("in 200 years") << QDate(2226, 12, 17) << 3 << 0 << false;
    QTest::newRow("longest memo") << today << 3 << int(kMaxClimbMemoLength) << true;
    QTest::newRow("memo one longer") << today << 3 << int(kMaxClimbMemoLength) + 1 << false;
    QTest::newRow("longest name") << today << int(kMaxClimbNameLength) << 0 << true;
    QTest::newRow("name one longer") << today << int(kMaxClimbNameLength) + 1 << 0 << false;
}

void TestClimbLog::limitsRefuseAndWriteNothing()
{
    QFETCH(QDate, date);
    QFETCH(int, nameLength);
    QFETCH(int, memoLength);
    QFETCH(bool, ok);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("climbs.csv"));
    auto s = NewState(path, {kFuji});
    QVERIFY(MarkClimbed(*s, kFuji, QDate(2025, 8, 1), QString()).ok);
    const QByteArray before = FileBytes(path);
    MtRecord summit = Summit(QString(nameLength, u'山'), 128000, 497000);
    const SaveResult r =
        ApplyClimbChanges(*s, {MarkChange(summit, date, QString(memoLength, u'メ'))}, QDate(2026, 5, 1));
    QCOMPARE(r.ok, ok);
    QCOMPARE(s->Climbs.isClimbed(summit), ok);
    if (ok) {
        QCOMPARE(ReadClimbLog(path).log.entries(), s->Climbs.entries());  // and it reads back
    } else {
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(FileBytes(path), before);
    }
}

void TestClimbLog::readerBoundsTheFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<bool>("read");
    const QString longest(kMaxClimbNameLength, u'山');
    const QString tooLong(kMaxClimbNameLength + 1, u'山');
    QTest::newRow("longest fields") << longest << longest << QString(kMaxClimbMemoLength, u'"') << true;
    QTest::newRow("name too long") << tooLong << QString() << QString() << false;
    QTest::newRow("reading too long") << QStringLiteral("山") << tooLong << QString() << false;
    QTest::newRow("memo too long") << QStringLiteral("山") << QString() << QString(kMaxClimbMemoLength + 1, u'x')
                                   << false;
}

void TestClimbLog::readerBoundsTheFields()
{
    QFETCH(QString, name);
    QFETCH(QString, reading);
    QFETCH(QString, memo);
    QFETCH(bool, read);
    ClimbLog log;
    log.set(ClimbEntry{name, reading, 128000, 497000 * 19, QDate(2020, 1, 1), memo});
    const ClimbLogReadResult r = ParseClimbLog(ClimbLogBytes(log));
    QCOMPARE(r.status == ClimbLogStatus::Read, read);
    if (read)
        QCOMPARE(r.log.entries(), log.entries());
    else
        QCOMPARE(r.line, 2);
}

void TestClimbLog::fileSizeAtTheBound()
{
    // Entries of one size, then one whose fields make the file exactly as
    // large as the reader accepts.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("climbs.csv"));
    const auto entry = [](int32_t lat, qsizetype name, qsizetype reading, qsizetype memo) {
        return ClimbEntry{QString(name, u'n'), QString(reading, u'r'), lat,
                          497000 * 19,         QDate(2020, 1, 1),      QString(memo, u'm')};
    };
    const auto lineBytes = [](const ClimbEntry& e) {
        ClimbLog one;
        one.set(e);
        return ClimbLogBytes(one).size() - ClimbLogBytes(ClimbLog()).size();
    };
    const qint64 perEntry = lineBytes(entry(100000, kMaxClimbNameLength, kMaxClimbNameLength, 0));
    const qint64 shortest = lineBytes(entry(100000, 1, 0, 0));
    const qint64 count = (kMaxClimbLogBytes - ClimbLogBytes(ClimbLog()).size() - shortest) / perEntry;
    ClimbLog log;
    for (int32_t i = 0; i < count; ++i)
        log.set(entry(100000 + i, kMaxClimbNameLength, kMaxClimbNameLength, 0));
    QVERIFY(WriteClimbLog(path, log).ok);
    const qint64 room = kMaxClimbLogBytes - QFileInfo(path).size() - shortest;
    QVERIFY(room > 0 && room < perEntry);
    const qsizetype memo = qMin<qint64>(room, kMaxClimbMemoLength);
    const qsizetype name = 1 + qMin<qint64>(room - memo, kMaxClimbNameLength - 1);
    const qsizetype reading = room - memo - (name - 1);
    QVERIFY(reading <= kMaxClimbNameLength);
    const ClimbEntry fits = entry(99999, name, reading, memo);

    auto s = NewState(path);
    QCOMPARE(OpenClimbLog(*s, QDate(2026, 5, 1)), QString());
    QVERIFY(ApplyClimbChanges(*s, {ClimbChange{true, fits}}, QDate(2026, 5, 1)).ok);
    QCOMPARE(QFileInfo(path).size(), kMaxClimbLogBytes);
    QCOMPARE(int(ReadClimbLog(path).status), int(ClimbLogStatus::Read));

    ClimbEntry oneMore = fits;
    oneMore.Memo.chop(1);
    oneMore.Memo += QStringLiteral("\"");  // two bytes in the file
    const SaveResult r = ApplyClimbChanges(*s, {ClimbChange{true, oneMore}}, QDate(2026, 5, 1));
    QVERIFY(!r.ok);
    QVERIFY2(r.message.contains(QString::number(kMaxClimbLogBytes)), qPrintable(r.message));
    QCOMPARE(QFileInfo(path).size(), kMaxClimbLogBytes);
    QCOMPARE(s->Climbs.find(fits.Sanmei, fits.Lat, fits.Lon)->Memo, fits.Memo);
}

void TestClimbLog::interruptedSaveLeftoversRemoved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("climbs.csv"));
    auto s = NewState(path, {kFuji});
    QVERIFY(MarkClimbed(*s, kFuji, QDate(2025, 8, 1), QString()).ok);
    // A copy left by a save ended before its rename, and a fresh one that
    // may belong to a save in progress.
    const QString old = path + QStringLiteral(".AbCdEf");
    const QString fresh = path + QStringLiteral(".GhIjKl");
    WriteBytes(old, FileBytes(path));
    WriteBytes(fresh, FileBytes(path));
    {
        QFile f(old);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        QFile log(path);
        QVERIFY(log.open(QIODevice::ReadWrite));
        QVERIFY(log.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
    }
    QCOMPARE(OpenClimbLog(*s, QDate(2026, 5, 1)), QString());
    QVERIFY(!QFile::exists(old));
    QVERIFY(QFile::exists(fresh));
    QVERIFY(s->Climbs.isClimbed(kFuji));
}

void TestClimbLog::extractionCriterion_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("meizanOn");
    QTest::addColumn<bool>("hyokoOn");
    QTest::addColumn<QList<int>>("expected");
    // 0 富士山 (climbed, 百名山, 3776), 1 駒ヶ岳 (百名山, 2956), 2 駒ヶ岳 (climbed,
    // 百名山, 2967), 3 低山 (climbed, no list, 500).
    QTest::newRow("all") << int(ClimbFilter::All) << false << false << QList<int>{0, 1, 2, 3};
    QTest::newRow("not climbed") << int(ClimbFilter::NotClimbed) << false << false << QList<int>{1};
    QTest::newRow("climbed") << int(ClimbFilter::Climbed) << false << false << QList<int>{0, 2, 3};
    QTest::newRow("climbed, 百名山") << int(ClimbFilter::Climbed) << true << false << QList<int>{0, 2};
    QTest::newRow("climbed, 百名山, 2000-3000 m") << int(ClimbFilter::Climbed) << true << true << QList<int>{2};
    QTest::newRow("not climbed, 2000-3000 m") << int(ClimbFilter::NotClimbed) << false << true << QList<int>{1};
    QTest::newRow("all, 百名山, 2000-3000 m") << int(ClimbFilter::All) << true << true << QList<int>{1, 2};
}

void TestClimbLog::extractionCriterion()
{
    QFETCH(int, filter);
    QFETCH(bool, meizanOn);
    QFETCH(bool, hyokoOn);
    QFETCH(QList<int>, expected);
    QTemporaryDir dir;
    const MtRecord low = Summit(QStringLiteral("低山"), 126000, 500000, 0, 500);
    auto s = NewState(dir.filePath(QStringLiteral("climbs.csv")), {kFuji, kKomaKiso, kKomaKai, low});
    for (const MtRecord& r : {kFuji, kKomaKai, low})
        QVERIFY(MarkClimbed(*s, r, QDate(2020, 1, 1), QString()).ok);
    s->MeizanLevel = 1;
    s->HyokoL = 2000;
    s->HyokoH = 3000;
    s->ExMeizan = meizanOn ? kTrue : kFalse;
    s->ExHyoko = hyokoOn ? kTrue : kFalse;
    s->ExTozan = ClimbFilter(filter);
    ExtractData(*s);
    QCOMPARE(Extracted(*s), expected);
}

void TestClimbLog::extractAllSwitchesTheCriterionOff()
{
    QTemporaryDir dir;
    auto s = NewState(dir.filePath(QStringLiteral("climbs.csv")), {kFuji, kKomaKiso});
    QVERIFY(MarkClimbed(*s, kFuji, QDate(2020, 1, 1), QString()).ok);
    s->ExTozan = ClimbFilter::Climbed;
    ExtractData(*s);
    QCOMPARE(Extracted(*s), QList<int>{0});
    ExtractAll(*s);
    QCOMPARE(int(s->ExTozan), int(ClimbFilter::All));
    QCOMPARE(Extracted(*s), (QList<int>{0, 1}));
}

void TestClimbLog::progressAgainstTheDatabase()
{
    QTemporaryDir dir;
    const MtRecord nijuu = Summit(QStringLiteral("二百の山"), 130000, 500000, 2);
    const MtRecord plain = Summit(QStringLiteral("無名の山"), 130100, 500100, 0);
    auto s = NewState(dir.filePath(QStringLiteral("climbs.csv")), {kFuji, kKomaKiso, kKomaKai, nijuu, plain});
    for (const MtRecord& r : {kFuji, kKomaKai, plain})
        QVERIFY(MarkClimbed(*s, r, QDate(2020, 1, 1), QString()).ok);
    // A summit of the log that the loaded database does not hold.
    QVERIFY(MarkClimbed(*s, Summit(QStringLiteral("よその山"), 120000, 480000, 1), QDate(2019, 1, 1), QString()).ok);

    const std::vector<ListProgress> p = FamousListProgress(*s);
    QCOMPARE(int(p.size()), 2);  // no 三百名山 in this database
    QCOMPARE(ProgressText(p[0]), QStringLiteral("日本百名山 2 / 3"));
    QCOMPARE(ProgressText(p[1]), QStringLiteral("日本二百名山 0 / 1"));

    s->MtCount = 0;
    QVERIFY(FamousListProgress(*s).empty());
}

void TestClimbLog::tableRowsAndCsv()
{
    QTemporaryDir dir;
    MtRecord fuji = kFuji;
    fuji.Ken1 = QStringLiteral("静岡県");
    fuji.Ken2 = QStringLiteral("山梨県");
    auto s = NewState(dir.filePath(QStringLiteral("climbs.csv")), {kKomaKiso, fuji});
    QVERIFY(MarkClimbed(*s, fuji, QDate(2025, 8, 11), QStringLiteral("晴れ")).ok);
    QVERIFY(MarkClimbed(*s, Summit(QStringLiteral("よその山"), 120000, 480000), QDate(2019, 1, 1), QString()).ok);

    const std::vector<ClimbRow> rows = ClimbRows(*s);
    QCOMPARE(int(rows.size()), 2);
    QCOMPARE(rows[0].mtIndex, 1);
    QCOMPARE(rows[0].ken, QStringLiteral("静岡県・山梨県"));
    QCOMPARE(rows[1].mtIndex, -1);
    QCOMPARE(QString::fromUtf8(ClimbRowsCsv(rows)),
             QStringLiteral("\"登頂日\",\"山名\",\"読み\",\"標高\",\"所在地\",\"名山\",\"メモ\"\r\n"
                            "\"2025-08-11\",\"富士山\",\"よみ\",\"3776\",\"静岡県・山梨県\",\"日本百名山\",\"晴れ\"\r\n"
                            "\"2019-01-01\",\"よその山\",\"よみ\",\"\",\"\",\"\",\"\"\r\n"));
}

void TestClimbLog::decimalDegrees_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("degrees");
    QTest::newRow("35°21'39\"") << qint64(127299) << QStringLiteral("35.360833");
    QTest::newRow("whole degree") << qint64(36 * 3600) << QStringLiteral("36.000000");
    QTest::newRow("half rounds up") << qint64(9) << QStringLiteral("0.002500");
    QTest::newRow("one second") << qint64(1) << QStringLiteral("0.000278");
    QTest::newRow("138°43'39\"") << qint64(499419) << QStringLiteral("138.727500");
    QTest::newRow("west") << qint64(-1) << QStringLiteral("-0.000278");
}

void TestClimbLog::decimalDegrees()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, degrees);
    QCOMPARE(DecimalDegrees(seconds), degrees);
}

void TestClimbLog::gpxReadByGpsbabel()
{
    const QString gpsbabel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    if (gpsbabel.isEmpty())
        QSKIP("gpsbabel is not installed (scripts/install-deps test)");
    QTemporaryDir dir;
    MtRecord fuji = kFuji;
    fuji.Ken2 = QStringLiteral("山梨県");
    auto s = NewState(dir.filePath(QStringLiteral("climbs.csv")), {fuji, kKomaKiso, kKomaKai});
    s->MtData[1].Sanmei = QStringLiteral("駒ヶ岳 <木曽> & \"中央\"");
    QVERIFY(MarkClimbed(*s, fuji, QDate(2025, 8, 11), QString()).ok);
    s->ExtIndex[0] = 0;
    s->ExtIndex[1] = 1;
    s->ExtCount = 2;  // the third is not extracted: not written

    const QString gpx = dir.filePath(QStringLiteral("out.gpx"));
    QVERIFY(WriteGpx(gpx, *s).ok);
    const QByteArray bytes = FileBytes(gpx);
    QVERIFY(bytes.contains("<time>2025-08-11T00:00:00Z</time>"));
    QVERIFY(bytes.contains(QStringLiteral("<type>日本百名山</type>").toUtf8()));
    QVERIFY(bytes.contains(QStringLiteral("<desc>よみ 長野県・山梨県</desc>").toUtf8()));

    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    QProcess babel;
    babel.start(gpsbabel,
                {QStringLiteral("-i"), QStringLiteral("gpx"), QStringLiteral("-f"), gpx, QStringLiteral("-o"),
                 QStringLiteral("unicsv"), QStringLiteral("-F"), csv});
    QVERIFY(babel.waitForFinished(30000));
    QVERIFY2(babel.exitCode() == 0, babel.readAllStandardError().constData());
    QStringList lines =
        QString::fromUtf8(FileBytes(csv)).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    const QStringList header = lines.takeFirst().split(QLatin1Char(','));
    const int name = header.indexOf(QStringLiteral("Name"));
    const int lat = header.indexOf(QStringLiteral("Latitude"));
    const int lon = header.indexOf(QStringLiteral("Longitude"));
    QVERIFY2(name >= 0 && lat >= 0 && lon >= 0, qPrintable(header.join(QLatin1Char(','))));
    const QStringList expectedNames{QStringLiteral("富士山"), QStringLiteral("駒ヶ岳 <木曽> & \"中央\"")};
    const QList<QPair<QString, QString>> expectedPositions{{QStringLiteral("35.360833"), QStringLiteral("138.727500")},
                                                           {QStringLiteral("35.797222"), QStringLiteral("137.966667")}};
    for (int i = 0; i < 2; ++i) {
        // unicsv quotes a field with a quote in it, doubling the quote.
        QStringList fields;
        QString field;
        bool quoted = false;
        for (const QChar c : lines[i]) {
            if (c == u'"')
                quoted = !quoted;
            if (c == u',' && !quoted) {
                fields << field;
                field.clear();
            } else {
                field += c;
            }
        }
        fields << field;
        QString n = fields.value(name);
        if (n.startsWith(u'"'))
            n = n.mid(1, n.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        QCOMPARE(n, expectedNames[i]);
        QCOMPARE(fields.value(lat).toDouble(), expectedPositions[i].first.toDouble());
        QCOMPARE(fields.value(lon).toDouble(), expectedPositions[i].second.toDouble());
    }
}

void TestClimbLog::gpxFileName_data()
{
    QTest::addColumn<int>("exMeizan");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::newRow("no extraction by list") << 0 << 1 << "kumoro_2026-12-17.gpx";
    QTest::newRow("百名山") << int(kTrue) << 1 << "百名山_2026-12-17.gpx";
    QTest::newRow("二百名山") << int(kTrue) << 2 << "二百名山_2026-12-17.gpx";
    QTest::newRow("三百名山") << int(kTrue) << 3 << "三百名山_2026-12-17.gpx";
    QTest::newRow("a level on no list") << int(kTrue) << 0 << "kumoro_2026-12-17.gpx";
}

void TestClimbLog::gpxFileName()
{
    QFETCH(int, exMeizan);
    QFETCH(int, level);
    QFETCH(QString, name);
    State s;
    s.ExMeizan = int16_t(exMeizan);
    s.MeizanLevel = int16_t(level);
    QCOMPARE(GpxFileName(s, QDate(2026, 12, 17)), name);
}

QTEST_GUILESS_MAIN(TestClimbLog)
#include "tst_climb_log.moc"
