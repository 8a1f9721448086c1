// Which summits a GPS log reached, against a table of tracks laid at known
// distances from summits.
#include "core/records.h"
#include "core/summits_reached.h"
#include "core/units.h"

#include <QPointF>
#include <QTest>

namespace {

using Segments = QList<QList<QPointF>>;  // x: longitude, y: latitude, degrees

// Metres per degree of latitude and of longitude at 35.75°, worked out by
// hand from the WGS84 radii there (M = 6,357,217 m, N cos φ = 5,182,254 m);
// over the 4' between the summits they change by under 0.05 %.
constexpr double kLatDeg = 110954.4;
constexpr double kLonDeg = 90447.4;

constexpr int64_t kStart = 1722470400000;  // 2024-08-01 00:00 UTC

// A summit at whole seconds, as the database holds it.
MtRecord summit(const QString& name, int latSeconds, int lonSeconds)
{
    MtRecord r;
    r.Sanmei = name;
    r.Lat = latSeconds;
    r.Lon = lonSeconds * kXUnitsPerSecond;
    return r;
}

QPointF degrees(const MtRecord& r, double northMetres = 0, double eastMetres = 0)
{
    return {r.Lon / 19.0 / 3600 + eastMetres / kLonDeg, r.Lat / 3600.0 + northMetres / kLatDeg};
}

// Every point a minute after the one before it.
GpsTrack track(const Segments& segments)
{
    GpsTrack t;
    for (const auto& segment : segments) {
        t.segmentStarts.push_back(int(t.points.size()));
        for (const QPointF& p : segment)
            t.points.push_back({p.y(), p.x(), NAN, kStart + int64_t(t.points.size()) * 60000});
    }
    return t;
}

// 木曽駒ヶ岳, 甲斐駒ヶ岳 and 仙丈ヶ岳.
const std::vector<MtRecord> kSummits = {
    summit(QStringLiteral("駒ヶ岳"), 35 * 3600 + 47 * 60 + 22, 137 * 3600 + 48 * 60 + 17),
    summit(QStringLiteral("駒ヶ岳"), 35 * 3600 + 45 * 60 + 30, 138 * 3600 + 14 * 60 + 12),
    summit(QStringLiteral("仙丈ヶ岳"), 35 * 3600 + 43 * 60 + 12, 138 * 3600 + 11 * 60 + 0),
};

}  // namespace

class TestSummitsReached : public QObject {
    Q_OBJECT
private slots:
    void reached_data();
    void reached();
    void closestApproachBetweenPoints();
};

void TestSummitsReached::reached_data()
{
    QTest::addColumn<Segments>("segments");
    QTest::addColumn<QList<int>>("expected");  // in the order passed
    QTest::addColumn<QList<double>>("metres");

    const MtRecord& kiso = kSummits[0];
    const MtRecord& kai = kSummits[1];
    const MtRecord& senjo = kSummits[2];
    // A straight east-west line 90 m south of one summit; a second line
    // 110 m north of another.
    QTest::newRow("90 m reached, 110 m not") << Segments{{degrees(kai, -90, -2000), degrees(kai, -90, 2000)},
                                                         {degrees(senjo, 110, -2000), degrees(senjo, 110, 2000)}}
                                             << QList<int>{1} << QList<double>{90};
    QTest::newRow("99.5 m reached diagonally")
        << Segments{{degrees(senjo, -70.36 - 500, -70.36 + 500), degrees(senjo, -70.36 + 500, -70.36 - 500)}}
        << QList<int>{2} << QList<double>{99.5};
    QTest::newRow("only the namesake passed")
        << Segments{{degrees(kiso, 30, -300), degrees(kiso, 20, 300)}} << QList<int>{0} << QList<double>{25};
    QTest::newRow("summit at a segment's end")
        << Segments{{degrees(kai, 0, -3000), degrees(kai), degrees(senjo, 40, 0)}} << QList<int>{1, 2}
        << QList<double>{0, 40};
    QTest::newRow("summit at the log's last point")
        << Segments{{degrees(senjo, 0, -800), degrees(senjo)}} << QList<int>{2} << QList<double>{0};
    QTest::newRow("a single-point segment") << Segments{{degrees(kiso, 50, 0)}} << QList<int>{0} << QList<double>{50};
    QTest::newRow("order of passing, not of the list")
        << Segments{{degrees(senjo, 10), degrees(kai, -10), degrees(kiso)}} << QList<int>{2, 1, 0}
        << QList<double>{10, 10, 0};
    QTest::newRow("a segment break is not a line")
        << Segments{{degrees(kai, 0, -1000)}, {degrees(kai, 0, 1000)}} << QList<int>{} << QList<double>{};
}

void TestSummitsReached::reached()
{
    QFETCH(Segments, segments);
    QFETCH(QList<int>, expected);
    QFETCH(QList<double>, metres);
    const std::vector<SummitPass> passes = SummitsReached(track(segments), kSummits);
    QList<int> got;
    for (const SummitPass& p : passes)
        got << p.mountain;
    QCOMPARE(got, expected);
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(std::abs(passes[i].metres - metres[i]) < 0.5, qPrintable(QString::number(passes[i].metres)));
}

void TestSummitsReached::closestApproachBetweenPoints()
{
    // Two fixes 2 km apart, the summit 10 m off the middle of the line
    // between them: 1 km from either fix, 10 m from the log, passed halfway
    // in time and in distance.
    const MtRecord& kai = kSummits[1];
    const GpsTrack t = track({{degrees(kai, -10, -1000), degrees(kai, -10, 1000)}});
    const std::vector<SummitPass> passes = SummitsReached(t, kSummits);
    QCOMPARE(passes.size(), size_t(1));
    QVERIFY(std::abs(passes[0].metres - 10) < 0.5);
    QCOMPARE(qint64(passes[0].timeMs), qint64(kStart + 30000));
    QVERIFY(std::abs(passes[0].alongMetres - 1000) < 2);

    GpsTrack untimed = t;
    for (GpsPoint& p : untimed.points)
        p.timeMs = GpsPoint::kNoTime;
    QCOMPARE(qint64(SummitsReached(untimed, kSummits)[0].timeMs), qint64(GpsPoint::kNoTime));
    QVERIFY(SummitsReached(t, {}).empty());
    QVERIFY(SummitsReached(GpsTrack{}, kSummits).empty());
}

QTEST_GUILESS_MAIN(TestSummitsReached)
#include "tst_summits_reached.moc"
