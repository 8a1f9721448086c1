// The per-user settings store: defaults, round trip, text forms, bad values
// and a store that cannot be written.
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/state.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives a State as it stands before any settings are read. Each call makes an independent one, so
// a test can save from one and load into another as a later run of the program would, or hold two
// as instances running side by side.
std::unique_ptr<State> FreshState()
{
    auto s = std::make_unique<State>();
    s->AppDir = QStringLiteral("/opt/kumoro");  // no trailing "/": the store adds it
    SetLayoutConstants(*s);
    return s;
}

// Replaces the settings file with exactly these bytes. Each file gets a new
// modification time so that QSettings never answers from its cached copy.
void WriteStore(const QByteArray& bytes)
{
    // Counts over the whole test run, not per test: the first file is stamped 10 seconds ahead of
    // the clock, the second 20, and so on. Files written within the same moment therefore still
    // differ in time.
    static int generation = 0;
    const QString path = SettingsFilePath();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    // Opened again after the close so that the bytes are already on disk when the time is set; a
    // write flushed afterwards would replace it with the current time.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(
        file.setFileTime(QDateTime::currentDateTime().addSecs(++generation * 10), QFileDevice::FileModificationTime));
}

// A missing file and an empty one both give an empty array, so a test that needs to tell them
// apart has to ask for the file's existence.
QByteArray StoreBytes()
{
    QFile file(SettingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads one value through a QSettings object of its own, independent of the loading code under
// test. The key has the form "Section/Name", and a missing key gives an empty string.
QString Stored(const QString& key)
{
    return QSettings(SettingsFilePath(), QSettings::IniFormat).value(key).toString();
}

}  // namespace

// The tests put bytes into the settings file or save a State, then load a fresh State or look at
// the file itself. They share no member data, but they do share one settings path on disk, so
// whatever a test leaves there beside the settings file, or does to the directory, it has to undo
// itself. Saving and loading are taken as pairs: SaveSettings for view and windows,
// SaveFileSettings for the file choices, SaveListSettings for the list.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // Qt calls this before each test and each data row. It removes the settings file alone, not
    // the directory or other files in it.
    void init() { QFile::remove(SettingsFilePath()); }

    void settingsFileIsTheUsersKumoroIni();
    void emptyStoreGivesFirstRunState();
    void farCornerDefaultsFromStoredNearCorner_data();
    void farCornerDefaultsFromStoredNearCorner();
    void storedFlags_data();
    void storedFlags();
    void everyKeyRoundTrips();
    void detailWindowKeysUntouchedWhenNeverOpened();
    void fileSettingsWriteTheirFourKeys();
    void integersStoredAsPlainText();
    void badValuesGiveTheDefault_data();
    void badValuesGiveTheDefault();
    void textWithCommaKeptWhole();
    void saveReplacesTheFileInOneStep();
    void unwritableStoreWarnsOnce();
    void cp932TextKeepsItsPath_data();
    void cp932TextKeepsItsPath();
    void garbageStoreIsReplacedWithoutWarning();
    void garbageStoreThatCannotBeReplacedWarns();
    void saveCountsWhenTheFileWasReplaced();
    void interruptedSaveLeftoversRemoved();
    void listKeysInTheirOwnSection();
    void anotherInstancesChangesSurviveExit();
};

void TestSettings::settingsFileIsTheUsersKumoroIni()
{
    // The test run has to set this variable to a directory of its own, because the tests delete
    // and overwrite the settings file found under it.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!config.isEmpty());
    QCOMPARE(SettingsFilePath(), config + QStringLiteral("/Kumoro/Kumoro.ini"));
}

void TestSettings::emptyStoreGivesFirstRunState()
{
    auto s = FreshState();
    LoadSettings(*s);
    // AppDir was given without a trailing slash; the directory and both file names built from it
    // show the slash added once.
    QCOMPARE(s->MapDir, QStringLiteral("/opt/kumoro/"));
    QCOMPARE(s->MtDataFile, QStringLiteral("/opt/kumoro/Yamdat.csv"));
    QCOMPARE(s->TownDataFile, QStringLiteral("/opt/kumoro/Town.csv"));
    QCOMPARE(s->InitReadData, kTrue);
    QCOMPARE(s->KumoroWindow.Top, 0);
    QCOMPARE(s->KumoroWindow.Left, 0);
    QCOMPARE(s->KumoroWindow.Height, 5688);
    QCOMPARE(s->KumoroWindow.Width, 6696);
    QCOMPARE(s->MtDatWindow.Top, 0);
    QCOMPARE(s->MtDatWindow.Left, 0);
    QCOMPARE(s->MtDatWindow.Height, 4668);
    QCOMPARE(s->MtDatWindow.Width, 6096);
    QCOMPARE(int16_t(s->View.Disp()), int16_t(1));
    QVERIFY((s->View.Shukushaku() == std::array{false, true, true}));
    QCOMPARE(int16_t(s->View.Ex_Level()), int16_t(1));
    // The default view runs from the near corner by +287280 in X and -11970 in Y: 9644400 + 287280
    // = 9931680 and 165600 - 11970 = 153630. The next test relies on the same two distances.
    QCOMPARE(s->View.DispX0(), 9644400);
    QCOMPARE(s->View.DispY0(), 165600);
    QCOMPARE(s->View.DispX1(), 9931680);
    QCOMPARE(s->View.DispY1(), 153630);
    QVERIFY((s->View.options().Sanmei == std::array{false, false, false}));
    QVERIFY(!s->View.options().ScaleBar);
    QVERIFY(!QFile::exists(SettingsFilePath()));  // reading creates nothing
}

void TestSettings::farCornerDefaultsFromStoredNearCorner_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    // The far corner follows the stored near one: 9000000 + 287280 = 9287280. Y has no stored
    // value and keeps its default.
    QTest::newRow("DispX0 only") << QByteArray("[Disp]\nDispX0=9000000\n") << 9287280 << 153630;
    // Y runs downwards: 100000 - 11970 = 88030.
    QTest::newRow("DispY0 only") << QByteArray("[Disp]\nDispY0=100000\n") << 9931680 << 88030;
    QTest::newRow("far corner stored") << QByteArray("[Disp]\nDispX0=9000000\nDispX1=9100000\nDispY1=150000\n")
                                       << 9100000 << 150000;
    // An unreadable near corner counts as absent, so the far one is derived from the default
    // 9644400 and not from zero.
    QTest::newRow("DispX0 garbage") << QByteArray("[Disp]\nDispX0=east\n") << 9931680 << 153630;
}

void TestSettings::farCornerDefaultsFromStoredNearCorner()
{
    QFETCH(QByteArray, store);
    QFETCH(int, x1);
    QFETCH(int, y1);
    WriteStore(store);
    auto s = FreshState();
    LoadSettings(*s);
    QCOMPARE(s->View.DispX1(), x1);
    QCOMPARE(s->View.DispY1(), y1);
}

void TestSettings::storedFlags_data()
{
    // Shukushaku4 is true by default, the names' and the scale bar's flags
    // false; the file holds -1 or 0.
    QTest::addColumn<QByteArray>("value");
    // One stored text has two expected results, because an invalid flag falls back to its own
    // default: true for Shukushaku4, false for the overlay flags.
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("overlayShown");
    QTest::newRow("-1") << QByteArray("-1") << true << true;
    QTest::newRow("0") << QByteArray("0") << false << false;
    QTest::newRow("3 is no flag") << QByteArray("3") << true << false;
    QTest::newRow("1 is no flag") << QByteArray("1") << true << false;
    QTest::newRow("text") << QByteArray("yes") << true << false;
}

void TestSettings::storedFlags()
{
    QFETCH(QByteArray, value);
    // The neighbours Shukushaku1, Shukushaku16 and Sanmei1 hold valid values opposite to their
    // defaults, which shows that a bad value disturbs no other flag. Sanmei16 is left out to test
    // a missing key beside present ones.
    WriteStore("[Disp]\nShukushaku1=-1\nShukushaku4=" + value
               + "\nShukushaku16=0\n[Overlay]\nSanmei1=-1\nSanmei4=" + value + "\nScaleBar=" + value + "\n");
    auto s = FreshState();
    LoadSettings(*s);
    // QTEST compares with the named column of the current data row.
    QTEST(s->View.Shukushaku()[1], "shown");
    QCOMPARE(s->View.Shukushaku()[0], true);
    QCOMPARE(s->View.Shukushaku()[2], false);
    QTEST(s->View.options().Sanmei[1], "overlayShown");
    QTEST(s->View.options().ScaleBar, "overlayShown");
    QCOMPARE(s->View.options().Sanmei[0], true);
    QCOMPARE(s->View.options().Sanmei[2], false);
}

void TestSettings::everyKeyRoundTrips()
{
    // Each value compared below as stored differs from its default; a key that was not written or
    // not read would come back as the default and fail.
    auto s = FreshState();
    s->MapDir = QStringLiteral("/home/hiker/地図/");
    s->MtDataFile = QStringLiteral("/home/hiker/山 データ/Yamdat.csv");
    s->TownDataFile = QStringLiteral("/home/hiker/Town2.csv");
    s->InitReadData = kFalse;
    s->KumoroWindow.Top = -120;
    s->KumoroWindow.Left = 1200;
    s->KumoroWindow.Height = 7000;
    // 32767 here and -32768 below are the limits of the 16-bit window fields.
    s->KumoroWindow.Width = 32767;
    // Without this flag the detail window's four keys would not be saved, as the next test shows.
    s->MtDatLoaded = kTrue;
    s->MtDatWindow.Top = 360;
    s->MtDatWindow.Left = -32768;
    s->MtDatWindow.Height = 5000;
    s->MtDatWindow.Width = 6000;
    s->View.setDisp(MountainDisplay::Always);
    s->View.setShukushaku({true, false, false});
    s->View.setOptions(DrawingOptions{{false, true, true}, true});
    s->View.setEx_Level(Magnification::X16);
    // The width, 17955, is the default 287280 divided by 16, in keeping with the X16 magnification
    // set above.
    s->View.setRect({9700000, 130000, 9717955, 129251});
    s->HelpFile = QStringLiteral("/opt/kumoro/Kumoro.HLP");

    QVERIFY(SaveSettings(*s).empty());

    auto r = FreshState();
    LoadSettings(*r);
    QCOMPARE(r->MapDir, s->MapDir);
    QCOMPARE(r->MtDataFile, s->MtDataFile);
    QCOMPARE(r->KumoroWindow.Top, s->KumoroWindow.Top);
    QCOMPARE(r->KumoroWindow.Left, s->KumoroWindow.Left);
    QCOMPARE(r->KumoroWindow.Height, s->KumoroWindow.Height);
    QCOMPARE(r->KumoroWindow.Width, s->KumoroWindow.Width);
    QCOMPARE(r->MtDatWindow.Top, s->MtDatWindow.Top);
    QCOMPARE(r->MtDatWindow.Left, s->MtDatWindow.Left);
    QCOMPARE(r->MtDatWindow.Height, s->MtDatWindow.Height);
    QCOMPARE(r->MtDatWindow.Width, s->MtDatWindow.Width);
    QCOMPARE(r->View.Disp(), s->View.Disp());
    QCOMPARE(r->View.Shukushaku(), s->View.Shukushaku());
    QCOMPARE(r->View.options(), s->View.options());
    QVERIFY(r->View.options().ScaleBar);
    QCOMPARE(int16_t(r->View.Ex_Level()), int16_t(s->View.Ex_Level()));
    QCOMPARE(r->View.DispX0(), s->View.DispX0());
    QCOMPARE(r->View.DispY0(), s->View.DispY0());
    QCOMPARE(r->View.DispX1(), s->View.DispX1());
    QCOMPARE(r->View.DispY1(), s->View.DispY1());
    // The start-up flag and the town file are the file settings' alone.
    QCOMPARE(r->InitReadData, kTrue);
    // The saved State held Town2.csv and a false start-up flag; getting the defaults back shows
    // that SaveSettings wrote neither.
    QCOMPARE(r->TownDataFile, QStringLiteral("/opt/kumoro/Town.csv"));
    QVERIFY(!StoreBytes().contains("InitReadData"));
    QVERIFY(!StoreBytes().contains("TownDataFile"));
}

void TestSettings::detailWindowKeysUntouchedWhenNeverOpened()
{
    const QByteArray before("[Window]\nMtDat_Top=111\nMtDat_Left=222\nMtDat_Height=3333\nMtDat_Width=4444\n");
    WriteStore(before);
    auto s = FreshState();
    LoadSettings(*s);
    // The State now disagrees with the file on all four values, so the file can keep its numbers
    // only if the save leaves these keys out.
    s->MtDatWindow.Top = 1;
    s->MtDatWindow.Left = 2;
    s->MtDatWindow.Height = 3;
    s->MtDatWindow.Width = 4;
    s->MtDatLoaded = kFalse;
    QVERIFY(SaveSettings(*s).empty());

    QCOMPARE(Stored("Window/MtDat_Top"), QStringLiteral("111"));
    QCOMPARE(Stored("Window/MtDat_Left"), QStringLiteral("222"));
    QCOMPARE(Stored("Window/MtDat_Height"), QStringLiteral("3333"));
    QCOMPARE(Stored("Window/MtDat_Width"), QStringLiteral("4444"));
    // The main window's height was not in the file before, which proves that the save did take
    // place.
    QCOMPARE(Stored("Window/Kumoro_Height"), QStringLiteral("5688"));
}

void TestSettings::fileSettingsWriteTheirFourKeys()
{
    auto s = FreshState();
    s->MapDir = QStringLiteral("/maps/");
    s->InitReadData = kFalse;
    s->MtDataFile = QStringLiteral("/data/y.csv");
    s->TownDataFile = QStringLiteral("/data/t.csv");
    QVERIFY(SaveFileSettings(*s).empty());

    QSettings stored(SettingsFilePath(), QSettings::IniFormat);
    // The exact count shows that no window or view key slips into a save of the file settings.
    QCOMPARE(stored.allKeys().size(), 4);
    QCOMPARE(stored.value("Kumoro/MapDir").toString(), QStringLiteral("/maps/"));
    QCOMPARE(stored.value("Kumoro/InitReadData").toString(), QStringLiteral("0"));
    QCOMPARE(stored.value("Kumoro/MtDataFile").toString(), QStringLiteral("/data/y.csv"));
    QCOMPARE(stored.value("Kumoro/TownDataFile").toString(), QStringLiteral("/data/t.csv"));
}

void TestSettings::integersStoredAsPlainText()
{
    auto s = FreshState();
    LoadSettings(*s);
    s->MtDatLoaded = kTrue;
    // A negative far corner puts a minus sign among the numbers checked below.
    s->View.setDispX(s->View.DispX0(), -5);
    QVERIFY(SaveSettings(*s).empty());
    QVERIFY(SaveFileSettings(*s).empty());

    const QByteArray bytes = StoreBytes();
    // The newline at the end of each entry makes the match cover the value to its end: Disp=1
    // would otherwise also be found in Disp=16.
    for (const char* line :
         {"Kumoro_Top=0\n", "Kumoro_Height=5688\n", "Kumoro_Width=6696\n", "MtDat_Height=4668\n", "Disp=1\n",
          "Shukushaku1=0\n", "Shukushaku4=-1\n", "Ex_Level=1\n", "DispX0=9644400\n", "DispY0=165600\n", "DispX1=-5\n",
          "InitReadData=-1\n", "MapDir=/opt/kumoro/\n", "MtDataFile=/opt/kumoro/Yamdat.csv\n"})
        QVERIFY2(bytes.contains(line), line);
    for (const char* section : {"[Kumoro]\n", "[Window]\n", "[Disp]\n"})
        QVERIFY2(bytes.contains(section), section);
    QVERIFY(!bytes.contains("[Overlay]"));  // names and bar off, as at first start
    // QSettings marks values that are not plain text with a form beginning with @, such as
    // @Invalid(), and puts quotes round text with special characters. Neither may appear for these
    // numbers and paths.
    QVERIFY(!bytes.contains("@"));
    QVERIFY(!bytes.contains("\""));
}

void TestSettings::badValuesGiveTheDefault_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<int>("height");  // Kumoro_Height, default 5688
    QTest::addColumn<int>("dispX0");  // default 9644400
    QTest::newRow("text") << QByteArray("[Window]\nKumoro_Height=tall\n[Disp]\nDispX0=east\n") << 5688 << 9644400;
    QTest::newRow("empty") << QByteArray("[Window]\nKumoro_Height=\n[Disp]\nDispX0=\n") << 5688 << 9644400;
    // 70000 is beyond the 16-bit limit of 32767, and 2147483648 is one more than a 32-bit integer
    // holds. The value must be refused, not wrapped or cut to the limit.
    QTest::newRow("too large") << QByteArray("[Window]\nKumoro_Height=70000\n[Disp]\nDispX0=2147483648\n") << 5688
                               << 9644400;
    QTest::newRow("too small") << QByteArray("[Window]\nKumoro_Height=-32769\n[Disp]\nDispX0=-2147483649\n") << 5688
                               << 9644400;
    // The whole text has to be an integer: 12px does not count as 12, nor 5e3 as 5000.
    QTest::newRow("number then text") << QByteArray("[Window]\nKumoro_Height=12px\n[Disp]\nDispX0=5e3\n") << 5688
                                      << 9644400;
    QTest::newRow("fraction") << QByteArray("[Window]\nKumoro_Height=4.5\n") << 5688 << 9644400;
    // The outermost values that still fit are accepted, so the range check includes both ends.
    QTest::newRow("limits fit") << QByteArray("[Window]\nKumoro_Height=-32768\n[Disp]\nDispX0=2147483647\n") << -32768
                                << 2147483647;
    QTest::newRow("blanks around") << QByteArray("[Window]\nKumoro_Height= 6000 \n") << 6000 << 9644400;
    // The length is passed because the data starts with a zero byte, where a constructor taking a
    // C string would stop.
    QTest::newRow("not an ini file") << QByteArray("\x00\xff\xfe garbage [[[ =\n==\n", 20) << 5688 << 9644400;
}

void TestSettings::badValuesGiveTheDefault()
{
    QFETCH(QByteArray, store);
    QFETCH(int, height);
    QFETCH(int, dispX0);
    WriteStore(store);
    auto s = FreshState();
    LoadSettings(*s);
    QCOMPARE(int(s->KumoroWindow.Height), height);
    QCOMPARE(int(s->View.DispX0()), dispX0);
    // No row stores a width, so this shows that a bad height or a broken file leaves the
    // neighbouring setting at its default.
    QCOMPARE(s->KumoroWindow.Width, 6696);
}

void TestSettings::textWithCommaKeptWhole()
{
    // A path written by hand without quotes, holding commas.
    WriteStore("[Kumoro]\nMapDir=/maps/a,b,c/\n");
    auto s = FreshState();
    LoadSettings(*s);
    QCOMPARE(s->MapDir, QStringLiteral("/maps/a,b,c/"));

    // Written by the program, it comes back unchanged.
    s->MtDataFile = QStringLiteral("/d/x, y.csv");
    QVERIFY(SaveSettings(*s).empty());
    auto r = FreshState();
    LoadSettings(*r);
    QCOMPARE(r->MapDir, s->MapDir);
    QCOMPARE(r->MtDataFile, s->MtDataFile);
}

void TestSettings::saveReplacesTheFileInOneStep()
{
    // A new file is written beside the old and renamed over it: the old file
    // (its inode) is never truncated or overwritten in place.
    WriteStore("[Window]\nKumoro_Top=1\n");
    // The word struct is needed because stat is also the name of the function called below.
    struct stat before { };
    QCOMPARE(::stat(QFile::encodeName(SettingsFilePath()).constData(), &before), 0);
    const QString keep = SettingsFilePath() + QStringLiteral(".link");
    QFile::remove(keep);
    // The hard link is a second name for the old inode. It keeps the old contents readable after
    // the rename, and would show the new bytes if the save wrote in place. A link left by an
    // earlier run is removed first, since link() fails when the name exists.
    QCOMPARE(::link(QFile::encodeName(SettingsFilePath()).constData(), QFile::encodeName(keep).constData()), 0);

    auto s = FreshState();
    LoadSettings(*s);
    QVERIFY(SaveSettings(*s).empty());

    struct stat after { };
    QCOMPARE(::stat(QFile::encodeName(SettingsFilePath()).constData(), &after), 0);
    QVERIFY(after.st_ino != before.st_ino);
    QFile old(keep);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("[Window]\nKumoro_Top=1\n"));
    old.close();
    // The link has to go before the directory is listed, or it would appear beside Kumoro.ini.
    QFile::remove(keep);
    QDir dir(QFileInfo(SettingsFilePath()).path());
    QCOMPARE(dir.entryList(QDir::Files), QStringList{QStringLiteral("Kumoro.ini")});  // no temporary left
}

void TestSettings::unwritableStoreWarnsOnce()
{
    // A plain file where the settings directory belongs: nothing can be
    // created there, whoever runs the test.
    const QString dir = QFileInfo(SettingsFilePath()).path();
    // Takes away the directory with everything in it, so that a file can have its name.
    QDir(dir).removeRecursively();
    {
        // The block closes the file before the saves begin.
        QFile blocker(dir);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    auto s = FreshState();
    LoadSettings(*s);
    // Brings the detail window's keys into the save as well; many keys fail, yet one message is
    // expected.
    s->MtDatLoaded = kTrue;
    const QString warning = QStringLiteral("設定を保存できませんでした。\r\n") + SettingsFilePath();
    // Both saves run before the loop body starts, and each must give its own report with a single
    // message.
    for (const Report& report : {SaveSettings(*s), SaveFileSettings(*s)}) {
        QCOMPARE(report.messages.size(), size_t(1));
        QCOMPARE(report.messages[0].text, warning);
        QCOMPARE(report.messages[0].icon, MsgIcon::Exclamation);
        // A failed save is no reason to end the program.
        QVERIFY(!report.mustEnd);
    }

    // The next test needs a real directory here, and init() would not restore it.
    QFile::remove(dir);
    QDir().mkpath(dir);
}

void TestSettings::cp932TextKeepsItsPath_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("path");
    // 山 is 8E 52; 表 is 95 5C, whose second byte is a backslash.
    QTest::newRow("CP932 path") << QByteArray("/home/\x8e\x52/Yamdat.csv") << QStringLiteral("/home/山/Yamdat.csv");
    // In an INI value a backslash starts an escape, so the 5C of 表 must be taken as half of a
    // character and not as an escape before the slash.
    QTest::newRow("backslash as second byte")
        << QByteArray("/data/\x95\x5c/Yamdat.csv") << QStringLiteral("/data/表/Yamdat.csv");
    QTest::newRow("quoted") << QByteArray("\"/home/\x8e\x52 x/Yamdat.csv\"") << QStringLiteral("/home/山 x/Yamdat.csv");
    // The bytes E5 B1 B1 could also be read as CP932, giving other characters, so valid UTF-8 has
    // to take precedence.
    QTest::newRow("UTF-8 stays UTF-8") << QByteArray("/home/\xe5\xb1\xb1/Yamdat.csv")
                                       << QStringLiteral("/home/山/Yamdat.csv");
}

void TestSettings::cp932TextKeepsItsPath()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, path);
    WriteStore("[Kumoro]\r\nMapDir=/maps/\r\nMtDataFile=" + stored + "\r\n");
    auto s = FreshState();
    LoadSettings(*s);
    QCOMPARE(s->MtDataFile, path);
    QCOMPARE(s->MapDir, QStringLiteral("/maps/"));

    QVERIFY(SaveSettings(*s).empty());
    QVERIFY(!StoreBytes().contains("\xef\xbf\xbd"));  // no U+FFFD written back
    auto again = FreshState();
    LoadSettings(*again);
    // Whatever encoding the first file had, the saved one must give the same path on a second
    // load.
    QCOMPARE(again->MtDataFile, path);
}

namespace {

// Bytes that the INI reader cannot parse (it reports a format error).
QByteArray GarbageBytes()
{
    QByteArray bytes;
    quint32 x = 12345;
    for (int i = 0; i < 4096; ++i) {
        // A fixed start value gives the same bytes on every run. The arithmetic wraps at 32 bits,
        // and the top byte is used because the low bits of such a generator repeat after few
        // steps.
        x = x * 1103515245 + 12345;
        bytes += char(x >> 24);
    }
    // The section header is never closed and the next line has no key, so the data is malformed
    // before the generated bytes begin.
    return "[\x01\xff\n=\x02\\x\n" + bytes;
}

}  // namespace

void TestSettings::garbageStoreIsReplacedWithoutWarning()
{
    WriteStore(GarbageBytes());
    {
        // Confirms the premise that QSettings itself reports a format error for these bytes. The
        // block ends the object's life before the code under test opens the file.
        QSettings check(SettingsFilePath(), QSettings::IniFormat);
        check.allKeys();  // the file is read on first use
        QCOMPARE(check.status(), QSettings::FormatError);
    }
    auto s = FreshState();
    LoadSettings(*s);
    s->MtDataFile = QStringLiteral("/data/Yamdat.csv");
    QVERIFY(SaveSettings(*s).empty());
    QCOMPARE(Stored(QStringLiteral("Kumoro/MtDataFile")), QStringLiteral("/data/Yamdat.csv"));

    // The first save has already turned the file into a valid one, so the garbage is written again
    // for the second kind of save.
    WriteStore(GarbageBytes());
    QVERIFY(SaveFileSettings(*s).empty());
    QCOMPARE(Stored(QStringLiteral("Kumoro/MtDataFile")), QStringLiteral("/data/Yamdat.csv"));
}

void TestSettings::garbageStoreThatCannotBeReplacedWarns()
{
    if (::geteuid() == 0)
        QSKIP("the superuser writes into a read-only directory");
    WriteStore(GarbageBytes());
    const QString dir = QFileInfo(SettingsFilePath()).path();
    // Without write permission on the directory the file can still be read, but no new file can be
    // created beside it or renamed over it.
    QVERIFY(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    auto s = FreshState();
    LoadSettings(*s);
    const Report report = SaveSettings(*s);
    // Restored before the checks, because a failing check leaves the function at once and the
    // directory would stay read-only for the tests that follow.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(report.messages.size(), size_t(1));
    QVERIFY(report.messages[0].text.contains(SettingsFilePath()));
}

void TestSettings::saveCountsWhenTheFileWasReplaced()
{
    // The rule behind the test above, which the superuser cannot run: after
    // a format error only a replaced file shows that the save was written.
    WriteStore("[Disp]\nDisp=1\n");
    const FileStamp before = StampOf(SettingsFilePath());
    QVERIFY(before.exists);
    // Without an error an unchanged stamp is no objection: the save counts.
    QVERIFY(SaveReachedFile(StoreStatus::NoError, before, before));
    QVERIFY(!SaveReachedFile(StoreStatus::AccessError, before, before));
    // After a format error the same stamp before and after means that the old file is still in
    // place, so the save does not count. Nor does an empty stamp, in the next check.
    QVERIFY(!SaveReachedFile(StoreStatus::FormatError, before, before));
    QVERIFY(!SaveReachedFile(StoreStatus::FormatError, before, FileStamp{}));

    auto s = FreshState();
    LoadSettings(*s);
    QVERIFY(SaveSettings(*s).empty());  // written through a new file renamed over the old
    // The same error status now counts as success, because the rename gave the path a different
    // file.
    QVERIFY(SaveReachedFile(StoreStatus::FormatError, before, StampOf(SettingsFilePath())));
}

void TestSettings::interruptedSaveLeftoversRemoved()
{
    const QString dir = QFileInfo(SettingsFilePath()).path();
    QDir().mkpath(dir);
    // One moment serves for all the files, so their ages relative to one another are exact.
    const QDateTime now = QDateTime::currentDateTime();
    // Makes a file of the given age. The content defaults to a valid store with Disp=1, which
    // differs from the Disp=2 in the real settings file.
    const auto make = [&](const QString& name, qint64 secondsAgo, const QByteArray& bytes = "[Disp]\nDisp=1\n") {
        QFile file(dir + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.flush();  // a later write would set the time again
        QVERIFY(file.setFileTime(now.addSecs(-secondsAgo), QFileDevice::FileModificationTime));
    };
    // Its age of 120 seconds is the yardstick: the leftovers at 60 seconds are newer than it, the
    // backup at 180 is older.
    make(QStringLiteral("Kumoro.ini"), 120, "[Disp]\nDisp=2\n");  // the last complete save
    make(QStringLiteral("Kumoro.ini.AbCdEf"), 60);                // interrupted saves since
    make(QStringLiteral("Kumoro.ini.zxqwer"), 60, "");
    make(QStringLiteral("Kumoro.ini.RecEnt"), 0);    // a save in progress
    make(QStringLiteral("Kumoro.ini.backup"), 180);  // a copy older than the settings
    // This name and the next three miss the pattern of "Kumoro.ini." and six letters: three
    // letters, seven letters, digits among them, another file's name. They are as old as the real
    // leftovers, so the name alone saves them.
    make(QStringLiteral("Kumoro.ini.bak"), 60);
    make(QStringLiteral("Kumoro.ini.AbCdEfG"), 60);
    make(QStringLiteral("Kumoro.ini.Ab12Cd"), 60);
    make(QStringLiteral("Other.ini.AbCdEf"), 60);
    make(QStringLiteral("target"), 60);
    // The name fits and the target is 60 seconds old, yet a symbolic link is not taken for a
    // leftover.
    QVERIFY(QFile::link(dir + QStringLiteral("/target"), dir + QStringLiteral("/Kumoro.ini.LinkXy")));
    QVERIFY(QDir(dir).mkdir(QStringLiteral("Kumoro.ini.DirXyz")));

    auto s = FreshState();
    LoadSettings(*s);
    // The value comes from Kumoro.ini and not from a newer leftover, which holds 1.
    QCOMPARE(int16_t(s->View.Disp()), int16_t(2));
    const QStringList left = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    // Loading has removed AbCdEf and zxqwer, one with content and one empty, and nothing else. The
    // expected list is in code order, capitals before small letters.
    QCOMPARE(
        left,
        QStringList({"Kumoro.ini", "Kumoro.ini.Ab12Cd", "Kumoro.ini.AbCdEfG", "Kumoro.ini.DirXyz", "Kumoro.ini.LinkXy",
                     "Kumoro.ini.RecEnt", "Kumoro.ini.backup", "Kumoro.ini.bak", "Other.ini.AbCdEf", "target"}));
    // remove() fails for the directory, so rmdir() takes it. This clean-up matters because init()
    // deletes Kumoro.ini alone.
    for (const QString& name : left)
        if (name != QLatin1String("Kumoro.ini") && !QDir(dir).remove(name))
            QDir(dir).rmdir(name);
}

// Never written for a user who never changed the list; once written, kept
// in "List" and read back, beside the other sections' keys.
void TestSettings::listKeysInTheirOwnSection()
{
    WriteStore("[Window]\nKumoro_Top=1\n");
    auto s = FreshState();
    LoadListSettings(*s);
    QCOMPARE(s->ListShown, kFalse);
    QCOMPARE(s->ListSortColumn, int16_t(-1));
    QVERIFY(SaveListSettings(*s).empty());
    // A byte-for-byte comparison: with first-run values and no List section, saving must not even
    // rewrite the file in another form.
    QCOMPARE(StoreBytes(), QByteArray("[Window]\nKumoro_Top=1\n"));

    s->ListShown = kTrue;
    s->ListWidth = 420;
    s->ListSortColumn = 2;
    s->ListSortOrder = 1;
    QVERIFY(SaveListSettings(*s).empty());
    QCOMPARE(Stored(QStringLiteral("Window/Kumoro_Top")), QStringLiteral("1"));
    QCOMPARE(Stored(QStringLiteral("List/Width")), QStringLiteral("420"));
    auto back = FreshState();
    LoadListSettings(*back);
    QCOMPARE(back->ListShown, kTrue);
    QCOMPARE(back->ListWidth, int16_t(420));
    QCOMPARE(back->ListSortColumn, int16_t(2));
    QCOMPARE(back->ListSortOrder, int16_t(1));

    // Back to the first-run values: the existing section follows them.
    back->ListShown = kFalse;
    back->ListWidth = 0;
    back->ListSortColumn = -1;
    back->ListSortOrder = 0;
    QVERIFY(SaveListSettings(*back).empty());
    // First-run values are left out only while there is no List section. Here the section exists,
    // and skipping them would leave the list shown at the next start.
    QCOMPARE(Stored(QStringLiteral("List/Shown")), QStringLiteral("0"));
}

void TestSettings::anotherInstancesChangesSurviveExit()
{
    WriteStore("[Kumoro]\nMapDir=/maps/\nMtDataFile=/data/Yamdat.csv\n[Disp]\nDispX0=9000000\nDispY0=150000\n");
    // Two States loaded from one file stand for two running instances. Each must write what it
    // changed since its own load, not all that it holds.
    auto a = FreshState();
    auto b = FreshState();
    LoadSettings(*a);
    LoadSettings(*b);

    // a saves new file settings; b's Exit, with the view moved, keeps them.
    a->MapDir = QStringLiteral("/other maps/");
    QVERIFY(SaveFileSettings(*a).empty());
    // b still holds /maps/ for MapDir, as it loaded it, so its save has to leave a's new directory
    // alone and write the moved view.
    b->View.setDispX(9100000, b->View.DispX1());
    QVERIFY(SaveSettings(*b).empty());
    QCOMPARE(Stored(QStringLiteral("Kumoro/MapDir")), QStringLiteral("/other maps/"));
    QCOMPARE(Stored(QStringLiteral("Disp/DispX0")), QStringLiteral("9100000"));

    // A change made by hand meanwhile survives a's Exit too; a's own
    // changed value (and nothing else) is written.
    QByteArray bytes = StoreBytes();
    // Both instances loaded 150000 for DispY0, so from here on the file differs from what either
    // of them holds.
    bytes.replace("DispY0=150000", "DispY0=140000");
    WriteStore(bytes);
    a->KumoroWindow.Width = 8000;
    QVERIFY(SaveSettings(*a).empty());
    // a still has 9000000 from its load. Writing that back would undo b's move to 9100000.
    QCOMPARE(Stored(QStringLiteral("Disp/DispX0")), QStringLiteral("9100000"));
    QCOMPARE(Stored(QStringLiteral("Disp/DispY0")), QStringLiteral("140000"));
    QCOMPARE(Stored(QStringLiteral("Kumoro/MapDir")), QStringLiteral("/other maps/"));
    QCOMPARE(Stored(QStringLiteral("Window/Kumoro_Width")), QStringLiteral("8000"));
    // b found no such key and kept the default: a's value stays.
    QVERIFY(SaveSettings(*b).empty());
    // b holds the default 6696 and never changed it, so a's 8000 must not be overwritten.
    QCOMPARE(Stored(QStringLiteral("Window/Kumoro_Width")), QStringLiteral("8000"));
    QCOMPARE(Stored(QStringLiteral("Disp/DispY0")), QStringLiteral("140000"));

    // One instance alone writes every key, as it always did.
    QFile::remove(SettingsFilePath());
    auto alone = FreshState();
    LoadSettings(*alone);
    QVERIFY(SaveSettings(*alone).empty());
    const QByteArray first = StoreBytes();
    // With no file to begin with, a value equal to its default is written out too.
    QVERIFY(first.contains("Kumoro_Height=5688"));
    auto again = FreshState();
    LoadSettings(*again);
    QVERIFY(SaveSettings(*again).empty());
    // Loading and saving without a change gives identical bytes, so neither the order of the keys
    // nor the form of the values drifts from one run to the next.
    QCOMPARE(StoreBytes(), first);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
