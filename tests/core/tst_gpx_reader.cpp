// The GPX reader over small files made inside each test, and over logs that
// gpsbabel makes from a CSV of known points.
#include "core/gpx_reader.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

const QByteArray kHead11 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<gpx version=\"1.1\" creator=\"t\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";

QByteArray gpx11(const QByteArray& body)
{
    return kHead11 + body + "</gpx>\n";
}

QString reasonOf(const GpxReadResult& r)
{
    return r.message.section(QLatin1Char('\r'), 2);
}

}  // namespace

class TestGpxReader : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void keepsElevationAndTime();
    void badInput_data();
    void badInput();
    void badFiles();
    void entitiesAreBounded();
    void times_data();
    void times();
    void gpsbabelLogsReadBack_data();
    void gpsbabelLogsReadBack();

private:
    QTemporaryDir dir_;
};

void TestGpxReader::reads_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("segmentSizes");
    QTest::addColumn<int>("waypoints");

    QTest::newRow("1.1 track, two segments")
        << gpx11("<trk><name>北岳</name><trkseg><trkpt lat=\"35.1\" lon=\"138.1\"/><trkpt lat=\"35.2\" "
                 "lon=\"138.2\"/></trkseg><trkseg><trkpt lat=\"35.3\" lon=\"138.3\"/></trkseg></trk>")
        << QStringLiteral("北岳") << QList<int>{2, 1} << 0;
    QTest::newRow("1.0 with waypoints and a route")
        << QByteArray("<gpx version=\"1.0\" xmlns=\"http://www.topografix.com/GPX/1/0\"><name>file</name>"
                      "<wpt lat=\"35\" lon=\"138\"><name>小屋</name></wpt>"
                      "<rte><rtept lat=\"35.1\" lon=\"138.1\"/><rtept lat=\"35.2\" lon=\"138.2\"/>"
                      "<rtept lat=\"35.3\" lon=\"138.3\"/></rte></gpx>")
        << QStringLiteral("file") << QList<int>{3} << 1;
    QTest::newRow("prefixed namespace, foreign extensions skipped")
        << QByteArray("<g:gpx xmlns:g=\"http://www.topografix.com/GPX/1/1\" xmlns:x=\"urn:ext\">"
                      "<g:trk><g:trkseg><g:trkpt lat=\"35\" lon=\"138\"><g:extensions><x:trkpt lat=\"1\" lon=\"1\"/>"
                      "</g:extensions></g:trkpt><x:trkpt lat=\"2\" lon=\"2\"/></g:trkseg></g:trk></g:gpx>")
        << QStringLiteral("a.gpx") << QList<int>{1} << 0;
    QTest::newRow("no namespace, empty segment dropped, file name as name")
        << QByteArray("<gpx><trk><trkseg/><trkseg><trkpt lat=\"-90\" lon=\"-180\"/><trkpt lat=\"90\" "
                      "lon=\"180\"/></trkseg></trk></gpx>")
        << QStringLiteral("a.gpx") << QList<int>{2} << 0;
    QTest::newRow("CDATA and entities in the name")
        << gpx11("<trk><name><![CDATA[<槍>]]> &amp; &#x7A7A;&lt;</name><trkseg><trkpt lat=\"36.3\" "
                 "lon=\"137.6\"/></trkseg></trk>")
        << QStringLiteral("<槍> & 空<") << QList<int>{1} << 0;
    QTest::newRow("internal entity within the bound")
        << QByteArray("<!DOCTYPE gpx [<!ENTITY m \"剱岳\">]><gpx><trk><name>&m;</name><trkseg><trkpt lat=\"36.6\" "
                      "lon=\"137.6\"/></trkseg></trk></gpx>")
        << QStringLiteral("剱岳") << QList<int>{1} << 0;
    QTest::newRow("track and route in one file")
        << gpx11("<rte><name>予定</name><rtept lat=\"1\" lon=\"1\"/></rte><trk><name>実績</name><trkseg>"
                 "<trkpt lat=\"2\" lon=\"2\"/><trkpt lat=\"3\" lon=\"3\"/></trkseg></trk>")
        << QStringLiteral("予定") << QList<int>{1, 2} << 0;
    QTest::newRow("byte order mark, Windows line ends, single quotes, comments")
        << QByteArray("\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8' standalone='yes'?>\r\n<!-- a -->\r\n"
                      "<gpx xmlns='http://www.topografix.com/GPX/1/1'>\r\n<trk><name>上\r\n下</name><trkseg>\r\n"
                      "<trkpt lat='+35.1' lon='138.1'/><!-- b --></trkseg></trk></gpx>\r\n<!-- c -->")
        << QStringLiteral("上\n下") << QList<int>{1} << 0;
    QTest::newRow("Latin-1 file") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><gpx><trk><name>Zugspitze \xD6</name><trkseg>"
        "<trkpt lat=\"47.42\" lon=\"10.98\"/></trkseg></trk></gpx>")
                                  << QStringLiteral("Zugspitze Ö") << QList<int>{1} << 0;
    QTest::newRow("processing instruction")
        << QByteArray("<?xml-stylesheet href=\"a.xsl\"?><gpx><trk><trkseg><trkpt lat=\"1\" lon=\"1\"/><?x y?>"
                      "</trkseg></trk></gpx>")
        << QStringLiteral("a.gpx") << QList<int>{1} << 0;
}

void TestGpxReader::reads()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, name);
    QFETCH(QList<int>, segmentSizes);
    QFETCH(int, waypoints);
    const GpxReadResult r = ParseGpx(xml, QStringLiteral("/logs/a.gpx"));
    QVERIFY2(r.ok, qPrintable(r.message));
    QCOMPARE(r.track.name, name);
    QCOMPARE(r.track.path, QStringLiteral("/logs/a.gpx"));
    QList<int> sizes;
    for (int s = 0; s < r.track.segmentCount(); ++s)
        sizes << r.track.segmentEnd(s) - r.track.segmentStarts[s];
    QCOMPARE(sizes, segmentSizes);
    QCOMPARE(int(r.track.waypoints.size()), waypoints);
}

void TestGpxReader::keepsElevationAndTime()
{
    const GpxReadResult r = ParseGpx(gpx11("<trk><trkseg>"
                                           "<trkpt lat=\"35.360556\" lon=\"138.7275\"><ele> 3776.5 </ele>"
                                           "<time>2024-08-01T05:12:30Z</time></trkpt>"
                                           "<trkpt lat=\"35.36\" lon=\"138.72\"><ele>abc</ele></trkpt>"
                                           "<trkpt lat=\"35.35\" lon=\"138.71\"><time>yesterday</time></trkpt>"
                                           "</trkseg></trk>"),
                                     QStringLiteral("f.gpx"));
    QVERIFY(r.ok);
    const auto& p = r.track.points;
    QCOMPARE(p.size(), size_t(3));
    QCOMPARE(p[0].lat, 35.360556);
    QCOMPARE(p[0].lon, 138.7275);
    QCOMPARE(p[0].ele, 3776.5);
    QCOMPARE(p[0].timeMs, 1722489150000LL);
    QVERIFY(!p[1].hasEle());
    QVERIFY(!p[1].hasTime());
    QVERIFY(!p[2].hasTime());
}

void TestGpxReader::badInput_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("reason");

    const QString notXml = QStringLiteral("XMLのファイルではありません。");
    const QString notGpx = QStringLiteral("GPXのファイルではありません。");
    const QString noPoints = QStringLiteral("位置の記録がありません。");
    QTest::newRow("empty") << QByteArray() << notXml;
    QTest::newRow("CSV") << QByteArray("lat,lon\n35,138\n") << notXml;
    QTest::newRow("other XML") << QByteArray("<?xml version=\"1.0\"?>\n<kml><Placemark/></kml>") << notGpx;
    QTest::newRow("gpx of a foreign namespace")
        << QByteArray("<gpx xmlns=\"urn:other\"><wpt lat=\"1\" lon=\"1\"/></gpx>") << notGpx;
    QTest::newRow("broken on line 3") << QByteArray(
        "<gpx>\n<trk><trkseg>\n<trkpt lat=\"1\" lon=\"1\"></trkseg></trk></gpx>")
                                      << QStringLiteral("3 行目でXMLが壊れています。");
    QTest::newRow("cut short") << QByteArray("<gpx>\n<trk><trkseg>\n<trkpt lat=\"1\" lon=\"1\"/>\n")
                               << QStringLiteral("4 行目でXMLが壊れています。");
    QTest::newRow("junk after the root") << QByteArray("<gpx><wpt lat=\"1\" lon=\"1\"/></gpx>\n<gpx>")
                                         << QStringLiteral("2 行目でXMLが壊れています。");
    QTest::newRow("no points") << gpx11("<trk><name>x</name><trkseg/></trk>") << noPoints;
    QTest::newRow("waypoints only") << gpx11("<wpt lat=\"35\" lon=\"138\"/>") << noPoints;
    QTest::newRow("latitude over 90") << QByteArray("<gpx>\n<trk><trkseg>\n\n<trkpt lat=\"90.5\" lon=\"1\"/>"
                                                    "</trkseg></trk></gpx>")
                                      << QStringLiteral("4 行目の緯度経度が範囲外です。");
    QTest::newRow("longitude under -180")
        << gpx11("<rte><rtept lat=\"0\" lon=\"-180.01\"/></rte>") << QStringLiteral("3 行目の緯度経度が範囲外です。");
    QTest::newRow("longitude missing") << gpx11("<rte><rtept lat=\"0\"/></rte>")
                                       << QStringLiteral("3 行目の緯度経度が範囲外です。");
    QTest::newRow("not a number") << gpx11("<wpt lat=\"nan\" lon=\"1\"/><rte><rtept lat=\"0\" lon=\"0\"/></rte>")
                                  << QStringLiteral("3 行目の緯度経度が範囲外です。");
}

void TestGpxReader::badInput()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, reason);
    const GpxReadResult r = ParseGpx(xml, QStringLiteral("/logs/bad.gpx"));
    QVERIFY(!r.ok);
    QCOMPARE(r.message, QStringLiteral("GPSログを読めません。\r/logs/bad.gpx\r") + reason);
}

void TestGpxReader::badFiles()
{
    QVERIFY(dir_.isValid());
    const QString big = dir_.filePath(QStringLiteral("big.gpx"));
    {
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(gpx11("<rte><rtept lat=\"1\" lon=\"1\"/></rte>")) > 0);
        QVERIFY(f.resize(kMaxGpxFileBytes + 1));
    }
    const QString fifo = dir_.filePath(QStringLiteral("fifo.gpx"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {big, QStringLiteral("ファイルが大きすぎます（上限 64 MB）。")},
        {fifo, QStringLiteral("通常のファイルではありません。")},
        {dir_.path(), QStringLiteral("通常のファイルではありません。")},
        {dir_.filePath(QStringLiteral("none.gpx")), QStringLiteral("ファイルが見つかりません。")},
    };
    for (const auto& c : cases) {
        const GpxReadResult r = ReadGpxFile(c.path);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QStringLiteral("GPSログを読めません。\r") + c.path + QLatin1Char('\r') + c.reason);
    }
}

void TestGpxReader::entitiesAreBounded()
{
    // Nested entities that would grow to gigabytes are refused.
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [\n<!ENTITY l0 \"ha\">\n";
    for (int i = 1; i <= 9; ++i)
        laughs += QStringLiteral("<!ENTITY l%1 \"&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;\">\n")
                      .arg(i)
                      .arg(i - 1)
                      .toLatin1();
    laughs += "]>\n<gpx><trk><name>&l9;</name><trkseg><trkpt lat=\"1\" lon=\"1\"/></trkseg></trk></gpx>";
    const GpxReadResult r = ParseGpx(laughs, QStringLiteral("laughs.gpx"));
    QVERIFY(!r.ok);
    QVERIFY2(reasonOf(r).endsWith(QStringLiteral("行目でXMLが壊れています。")), qPrintable(r.message));

    // An external entity is never fetched: the name stays without the file's text.
    const QString secret = dir_.filePath(QStringLiteral("secret.txt"));
    QFile f(secret);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("SECRET");
    f.close();
    const QByteArray external = "<!DOCTYPE gpx [<!ENTITY x SYSTEM \"file://" + QFile::encodeName(secret)
        + "\">]><gpx><trk><name>a&x;b</name><trkseg><trkpt lat=\"1\" lon=\"1\"/>"
          "</trkseg></trk></gpx>";
    const GpxReadResult e = ParseGpx(external, QStringLiteral("external.gpx"));
    QVERIFY(!e.track.name.contains(QStringLiteral("SECRET")));
}

void TestGpxReader::times_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("UTC") << "2024-08-01T05:12:30Z" << true << qint64(1722489150000);
    QTest::newRow("offset and fraction") << "2024-08-01T14:12:30.25+09:00" << true << qint64(1722489150250);
    QTest::newRow("negative offset") << "2024-07-31T23:12:30-06:00" << true << qint64(1722489150000);
    QTest::newRow("no zone is UTC") << "1970-01-01T00:00:01" << true << qint64(1000);
    QTest::newRow("leap day") << "2024-02-29T00:00:00Z" << true << qint64(1709164800000);
    QTest::newRow("not a day") << "2023-02-29T00:00:00Z" << false << qint64(0);
    QTest::newRow("trailing junk") << "2024-08-01T05:12:30Zx" << false << qint64(0);
    QTest::newRow("date only") << "2024-08-01" << false << qint64(0);
}

void TestGpxReader::times()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, ms);
    int64_t got = 0;
    QCOMPARE(ParseGpxTime(text, got), ok);
    if (ok)
        QCOMPARE(qint64(got), ms);
}

void TestGpxReader::gpsbabelLogsReadBack_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("kind");
    QTest::newRow("1.1 track") << "1.1"
                               << "trk";
    QTest::newRow("1.0 track") << "1.0"
                               << "trk";
    QTest::newRow("1.1 route") << "1.1"
                               << "rte";
}

void TestGpxReader::gpsbabelLogsReadBack()
{
    QFETCH(QString, version);
    QFETCH(QString, kind);
    const QString gpsbabel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    if (gpsbabel.isEmpty())
        QSKIP("gpsbabel is not installed (scripts/install-deps test installs it)");
    struct Known {
        double lat, lon, ele;
        const char* utc;
        qint64 ms;
    };
    const Known known[] = {
        {35.360556, 138.7275, 3776.0, "2024/08/01,05:12:30", 1722489150000},
        {35.361, 138.7281, 3770.5, "2024/08/01,05:13:00", 1722489180000},
        {-33.856784, -151.215297, 3.0, "2024/12/31,23:59:59", 1735689599000},
    };
    QByteArray csv = "lat,lon,ele,utc_d,utc_t\n";
    for (const Known& k : known)
        csv += QByteArray::number(k.lat, 'f', 6) + ',' + QByteArray::number(k.lon, 'f', 6) + ','
            + QByteArray::number(k.ele, 'f', 1) + ',' + k.utc + '\n';
    const QString in = dir_.filePath(QStringLiteral("known.csv"));
    const QString out = dir_.filePath(QStringLiteral("known-%1-%2.gpx").arg(version, kind));
    QFile f(in);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(csv);
    f.close();
    QProcess p;
    p.start(gpsbabel,
            {QStringLiteral("-i"), QStringLiteral("unicsv"), QStringLiteral("-f"), in, QStringLiteral("-x"),
             QStringLiteral("transform,%1=wpt,del").arg(kind), QStringLiteral("-o"),
             QStringLiteral("gpx,gpxver=%1").arg(version), QStringLiteral("-F"), out});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);

    const GpxReadResult r = ReadGpxFile(out);
    QVERIFY2(r.ok, qPrintable(r.message));
    QCOMPARE(r.track.points.size(), std::size(known));
    QCOMPARE(r.track.segmentCount(), 1);
    for (size_t i = 0; i < std::size(known); ++i) {
        const GpsPoint& got = r.track.points[i];
        QCOMPARE(got.lat, known[i].lat);
        QCOMPARE(got.lon, known[i].lon);
        QCOMPARE(got.ele, known[i].ele);
        QCOMPARE(qint64(got.timeMs), known[i].ms);
    }
}

QTEST_GUILESS_MAIN(TestGpxReader)
#include "tst_gpx_reader.moc"
