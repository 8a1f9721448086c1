/*
 * Works the frmFileSet dialog through its child widgets and compares three places where a setting
 * can stand: the widget, the State and the INI store. init() renews the State, the main window and
 * the recorded platform calls before each test and data row; Open() then builds a dialog on them,
 * and Child() finds its widgets by name. Edited settings stay in the widgets until cmdSet is
 * clicked, which takes them into the State and the store or refuses them. The dialog deletes
 * itself on close, so the tests hold it in a QPointer and wait for that to turn null.
 */
#include "child_widget.h"
#include "core/settings.h"
#include "core/state.h"
#include "dialogs/frmFileSet.h"
#include "recording_platform.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// QSettings can be neither copied nor moved, so returning it by value relies on C++17 building it
// straight in the caller. Objects on the same file within one process see each other's changes at
// once, so a fresh one reads what the dialog has just stored.
QSettings Store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kumoro"), QStringLiteral("Kumoro"));
}

// Looks the key up in the "Kumoro" group. A missing key comes back as an empty string, so a
// comparison with an empty text would not prove that anything was stored.
QString Stored(const char* key)
{
    return Store().value(QStringLiteral("Kumoro/") + QLatin1String(key)).toString();
}

}  // namespace

// The temporary directory lasts for the whole run and is deleted with this object; the State, the
// main window and the recorder's contents are renewed in init().
class TestFrmFileSet : public QObject {
    Q_OBJECT

    QTemporaryDir appDir_;
    QString maps_;  // an existing map directory, without trailing "/"
    std::unique_ptr<State> s_;
    std::unique_ptr<QWidget> mainWindow_;
    RecordingPlatform platform_;

    // Opens the dialog the way the main window does; it deletes itself on close.
    QPointer<frmFileSet> Open()
    {
        auto* dlg = new frmFileSet(*s_, platform_, mainWindow_.get());
        // show() returns at once, where exec() would block until the dialog closes, so the test
        // can go on to work the widgets itself.
        dlg->show();
        return dlg;
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() makes Qt Test skip the test functions, so none of them runs
        // on paths built from a directory that was not created.
        QVERIFY(appDir_.isValid());
        maps_ = appDir_.path() + QStringLiteral("/maps");
        // The directory has to exist on disk, because confirming with a missing one is refused.
        QVERIFY(QDir().mkpath(maps_));
    }

    void init()
    {
        // With the store empty at the start, a test can prove that nothing was saved by finding no
        // keys, and a value left by an earlier test cannot pass for a new one.
        Store().clear();
        s_ = std::make_unique<State>();
        // AppDir and MapDir both end in "/", so file names are appended to AppDir as they are, and
        // MapDir already has the form that confirming gives it.
        s_->AppDir = appDir_.path() + QLatin1Char('/');
        s_->MapDir = maps_ + QLatin1Char('/');
        s_->MtDataFile = s_->AppDir + QStringLiteral("Yamdat.csv");
        s_->TownDataFile = s_->AppDir + QStringLiteral("Town.csv");
        s_->InitReadData = kTrue;
        s_->HelpFile = QStringLiteral("Kumoro.HLP");
        // The recorder is one object for the whole run. Without this, counts such as
        // messages.size() would include calls made in earlier tests.
        platform_.clear();
        mainWindow_ = std::make_unique<QWidget>();
        // A place away from the origin, so that the dialog cannot match it just by opening at (0,
        // 0).
        mainWindow_->move(130, 70);
        mainWindow_->show();
    }

    void loadShowsTheFilesAtTheMainWindowsCorner()
    {
        QPointer<frmFileSet> dlg = Open();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("ファイル設定"));
        QCOMPARE(dlg->pos(), mainWindow_->pos());
        QVERIFY(!dlg->isModal());
        QCOMPARE(Child<QLineEdit>(dlg, "txtDatFile")->text(), s_->MtDataFile);
        QCOMPARE(Child<QLineEdit>(dlg, "txtMapDir")->text(), s_->MapDir);
        QCOMPARE(Child<QLineEdit>(dlg, "txtTownFile")->text(), s_->TownDataFile);
        QVERIFY(Child<QCheckBox>(dlg, "chkKidou")->isChecked());
        QVERIFY(Child<QLineEdit>(dlg, "txtDatFile")->isEnabled());
        dlg->close();
        // The dialog is destroyed once events are handled, not necessarily inside close(), so the
        // check is repeated while the event loop runs.
        QTRY_VERIFY(dlg.isNull());
    }

    void loadWithoutStartUpReadGreysTheDatabaseRow()
    {
        // Changed before Open(), because the dialog fills its widgets from the State when it
        // loads.
        s_->InitReadData = kFalse;
        QPointer<frmFileSet> dlg = Open();
        QVERIFY(!Child<QCheckBox>(dlg, "chkKidou")->isChecked());
        QVERIFY(!Child<QLineEdit>(dlg, "txtDatFile")->isEnabled());
        QVERIFY(!Child<QPushButton>(dlg, "cmdRefData")->isEnabled());
        dlg->close();
    }

    void confirmAppendsTheSeparator_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("without separator") << maps_ << maps_ + "/";
        QTest::newRow("with separator") << maps_ + "/" << maps_ + "/";
        // An empty text gets the separator too and so becomes "/", the root. That directory
        // exists, so the value is accepted and not refused as missing.
        QTest::newRow("empty") << ""
                               << "/";
        // The text ends in the separator already, so it stays "/" and does not grow to "//".
        QTest::newRow("root") << "/"
                              << "/";
    }

    void confirmAppendsTheSeparator()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QPointer<frmFileSet> dlg = Open();
        Child<QLineEdit>(dlg, "txtMapDir")->setText(typed);
        // Nothing here creates this file, yet confirming accepts it; the check for existence
        // concerns the map directory. The non-ASCII name also has to survive the trip through the
        // INI file.
        Child<QLineEdit>(dlg, "txtTownFile")->setText(QStringLiteral("/data/街.csv"));
        Child<QPushButton>(dlg, "cmdSet")->click();
        // The dialog going away is the sign that the values were accepted, since a refused
        // confirmation leaves it open.
        QTRY_VERIFY(dlg.isNull());

        QCOMPARE(s_->MapDir, stored);
        QCOMPARE(s_->TownDataFile, QStringLiteral("/data/街.csv"));
        QCOMPARE(s_->InitReadData, kTrue);
        QCOMPARE(Stored("MapDir"), stored);
        // The flag is stored as a number in text form: "-1" for kTrue, and "0" for kFalse as in
        // the unchecked case below.
        QCOMPARE(Stored("InitReadData"), QStringLiteral("-1"));
        // The database path was not edited, but confirming writes it all the same, so the store
        // ends up with the unchanged settings as well as the edited ones.
        QCOMPARE(Stored("MtDataFile"), s_->MtDataFile);
        QCOMPARE(Stored("TownDataFile"), QStringLiteral("/data/街.csv"));
    }

    void uncheckedStartUpStillStoresTheDatabaseFile()
    {
        QPointer<frmFileSet> dlg = Open();
        Child<QLineEdit>(dlg, "txtDatFile")->setText(QStringLiteral("/elsewhere/山.csv"));
        // init() sets InitReadData to kTrue, so the box opens ticked and one click unticks it.
        Child<QCheckBox>(dlg, "chkKidou")->click();
        QVERIFY(!Child<QLineEdit>(dlg, "txtDatFile")->isEnabled());
        QVERIFY(!Child<QPushButton>(dlg, "cmdRefData")->isEnabled());
        QCOMPARE(s_->InitReadData, kTrue);  // scratch until confirmed
        Child<QPushButton>(dlg, "cmdSet")->click();
        QTRY_VERIFY(dlg.isNull());
        QCOMPARE(s_->InitReadData, kFalse);
        // A greyed text box still counts: its text is taken over although reading at start-up is
        // now off.
        QCOMPARE(s_->MtDataFile, QStringLiteral("/elsewhere/山.csv"));
        QCOMPARE(Stored("InitReadData"), QStringLiteral("0"));
        QCOMPARE(Stored("MtDataFile"), QStringLiteral("/elsewhere/山.csv"));
    }

    void missingMapDirectoryIsRefused()
    {
        const QString mapDirBefore = s_->MapDir;
        const QString townFileBefore = s_->TownDataFile;
        QPointer<frmFileSet> dlg = Open();
        Child<QLineEdit>(dlg, "txtMapDir")->setText(appDir_.path() + QStringLiteral("/gone"));
        // A good change next to the bad directory. It must not get through on its own, which shows
        // that a refusal leaves the town file alone too.
        Child<QLineEdit>(dlg, "txtTownFile")->setText(QStringLiteral("/new/Town.csv"));
        Child<QPushButton>(dlg, "cmdSet")->click();
        QCoreApplication::processEvents();

        QVERIFY(!dlg.isNull());
        // Visibility is checked besides the pointer, because a closed window is hidden at once
        // while its deletion can come later.
        QVERIFY(dlg->isVisible());
        QCOMPARE(platform_.messages.size(), size_t(1));
        QCOMPARE(platform_.messages[0].text, QStringLiteral("無効な地図ファイルディレクトリが指定されています"));
        QCOMPARE(platform_.messages[0].icon, MsgIcon::Stop);
        QCOMPARE(s_->MapDir, mapDirBefore);
        QCOMPARE(s_->TownDataFile, townFileBefore);
        QVERIFY(Store().allKeys().isEmpty());
        // The user's text stays for correcting.
        QCOMPARE(Child<QLineEdit>(dlg, "txtMapDir")->text(), appDir_.path() + QStringLiteral("/gone"));
        dlg->close();
    }

    void unwritableStoreWarnsAndTheDialogCloses()
    {
        // A plain file where the settings directory belongs.
        const QString dir = QFileInfo(SettingsFilePath()).path();
        // A failed check returns from the function at that point, so the clean-up has to be in
        // place before the directory is touched; otherwise the plain file would stay and block
        // saving in later tests. Locals go in reverse order, so blocker has closed the file before
        // the guard removes it.
        const auto restore = qScopeGuard([&] {
            QFile::remove(dir);
            QDir().mkpath(dir);
        });
        // Also true when there is no such directory, so the step works whether or not anything has
        // been saved before.
        QVERIFY(QDir(dir).removeRecursively());
        QFile blocker(dir);
        // Opening for writing creates the file. While it occupies the path, no directory can be
        // made there and so no settings file inside it, whatever rights the user running the test
        // has.
        QVERIFY(blocker.open(QIODevice::WriteOnly));

        QPointer<frmFileSet> dlg = Open();
        Child<QPushButton>(dlg, "cmdSet")->click();
        // A failed save does not hold the dialog open, unlike a missing map directory.
        QTRY_VERIFY(dlg.isNull());
        // Comparing the whole list shows that the one message is the only platform event.
        QCOMPARE(platform_.events, QStringList{QStringLiteral("message")});
        QCOMPARE(platform_.messages[0].text, QStringLiteral("設定を保存できませんでした。\r\n") + SettingsFilePath());
        QCOMPARE(platform_.messages[0].icon, MsgIcon::Exclamation);
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("button") << false;
        QTest::newRow("escape key") << true;
    }

    void cancelChangesNothing()
    {
        QFETCH(bool, byEscape);
        QPointer<frmFileSet> dlg = Open();
        // The root exists, so confirming would accept this edit. That the State stays as it was is
        // therefore due to the cancel and not to a refusal.
        Child<QLineEdit>(dlg, "txtMapDir")->setText(QStringLiteral("/"));
        Child<QLineEdit>(dlg, "txtDatFile")->setText(QStringLiteral("/x.csv"));
        Child<QCheckBox>(dlg, "chkKidou")->click();
        // The key goes to a text box, which has no use for Escape itself, so the test also covers
        // its way up to the dialog.
        if (byEscape)
            QTest::keyClick(Child<QLineEdit>(dlg, "txtTownFile"), Qt::Key_Escape);
        else
            Child<QPushButton>(dlg, "cmdCancel")->click();
        QTRY_VERIFY(dlg.isNull());  // gone, so a second use opens it afresh
        QCOMPARE(s_->MapDir, maps_ + "/");
        QCOMPARE(s_->MtDataFile, s_->AppDir + QStringLiteral("Yamdat.csv"));
        QCOMPARE(s_->InitReadData, kTrue);
        QVERIFY(Store().allKeys().isEmpty());
        QVERIFY(platform_.events.isEmpty());
    }

    void openFileDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("answer");
        const QString data = QStringLiteral("山岳データベースファイルの設定");
        const QString town = QStringLiteral("街_所在地ファイルの設定");
        QTest::newRow("database chosen") << "cmdRefData"
                                         << "txtDatFile" << data << "/home/u/山.csv";
        // An empty answer plays the part of a file dialog that was cancelled.
        QTest::newRow("database cancelled") << "cmdRefData"
                                            << "txtDatFile" << data << "";
        QTest::newRow("towns chosen") << "cmdRefTown"
                                      << "txtTownFile" << town << "/home/u/街.csv";
        QTest::newRow("towns cancelled") << "cmdRefTown"
                                         << "txtTownFile" << town << "";
    }

    void openFileDialog()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(QString, title);
        QFETCH(QString, answer);
        QPointer<frmFileSet> dlg = Open();
        auto* box = Child<QLineEdit>(dlg, target);
        const QString before = box->text();
        // Queued before the click, because the platform is asked for the file while click() is
        // still running.
        platform_.openFileAnswers << answer;
        Child<QPushButton>(dlg, button)->click();

        QCOMPARE(platform_.openFileRequests.size(), size_t(1));
        const OpenFileRequest& r = platform_.openFileRequests[0];
        QCOMPARE(r.initialDir, s_->AppDir);
        QCOMPARE(r.filterDescription, QStringLiteral("(CSV形式)"));
        QCOMPARE(r.pattern, QStringLiteral("*.csv"));
        QCOMPARE(r.initialName, QString());
        QCOMPARE(r.title, title);
        // A chosen path replaces the text; after a cancel the box must still hold the path it
        // opened with.
        QCOMPARE(box->text(), answer.isEmpty() ? before : answer);
        // Only the text box changes; the state waits for "設定".
        QCOMPARE(s_->MtDataFile, s_->AppDir + QStringLiteral("Yamdat.csv"));
        QCOMPARE(s_->TownDataFile, s_->AppDir + QStringLiteral("Town.csv"));
        dlg->close();
    }

    void mapDirectoryPicker_data()
    {
        QTest::addColumn<QString>("answer");  // "" answers cancel
        QTest::newRow("chosen") << "/srv/maps";
        QTest::newRow("cancelled") << "";
    }

    void mapDirectoryPicker()
    {
        QFETCH(QString, answer);
        QPointer<frmFileSet> dlg = Open();
        auto* box = Child<QLineEdit>(dlg, "txtMapDir");
        // Differs from the State's MapDir, so the check on DirSetPath can tell whether the picker
        // started from the box or from the State.
        box->setText(QStringLiteral("/typed/dir"));
        platform_.pickDirectoryAnswers << answer;
        Child<QPushButton>(dlg, "cmdRefMapDir")->click();
        QCOMPARE(platform_.pickDirectoryCaptions, QStringList{QStringLiteral("地図ファイルディレクトリの設定")});
        const QString expected = answer.isEmpty() ? QStringLiteral("/typed/dir") : answer;
        QCOMPARE(s_->DirSetPath, expected);  // carried in from the text box
        QCOMPARE(box->text(), expected);
        QCOMPARE(s_->MapDir, maps_ + "/");
        dlg->close();
    }

    void confirmingReloadsNothing()
    {
        // Counts set by hand with no records behind them, so a reload would be expected to change
        // them.
        s_->MtCount = 5;
        s_->ExtCount = 4;
        s_->TownCount = 7;
        s_->MtDatLoaded = kTrue;
        QPointer<frmFileSet> dlg = Open();
        // Both paths differ from those in the State, so a reload set off by a changed file name
        // would have its cause here.
        Child<QLineEdit>(dlg, "txtDatFile")->setText(QStringLiteral("/other.csv"));
        Child<QLineEdit>(dlg, "txtTownFile")->setText(QStringLiteral("/other-town.csv"));
        Child<QPushButton>(dlg, "cmdSet")->click();
        QTRY_VERIFY(dlg.isNull());
        // No reader ran: no progress, no busy pointer, no message, the data as it was.
        QVERIFY(platform_.events.isEmpty());
        QCOMPARE(s_->MtCount, int16_t(5));
        QCOMPARE(s_->ExtCount, int16_t(4));
        QCOMPARE(s_->TownCount, int16_t(7));
    }

    void helpAtContext14FromButtonAndF1()
    {
        QPointer<frmFileSet> dlg = Open();
        // show() merely asks for the window; this waits until the window system has put it on the
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        Child<QPushButton>(dlg, "cmdHelp")->click();
        QTest::keyClick(Child<QLineEdit>(dlg, "txtTownFile"), Qt::Key_F1);
        // One call from the button and one from F1. The loop then asks the same of both, so the
        // two routes cannot drift apart.
        QCOMPARE(platform_.helps.size(), size_t(2));
        for (const RecordedHelp& h : platform_.helps) {
            QCOMPARE(h.window, QStringLiteral("frmFileSet"));
            QCOMPARE(h.helpFile, QStringLiteral("Kumoro.HLP"));
            QCOMPARE(h.command, HelpCommand::Context);
            QCOMPARE(h.data, 14);
        }
        dlg->close();
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file has to be included here
// because the Q_OBJECT class is defined in a .cpp file and not in a header.
QTEST_MAIN(TestFrmFileSet)
#include "tst_frmFileSet.moc"
