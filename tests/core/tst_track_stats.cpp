// Length, climbing and time of GPS logs against values worked out by hand
// (and the meridian arc integrated on the ellipsoid).
#include "core/track_stats.h"

#include <QTest>
#include <cmath>

namespace {

// Joins the segments into one point list. Each start is the index its first point will get, so it
// is pushed before the points: segments of 5 and 5 points give starts 0 and 5.
GpsTrack trackOf(const std::vector<std::vector<GpsPoint>>& segments)
{
    GpsTrack t;
    for (const auto& segment : segments) {
        t.segmentStarts.push_back(int(t.points.size()));
        t.points.insert(t.points.end(), segment.begin(), segment.end());
    }
    return t;
}

// By default a point has no elevation, marked by NAN, and no time, marked by kNoTime.
GpsPoint at(double lat, double lon, double ele = NAN, int64_t timeMs = GpsPoint::kNoTime)
{
    return GpsPoint{lat, lon, ele, timeMs};
}

// Meridian arc between two latitudes on WGS84, by Simpson's rule.
double meridianArc(double lat1, double lat2)
{
    const double a = 6378137.0, f = 1 / 298.257223563, e2 = f * (2 - f);
    // Simpson's rule needs an even number of intervals.
    const int n = 1000;
    const double h = (lat2 - lat1) * M_PI / 180 / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double phi = lat1 * M_PI / 180 + i * h;
        // The radius of curvature along the meridian at phi; integrated over the angle it gives
        // the arc length.
        const double m = a * (1 - e2) / std::pow(1 - e2 * std::sin(phi) * std::sin(phi), 1.5);
        // Weights run 1, 4, 2, 4, ..., 4, 1.
        sum += m * (i == 0 || i == n ? 1 : i % 2 ? 4 : 2);
    }
    return sum * h / 3;
}

}  // namespace

class TestTrackStats : public QObject {
    Q_OBJECT
private slots:
    void distance_data();
    void distance();
    void ascentIsSmoothed();
    void durationAndDate();
};

void TestTrackStats::distance_data()
{
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<double>("metres");
    QTest::newRow("a degree of latitude at the equator") << 0.0 << 0.0 << 1.0 << 0.0 << meridianArc(0, 1);
    QTest::newRow("a degree of latitude in Japan") << 35.0 << 138.0 << 36.0 << 138.0 << meridianArc(35, 36);
    // At the equator the radius of the parallel is the semi-major axis: 6378137 × π / 180 =
    // 111319.49.
    QTest::newRow("a degree of longitude at the equator") << 0.0 << 10.0 << 0.0 << 11.0 << 111319.49;
    // N(35°) cos 35° π/180 = 6385175.2 × 0.8191520 × 0.0174533.
    QTest::newRow("a minute of longitude at 35°") << 35.0 << 138.0 << 35.0 << 138.0 + 1.0 / 60 << 91287.8 / 60;
    QTest::newRow("no move") << 35.0 << 138.0 << 35.0 << 138.0 << 0.0;
}

void TestTrackStats::distance()
{
    QFETCH(double, lat1);
    QFETCH(double, lon1);
    QFETCH(double, lat2);
    QFETCH(double, lon2);
    QFETCH(double, metres);
    const double got = SegmentMetres(lat1, lon1, lat2, lon2);
    // The tolerance is 0.1 % of the expected length, about 111 m on a degree of latitude. For "no
    // move" it is zero, so the result must be exactly 0.
    QVERIFY2(std::abs(got - metres) <= metres * 0.001, qPrintable(QString::number(got, 'f', 2)));
    QCOMPARE(SegmentMetres(lat2, lon2, lat1, lon1), got);
}

void TestTrackStats::ascentIsSmoothed()
{
    // Level 100; 102, 98, 101 stay within 5 m; 110 counts +10; 108 no;
    // 120 +10; 100 -20; 104 no. A point without elevation is passed over.
    const double eles[] = {100, 102, 98, 101, NAN, 110, 108, 120, 100, 104};
    std::vector<GpsPoint> points;
    for (size_t i = 0; i < std::size(eles); ++i)
        points.push_back(at(35 + i * 0.001, 138, eles[i]));
    // The same walk split in two segments: the segment break is not measured,
    // but climbing goes on across it.
    const GpsTrack one = trackOf({points});
    // The first segment ends with the point that has no elevation, and the second opens at 110.
    // The +10 is therefore counted only if the reference height of 100 survives the break.
    const GpsTrack split = trackOf({{points.begin(), points.begin() + 5}, {points.begin() + 5, points.end()}});
    for (const GpsTrack* t : {&one, &split}) {
        const TrackStats s = ComputeTrackStats(*t);
        QVERIFY(s.hasElevation);
        // Adding up every rise would give 30 and every fall 26; the 5 m threshold brings both to
        // 20.
        QCOMPARE(s.ascentMetres, 20.0);
        QCOMPARE(s.descentMetres, 20.0);
    }
    const double step = meridianArc(35, 35.001);
    // Ten points make nine steps, the one without elevation included, since it still counts for
    // distance. The split track loses the step between points 4 and 5, leaving eight.
    QVERIFY(std::abs(ComputeTrackStats(one).distanceMetres - 9 * step) < 0.1);
    QVERIFY(std::abs(ComputeTrackStats(split).distanceMetres - 8 * step) < 0.1);
    const std::vector<double> along = CumulativeMetres(split);
    QCOMPARE(along.front(), 0.0);
    // Point 5 opens the second segment, so it carries on from the running total of point 4 with
    // nothing added.
    QCOMPARE(along[5], along[4]);
    QVERIFY(std::abs(along.back() - 8 * step) < 0.1);

    QVERIFY(!ComputeTrackStats(trackOf({{at(35, 138), at(35.1, 138)}})).hasElevation);
}

void TestTrackStats::durationAndDate()
{
    // 2024-07-31 20:00 UTC is 2024-08-01 05:00 in Japan.
    const int64_t start = 1722456000000;
    // The first and third points have no time. The duration runs from the first timed point to the
    // last, 5400000 ms or 90 minutes.
    const GpsTrack t =
        trackOf({{at(35, 138), at(35, 138.1, NAN, start), at(35, 138.2), at(35, 138.3, NAN, start + 5400000)}});
    const TrackStats s = ComputeTrackStats(t);
    QCOMPARE(s.durationMs, int64_t(5400000));
    // The second argument is the offset from UTC in seconds, and it can move the date to another
    // day.
    QCOMPARE(TrackDate(s, 9 * 3600), QDate(2024, 8, 1));
    QCOMPARE(TrackDate(s, 0), QDate(2024, 7, 31));

    const TrackStats once = ComputeTrackStats(trackOf({{at(35, 138, NAN, start), at(35, 138.1)}}));
    // A single timed point gives no duration: -1 marks that, as distinct from a duration of 0.
    QCOMPARE(once.durationMs, int64_t(-1));
    const TrackStats never = ComputeTrackStats(trackOf({{at(35, 138), at(35, 138.1)}}));
    QCOMPARE(never.durationMs, int64_t(-1));
    // With no timed point there is no day to name, so the date is invalid instead of falling back
    // to the epoch.
    QVERIFY(!TrackDate(never, 0).isValid());
}

QTEST_GUILESS_MAIN(TestTrackStats)
#include "tst_track_stats.moc"
