// The list of opened GPS logs: opening, reopening, bad files, and the list
// remembered in a settings section of its own.
#include "core/gps_logs.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes a track whose points rise 10 m each, so n points climb (n - 1) * 10 m. An existing file
// is truncated, and the path is returned even if opening failed.
QString writeLog(const QTemporaryDir& dir, const QString& name, int points)
{
    QByteArray body = "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>";
    // The index is appended as a decimal digit, so latitudes run 35.0 to 35.9; an eleventh point
    // would be 35.10, the same as the second.
    for (int i = 0; i < points; ++i)
        body += "<trkpt lat=\"35." + QByteArray::number(i) + "\" lon=\"138\"><ele>" + QByteArray::number(100 + i * 10)
            + "</ele></trkpt>";
    body += "</trkseg></trk></gpx>";
    const QString path = dir.filePath(name);
    // Closed by its destructor when the function returns, so the content is on disk before the
    // caller opens the log.
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(body);
    return path;
}

}  // namespace

class TestGpsLogs : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots, so the standard paths point to test
    // locations before settings are used.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void opensAndReopens();
    void remembersTheList();
};

void TestGpsLogs::opensAndReopens()
{
    QTemporaryDir dir;
    const QString a = writeLog(dir, QStringLiteral("a.gpx"), 2);
    const QString b = writeLog(dir, QStringLiteral("b.gpx"), 3);
    const QString bad = dir.filePath(QStringLiteral("none.gpx"));
    std::vector<GpsLog> logs;
    // The unreadable path is in the middle to show that it yields one message, does not stop b
    // from opening and uses up no colour.
    const Report r = OpenGpsLogs(logs, {a, bad, b});
    QCOMPARE(r.messages.size(), size_t(1));
    QVERIFY(r.messages[0].text.contains(bad));
    QCOMPARE(logs.size(), size_t(2));
    QCOMPARE(logs[0].colour, 0);
    QCOMPARE(logs[1].colour, 1);
    // Three points at 100, 110 and 120 m give an ascent of 20.
    QCOMPARE(logs[1].stats.ascentMetres, 20.0);
    QCOMPARE(logs[1].shape->pointCount(), 3);

    // The same file again is read again in its place; a removed log's
    // colour is the next one given.
    writeLog(dir, QStringLiteral("a.gpx"), 4);
    QVERIFY(OpenGpsLogs(logs, {a}).empty());
    QCOMPARE(logs.size(), size_t(2));
    QCOMPARE(logs[0].track->points.size(), size_t(4));
    logs.erase(logs.begin());
    QVERIFY(OpenGpsLogs(logs, {a}).empty());
    // Erasing a left b with colour 1, so a, now appended at the end, gets the free 0 and not 2.
    QCOMPARE(logs.back().colour, 0);
}

void TestGpsLogs::remembersTheList()
{
    QTemporaryDir dir;
    const QString a = writeLog(dir, QStringLiteral("a.gpx"), 2);
    const QString gone = writeLog(dir, QStringLiteral("gone.gpx"), 2);
    std::vector<GpsLog> logs;
    QVERIFY(OpenGpsLogs(logs, {a, gone}).empty());
    logs[0].shown = false;
    QVERIFY(SaveGpsLogSettings(logs).empty());
    // Deleted only after saving, so the remembered list names a file that no longer exists.
    QVERIFY(QFile::remove(gone));

    const std::vector<RememberedGpsLog> remembered = LoadGpsLogSettings();
    QCOMPARE(remembered.size(), size_t(2));
    std::vector<GpsLog> restored;
    RestoreGpsLogs(restored, remembered);
    QCOMPARE(restored.size(), size_t(2));
    QCOMPARE(restored[0].path, a);
    QVERIFY(!restored[0].shown);
    QVERIFY(!restored[0].missing());
    QCOMPARE(restored[1].path, gone);
    // The entry keeps its path and place in the list and is marked missing instead of being
    // dropped.
    QVERIFY(restored[1].missing());

    // Only the section of its own is written.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kumoro"), QStringLiteral("Kumoro"));
    QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("GpsLogs")});
}

QTEST_GUILESS_MAIN(TestGpsLogs)
#include "tst_gps_logs.moc"
