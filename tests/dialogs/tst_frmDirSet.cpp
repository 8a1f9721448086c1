/*
 * Checks the directory dialog against a small tree built once in a temporary directory. The dialog
 * receives a start path and the program directory, opens its list at the first if that is a
 * directory and at the second otherwise, and hands back the highlighted entry through DirSetPath()
 * once cmdSet is pressed. Dir1 and Drive1 are linked: choosing a mount point moves the list, and
 * the opened directory decides which mount point is shown. The tests only read the tree, so they
 * can share it and run in any order.
 */
#include "child_widget.h"
#include "dialogs/directory_list.h"
#include "dialogs/frmDirSet.h"
#include "dialogs/mount_points.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Searches all levels of the tree, not just the top one. The first match wins when a name occurs
// twice, and nullptr means that the entry is not listed.
QTreeWidgetItem* FindEntry(DirectoryList* list, const QString& text)
{
    const auto found = list->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

// root_ owns the tree on disk and removes it when the test object is destroyed; the three paths
// are filled in by initTestCase and stay fixed from then on.
class TestFrmDirSet : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    QString appDir_;   // ends with "/", as the state holds it
    QString appPath_;  // the same without the separator
    QString maps_;

private slots:
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        // Results are compared as plain strings, so the path is put into clean form before the
        // others are derived from it.
        appPath_ = QDir::cleanPath(root_.path() + QStringLiteral("/app"));
        appDir_ = appPath_ + QLatin1Char('/');
        maps_ = appPath_ + QStringLiteral("/maps");
        QVERIFY(QDir().mkpath(maps_ + QStringLiteral("/north")));
        QVERIFY(QDir().mkpath(maps_ + QStringLiteral("/south")));
        QFile notes(appPath_ + QStringLiteral("/notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
    }

    // Runs after initTestCase, so the rows can use the finished paths. app/gone is never created,
    // which makes it the vanished directory.
    void opensAt_data()
    {
        QTest::addColumn<QString>("dirSetPath");
        QTest::addColumn<QString>("opened");
        QTest::newRow("existing") << maps_ << maps_;
        QTest::newRow("trailing separator") << maps_ + "/" << maps_;
        QTest::newRow("empty") << "" << appPath_;
        QTest::newRow("vanished") << appPath_ + "/gone" << appPath_;
        QTest::newRow("a file, not a directory") << appPath_ + "/notes.txt" << appPath_;
    }

    void opensAt()
    {
        QFETCH(QString, dirSetPath);
        QFETCH(QString, opened);
        frmDirSet dlg(dirSetPath, appDir_);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("ディレクトリセット"));
        auto* list = Child<DirectoryList>(&dlg, "Dir1");
        QCOMPARE(list->directory(), opened);
        QCOMPARE(list->highlightedPath(), opened);
        // The mount points depend on the machine, so the expected text is computed here and not
        // written out.
        QCOMPARE(Child<QComboBox>(&dlg, "Drive1")->currentText(), MountPointOf(opened, MountPoints()));
    }

    void vanishedDirectoryGivesTheProgramDirectory()
    {
        const QString gone = appPath_ + QStringLiteral("/gone");
        frmDirSet dlg(gone, appDir_);
        // The list already stands at the program directory, but the returned path is still the
        // constructor's argument; falling back does not count as a choice.
        QCOMPARE(dlg.DirSetPath(), gone);  // unchanged until "設定"
        Child<QPushButton>(&dlg, "cmdSet")->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.DirSetPath(), appPath_);
    }

    void highlightedEntryIsReturned()
    {
        frmDirSet dlg(maps_ + "/", appDir_);
        auto* list = Child<DirectoryList>(&dlg, "Dir1");
        QStringList entries;
        for (QTreeWidgetItemIterator it(list); *it; ++it)
            entries << (*it)->text(0);
        // The list runs from "/" through each parent down to the opened directory and then its
        // subdirectories. The entries in between depend on where the temporary directory lies, so
        // only the last four and the first are compared.
        QCOMPARE(entries.mid(entries.size() - 4),
                 (QStringList{QStringLiteral("app"), QStringLiteral("maps"), QStringLiteral("north"),
                              QStringLiteral("south")}));
        QCOMPARE(entries.first(), QStringLiteral("/"));

        // Making an entry current highlights it without opening it, and the highlighted entry is
        // what cmdSet returns.
        list->setCurrentItem(FindEntry(list, QStringLiteral("south")));
        Child<QPushButton>(&dlg, "cmdSet")->click();
        QCOMPARE(dlg.DirSetPath(), maps_ + QStringLiteral("/south"));
    }

    void activatingAnEntryOpensIt()
    {
        frmDirSet dlg(maps_, appDir_);
        auto* list = Child<DirectoryList>(&dlg, "Dir1");
        QTreeWidgetItem* north = FindEntry(list, QStringLiteral("north"));
        QVERIFY(north);
        // Which gesture activates an item depends on the platform's style, so the signal is
        // emitted directly.
        emit list->itemActivated(north, 0);
        QCOMPARE(list->directory(), maps_ + QStringLiteral("/north"));
        // A parent opens the same way.
        emit list->itemActivated(FindEntry(list, QStringLiteral("app")), 0);
        QCOMPARE(list->directory(), appPath_);
        QVERIFY(FindEntry(list, QStringLiteral("maps")));
    }

    void cancelKeepsThePath()
    {
        frmDirSet dlg(maps_, appDir_);
        auto* list = Child<DirectoryList>(&dlg, "Dir1");
        list->setCurrentItem(FindEntry(list, QStringLiteral("north")));
        // north is highlighted at this point, so the test would fail if cancelling took over the
        // highlight.
        Child<QPushButton>(&dlg, "cmdCancel")->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(dlg.DirSetPath(), maps_);
    }

    void choosingTheRootMovesTheList()
    {
        frmDirSet dlg(maps_, appDir_);
        auto* drives = Child<QComboBox>(&dlg, "Drive1");
        const QStringList points = [&] {
            QStringList texts;
            for (int i = 0; i < drives->count(); ++i)
                texts << drives->itemText(i);
            return texts;
        }();
        QVERIFY(points.contains(QStringLiteral("/")));
        QVERIFY(points.contains(QDir::homePath()));

        // setCurrentIndex() does not emit activated(), which QComboBox keeps for choices by the
        // user, so the signal has to follow by hand.
        drives->setCurrentIndex(drives->findText(QStringLiteral("/")));
        emit drives->activated(drives->currentIndex());
        QCOMPARE(Child<DirectoryList>(&dlg, "Dir1")->directory(), QStringLiteral("/"));
        Child<QPushButton>(&dlg, "cmdSet")->click();
        // The root keeps its slash, although other directories are returned without a trailing
        // one.
        QCOMPARE(dlg.DirSetPath(), QStringLiteral("/"));
    }

    void mountPointOf_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("inside home") << "/home/u/maps"
                                     << "/home/u";
        QTest::newRow("home itself") << "/home/u"
                                     << "/home/u";
        // "/home/u" is a prefix of this text but not a parent directory of it. A match has to end
        // at a separator, which leaves "/".
        QTest::newRow("name sharing a prefix") << "/home/user2/maps"
                                               << "/";
        QTest::newRow("deeper mount wins") << "/mnt/usb/maps"
                                           << "/mnt/usb";
        QTest::newRow("root") << "/"
                              << "/";
    }

    void mountPointOf()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // A fixed list keeps the result independent of the machine. "/" comes first and contains
        // every path, so stopping at the first match would fail the rows that expect a deeper
        // mount.
        const QStringList points{QStringLiteral("/"), QStringLiteral("/home/u"), QStringLiteral("/mnt/usb")};
        QCOMPARE(MountPointOf(path, points), expected);
    }
};

QTEST_MAIN(TestFrmDirSet)
#include "tst_frmDirSet.moc"
