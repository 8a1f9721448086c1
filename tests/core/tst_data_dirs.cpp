// Where the program finds the files it ships with: beside the executable
// first (a build tree), else in the installed data directory relative to
// it, and the defaults of the settings and the help file that follow.
#include "core/climb_log_file.h"
#include "core/data_dirs.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/xdg_dirs.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// A prefix with bin/ and the installed data directory; files are created in
// "bin" or "share" by name.
class Prefix {
public:
    // Both directories are made up front because put() opens files without creating folders.
    // share() is computed from bin(), and bin() from dir_, which is already constructed when this
    // body runs.
    Prefix()
    {
        QDir().mkpath(bin());
        QDir().mkpath(share());
    }
    // Ends with a slash, unlike path(), so that a file name can be appended directly and the
    // result can be compared with directories the program returns.
    QString bin() const { return dir_.path() + QStringLiteral("/bin/"); }
    QString path() const { return dir_.path(); }
    // The installed data directory as the program computes it; the test
    // checks below that it lies where the install rules put the data.
    QString share() const { return ProgramDataDirectories(bin()).at(1); }
    // Creates an empty file, which is enough for lookups that go by presence. A where other than
    // "bin" means the share directory, so a misspelt label would land there unnoticed.
    void put(const QString& where, const QString& name) const
    {
        QFile file((where == QLatin1String("bin") ? bin() : share()) + name);
        // QVERIFY needs a void function and, when it fails, returns from put() only: the failure
        // is recorded, but the calling test carries on.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private:
    // Owns the tree on disk and deletes it on destruction, so a Prefix has to outlive every use of
    // the paths taken from it.
    QTemporaryDir dir_;
};

}  // namespace

// Qt Test finds the private slots by name and runs them in declaration order; a slot ending in
// _data supplies the rows for the slot of the same name without the suffix.
class TestDataDirs : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and data row. Without it the paths written by
    // storedSettingsWinOverTheDataDirectory could be loaded by a later run, and the default-path
    // checks would see them instead of the defaults.
    void init() { QFile::remove(SettingsFilePath()); }

    void programDirectoryThenInstalledDataDirectory();
    void lookup_data();
    void lookup();
    void installedProgramDefaultsPointIntoTheDataDirectory();
    void storedSettingsWinOverTheDataDirectory();
    void fileDialogFolder_data();
    void fileDialogFolder();
    void relativeXdgDirectoriesAreIgnored();
};

void TestDataDirs::fileDialogFolder_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("usual");        // the dialog has a folder of its own (the program's)
    QTest::addColumn<QString>("lastUsed");  // outside, bin, share, prefix, missing or none
    QTest::addColumn<QString>("expected");  // usual, outside or home
    // Outside an installation a usual folder wins even though a valid last used one exists; the
    // next two rows take that folder away, leaving the last used one, then home.
    QTest::newRow("own directory: as always") << false << true << "outside"
                                              << "usual";
    QTest::newRow("own directory, no usual folder") << false << false << "outside"
                                                    << "outside";
    QTest::newRow("own directory, nothing used yet") << false << false << "none"
                                                     << "home";
    QTest::newRow("installed: last used") << true << true << "outside"
                                          << "outside";
    // This row and the next two use folders that do exist, so they are rejected for belonging to
    // the program's prefix and not for being absent.
    QTest::newRow("installed: never the program's bin") << true << true << "bin"
                                                        << "home";
    QTest::newRow("installed: never share/kumoro") << true << true << "share"
                                                   << "home";
    QTest::newRow("installed: never the prefix") << true << true << "prefix"
                                                 << "home";
    QTest::newRow("installed: a folder gone") << true << true << "missing"
                                              << "home";
    // The one installed row without a usual folder: with no candidate at all the answer is still
    // home and not an empty string.
    QTest::newRow("installed, nothing used yet") << true << false << "none"
                                                 << "home";
}

void TestDataDirs::fileDialogFolder()
{
    QFETCH(bool, installed);
    QFETCH(bool, usual);
    QFETCH(QString, lastUsed);
    QFETCH(QString, expected);
    Prefix prefix;
    // Where this one file lies decides the outcome of RunsInstalled(): in share only it gives
    // true, in bin it gives false. The next line confirms that before the folder choice is tested.
    prefix.put(installed ? QStringLiteral("share") : QStringLiteral("bin"), QStringLiteral("Yamdat.csv"));
    QCOMPARE(RunsInstalled(prefix.bin()), installed);
    // A second temporary directory, separate from the prefix, so it stands for a folder of the
    // user's that the program has no part in.
    QTemporaryDir elsewhere;
    // Must stay in the same order as names below, since the position of a label there selects the
    // folder here; "missing" is index 4, the "/gone" path that is never created. A label not in
    // names would give index -1, so new rows must use one of the six.
    const QString folders[] = {
        elsewhere.path(), prefix.bin(), prefix.share(), prefix.path(), elsewhere.path() + QStringLiteral("/gone"),
        QString()};
    const QStringList names = {"outside", "bin", "share", "prefix", "missing", "none"};
    const QString last = folders[names.indexOf(lastUsed)];
    const QString want = expected == QLatin1String("usual") ? prefix.bin()
        : expected == QLatin1String("outside")              ? elsewhere.path()
                                                            : QDir::homePath();
    // A null string stands for a dialog without a usual folder. The usual folder is bin itself,
    // which is why an installed program must not simply return it.
    QCOMPARE(FileDialogFolder(prefix.bin(), usual ? prefix.bin() : QString(), last), want);
}

// The first input lacks the final slash and the second has it, yet the results end in exactly one.
// The data directory is a sibling of bin: "/usr/bin/" gives "/usr/share/kumoro/".
void TestDataDirs::programDirectoryThenInstalledDataDirectory()
{
    const QStringList dirs = ProgramDataDirectories(QStringLiteral("/opt/kumoro/bin"));
    QCOMPARE(dirs, QStringList({QStringLiteral("/opt/kumoro/bin/"), QStringLiteral("/opt/kumoro/share/kumoro/")}));
    QCOMPARE(ProgramDataDirectories(QStringLiteral("/usr/bin/")).at(1), QStringLiteral("/usr/share/kumoro/"));
}

void TestDataDirs::lookup_data()
{
    QTest::addColumn<QStringList>("inBin");
    QTest::addColumn<QStringList>("inShare");
    QTest::addColumn<QString>("sampleDir");  // "bin" or "share"
    QTest::addColumn<QString>("helpDir");    // "bin", "share" or "" for none

    const QStringList all = {QStringLiteral("Yamdat.csv"), QStringLiteral("Town.csv"), QStringLiteral("map00.bmp"),
                             QStringLiteral("Kumoro.HLP")};
    // With complete sets in both places, bin is taken for both lookups, so a build tree never
    // picks up the installed data.
    QTest::newRow("build tree beside an installed copy") << all << all << "bin"
                                                         << "bin";
    QTest::newRow("installed") << QStringList() << all << "share"
                               << "share";
    // The two lookups differ when nothing is found: the sample directory falls back to bin, while
    // the help file comes back as an empty path.
    QTest::newRow("nothing anywhere") << QStringList() << QStringList() << "bin"
                                      << "";
    // The help file does not count as sample data: its presence in bin leaves the sample directory
    // at share.
    QTest::newRow("help file only beside the program") << QStringList({QStringLiteral("Kumoro.HLP")}) << all << "share"
                                                       << "bin";
    // A single map sheet in bin is enough to make bin the sample directory, even though share has
    // the full set. The help file is searched for separately and still comes from share.
    QTest::newRow("map sheets only beside the program") << QStringList({QStringLiteral("map00.bmp")}) << all << "bin"
                                                        << "share";
    QTest::newRow("database only beside the program")
        << QStringList({QStringLiteral("Yamdat.csv")}) << QStringList() << "bin"
        << "";
    QTest::newRow("town file only installed") << QStringList() << QStringList({QStringLiteral("Town.csv")}) << "share"
                                              << "";
}

void TestDataDirs::lookup()
{
    QFETCH(QStringList, inBin);
    QFETCH(QStringList, inShare);
    QFETCH(QString, sampleDir);
    QFETCH(QString, helpDir);
    Prefix prefix;
    for (const QString& name : inBin)
        prefix.put(QStringLiteral("bin"), name);
    for (const QString& name : inShare)
        prefix.put(QStringLiteral("share"), name);

    const QString bin = prefix.bin();
    // One directory is chosen for the sample data as a whole, whereas FindProgramFile() below
    // looks for a single name and returns its full path.
    QCOMPARE(SampleDataDirectory(bin), sampleDir == QLatin1String("bin") ? bin : prefix.share());
    const QString help = helpDir.isEmpty() ? QString()
        : helpDir == QLatin1String("bin")  ? bin + QStringLiteral("Kumoro.HLP")
                                           : prefix.share() + QStringLiteral("Kumoro.HLP");
    QCOMPARE(FindProgramFile(bin, QStringLiteral("Kumoro.HLP")), help);
}

void TestDataDirs::installedProgramDefaultsPointIntoTheDataDirectory()
{
    Prefix prefix;
    // Prefix takes share() from the function under test, so this check ties it to a literal;
    // otherwise a wrong directory would agree with itself in the comparisons below.
    QVERIFY(prefix.share().endsWith(QStringLiteral("/share/kumoro/")));
    for (const char* name : {"Yamdat.csv", "Town.csv", "map00.bmp", "Kumoro.HLP"})
        prefix.put(QStringLiteral("share"), QLatin1String(name));

    auto s = std::make_unique<State>();
    // AppDir is the only way the temporary prefix reaches the State, so it is set before the calls
    // that work out paths.
    s->AppDir = prefix.bin();
    SetLayoutConstants(*s);
    LoadSettings(*s);
    InitDefaults(*s);
    QCOMPARE(s->MapDir, prefix.share());
    QCOMPARE(s->MtDataFile, prefix.share() + QStringLiteral("Yamdat.csv"));
    QCOMPARE(s->TownDataFile, prefix.share() + QStringLiteral("Town.csv"));
    QCOMPARE(s->HelpFile, prefix.share() + QStringLiteral("Kumoro.HLP"));
}

void TestDataDirs::storedSettingsWinOverTheDataDirectory()
{
    Prefix prefix;
    // Gives the installed directory a database to offer, so the stored paths have a real
    // competitor.
    prefix.put(QStringLiteral("share"), QStringLiteral("Yamdat.csv"));
    {
        // The inner scope matters: the QSettings destructor writes the values to disk, so they are
        // in the file before LoadSettings() reads it.
        QSettings store(SettingsFilePath(), QSettings::IniFormat);
        store.setValue(QStringLiteral("Kumoro/MapDir"), QStringLiteral("/home/me/maps/"));
        store.setValue(QStringLiteral("Kumoro/MtDataFile"), QStringLiteral("/home/me/Yamdat.csv"));
        store.setValue(QStringLiteral("Kumoro/TownDataFile"), QStringLiteral("/home/me/Town.csv"));
    }
    auto s = std::make_unique<State>();
    s->AppDir = prefix.bin();
    SetLayoutConstants(*s);
    LoadSettings(*s);
    // The test creates none of these paths, so the stored strings are expected back unchanged,
    // whether or not they exist.
    QCOMPARE(s->MapDir, QStringLiteral("/home/me/maps/"));
    QCOMPARE(s->MtDataFile, QStringLiteral("/home/me/Yamdat.csv"));
    QCOMPARE(s->TownDataFile, QStringLiteral("/home/me/Town.csv"));
}

void TestDataDirs::relativeXdgDirectoriesAreIgnored()
{
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    // A precondition on the environment the test is run in: an unset variable gives an empty
    // string, which is not absolute, and the test stops before changing anything.
    QVERIFY(QDir::isAbsolutePath(QString::fromLocal8Bit(config)));
    qputenv("XDG_CONFIG_HOME", "relative/config");
    qputenv("XDG_DATA_HOME", "relative/data");
    // Mixes relative, absolute and empty entries. Only the two absolute ones should survive, in
    // their order, while the list below has nothing absolute and should be unset altogether.
    qputenv("XDG_DATA_DIRS", "share:/usr/share::/usr/local/share");
    qputenv("XDG_CONFIG_DIRS", "etc");
    IgnoreRelativeXdgDirectories();
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    const bool configDirsSet = qEnvironmentVariableIsSet("XDG_CONFIG_DIRS");
    // (QSettings takes its directory once per process: the log's path shows
    // what it would take.)
    const QString log = ClimbLogPath();
    // The environment belongs to the whole process, and a failing QCOMPARE returns at once. The
    // results are therefore captured first, the variables restored here, and the checks made only
    // afterwards.
    qputenv("XDG_CONFIG_HOME", config);
    qputenv("XDG_DATA_HOME", data);
    qunsetenv("XDG_DATA_DIRS");

    QCOMPARE(dataDirs, QByteArray("/usr/share:/usr/local/share"));
    QVERIFY(!configDirsSet);
    // The default under the home directory.
    QCOMPARE(log, QDir::homePath() + QStringLiteral("/.local/share/Kumoro/climbs.csv"));
    // Absolute ones are kept.
    IgnoreRelativeXdgDirectories();
    QCOMPARE(qgetenv("XDG_CONFIG_HOME"), config);
    QCOMPARE(qgetenv("XDG_DATA_HOME"), data);
}

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestDataDirs)
#include "tst_data_dirs.moc"
