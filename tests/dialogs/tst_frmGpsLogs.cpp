// The GPS logs window over a log made in the test through three summits:
// the list, showing and hiding, removing, and marking the passed summits
// climbed after the question.
#include "core/climb_store.h"
#include "core/state.h"
#include "core/units.h"
#include "dialogs/frmGpsLogs.h"
#include "dialogs/gps_profile.h"
#include "recording_platform.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a record in the units of the mountain data: latitude in whole arc seconds, longitude in
// kXUnitsPerSecond steps to the arc second. The heights that the tests expect come from the track
// points and not from the 3000 set here.
MtRecord summit(const QString& name, double lat, double lon)
{
    MtRecord r;
    r.Sanmei = name;
    r.Hyoko = 3000;
    // 36.341944 degrees is 130830.998 seconds. Rounding gives 130831, where a plain cast would cut
    // it to 130830 and put the summit a second off.
    r.Lat = int32_t(std::lround(lat * 3600));
    r.Lon = int32_t(std::lround(lon * 3600)) * kXUnitsPerSecond;
    return r;
}

}  // namespace

// Each test starts from the State that init() builds: log 0 has a track past three summits, log 1
// is a path without a track. The forms are locals built on that State, and the tests work their
// public widgets directly.
class TestFrmGpsLogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void listsTheLogsAndThePassedSummits();
    void showingAndRemoving();
    void marksTheTickedSummitsClimbed();
    void pointerOnTheProfileNamesAPoint_data();
    void pointerOnTheProfileNamesAPoint();
    void summitNamesOnTheProfileDoNotOverlap();

private:
    QTemporaryDir dir_;
    std::unique_ptr<State> s_;
    RecordingPlatform platform_;
};

void TestFrmGpsLogs::init()
{
    s_ = std::make_unique<State>();
    s_->ClimbLogFile = dir_.filePath(QStringLiteral("climbs.csv"));
    // dir_ lasts for the whole run, so a climb log written by one test would otherwise be found by
    // the next.
    QFile::remove(s_->ClimbLogFile);
    s_->MtData[0] = summit(QStringLiteral("槍ヶ岳"), 36.341944, 137.6475);
    s_->MtData[1] = summit(QStringLiteral("大喰岳"), 36.335833, 137.645833);
    s_->MtData[2] = summit(QStringLiteral("南岳"), 36.318889, 137.650833);
    // About 4 km south of the last track point, so this summit must stay out of the passed list:
    // four records, three rows.
    s_->MtData[3] = summit(QStringLiteral("前穂高岳"), 36.281944, 137.660556);
    s_->MtCount = 4;
    platform_.clear();

    // 2024-07-31 22:00 UTC over 槍ヶ岳, then 大喰岳 and 南岳 an hour apart.
    auto track = std::make_shared<GpsTrack>();
    track->name = QStringLiteral("槍・穂高");
    track->segmentStarts = {0};
    const int64_t start = 1722463200000;
    track->points = {{36.341944, 137.6475, 3180, start},
                     {36.335833, 137.645833, 3101, start + 3600000},
                     {36.318889, 137.650833, 3033, start + 7200000}};
    GpsLog log;
    log.path = QStringLiteral("/logs/yari.gpx");
    // The log goes straight into the State without a reader, so its stats and shape have to be
    // worked out from the track here.
    log.stats = ComputeTrackStats(*track);
    log.shape = std::make_shared<const TrackShape>(*track);
    log.track = track;
    s_->GpsLogs.push_back(log);
    // Has no track, just as when the file behind a remembered path is gone.
    GpsLog missing;
    missing.path = QStringLiteral("/logs/gone.gpx");
    missing.colour = 1;
    s_->GpsLogs.push_back(missing);
}

void TestFrmGpsLogs::listsTheLogsAndThePassedSummits()
{
    frmGpsLogs form(*s_, platform_, nullptr);
    QCOMPARE(form.grdLogs->rowCount(), 2);
    QCOMPARE(form.grdLogs->item(0, frmGpsLogs::ColName)->text(), QStringLiteral("槍・穂高"));
    QCOMPARE(form.grdLogs->item(0, frmGpsLogs::ColAscent)->text(), QStringLiteral("0"));
    // From 3180 to 3101 is 79 m and on to 3033 another 68 m, 147 m in all. The track never rises,
    // hence the ascent of 0.
    QCOMPARE(form.grdLogs->item(0, frmGpsLogs::ColDescent)->text(), QStringLiteral("147"));
    QCOMPARE(form.grdLogs->item(0, frmGpsLogs::ColDuration)->text(), QStringLiteral("2:00"));
    // Without a track there is no track name, so the list falls back on the file name.
    QCOMPARE(form.grdLogs->item(1, frmGpsLogs::ColName)->text(), QStringLiteral("gone.gpx"));
    QCOMPARE(form.grdLogs->item(1, frmGpsLogs::ColDate)->text(), QStringLiteral("見つかりません"));
    // A missing file is reported in its row and does not raise a message.
    QVERIFY(platform_.messages.empty());

    // The test has not selected a row yet, so opening the window already shows the first log's
    // summits and profile.
    QCOMPARE(form.grdPassed->rowCount(), 3);
    QCOMPARE(form.grdPassed->item(0, frmGpsLogs::ColSummit)->text(), QStringLiteral("槍ヶ岳"));
    QCOMPARE(form.grdPassed->item(2, frmGpsLogs::ColSummit)->text(), QStringLiteral("南岳"));
    QCOMPARE(form.picProfile->profile().size(), size_t(3));
    QCOMPARE(form.picProfile->profile()[2].y(), 3033.0);

    form.grdLogs->selectRow(1);
    QCOMPARE(form.grdPassed->rowCount(), 0);
    QVERIFY(form.picProfile->profile().empty());
    QVERIFY(!form.cmdShowOnMap->isEnabled());
    QVERIFY(!form.cmdClimbed->isEnabled());
}

void TestFrmGpsLogs::showingAndRemoving()
{
    frmGpsLogs form(*s_, platform_, nullptr);
    QSignalSpy changed(&form, &frmGpsLogs::logsChanged);
    QSignalSpy show(&form, &frmGpsLogs::showOnMapRequested);
    form.grdLogs->item(0, frmGpsLogs::ColShown)->setCheckState(Qt::Unchecked);
    // The tick reaches the State at once, with no confirming step.
    QVERIFY(!s_->GpsLogs[0].shown);
    QCOMPARE(changed.count(), 1);
    form.cmdShowOnMap->click();
    QCOMPARE(show.count(), 1);
    QCOMPARE(show.at(0).at(0).toInt(), 0);

    form.grdLogs->selectRow(0);
    form.cmdRemove->click();
    QCOMPARE(s_->GpsLogs.size(), size_t(1));
    // The remaining log moves from index 1 to 0, so an index noted before a removal no longer
    // means the same log.
    QCOMPARE(s_->GpsLogs[0].path, QStringLiteral("/logs/gone.gpx"));
    QCOMPARE(form.grdLogs->rowCount(), 1);
    // The spy counts from the start of the test: one for the tick, one for the removal, and none
    // for showing the log on the map.
    QCOMPARE(changed.count(), 2);
}

void TestFrmGpsLogs::marksTheTickedSummitsClimbed()
{
    // 大喰岳 is climbed already and keeps its entry.
    QVERIFY(MarkClimbed(*s_, s_->MtData[1], QDate(2020, 8, 1), QStringLiteral("前回")).ok);
    frmGpsLogs form(*s_, platform_, nullptr);
    QSignalSpy changed(&form, &frmGpsLogs::climbLogChanged);
    // A summit climbed before has no check box, so its row cannot be ticked for marking.
    QCOMPARE(form.grdPassed->item(1, frmGpsLogs::ColSummit)->flags() & Qt::ItemIsUserCheckable, Qt::ItemFlags());

    // No: nothing changes. Yes with 南岳 unticked: only 槍ヶ岳 is marked.
    form.cmdClimbed->click();
    QCOMPARE(platform_.questions.size(), 1);
    QCOMPARE(s_->Climbs.size(), 1);
    form.grdPassed->item(2, frmGpsLogs::ColSummit)->setCheckState(Qt::Unchecked);
    platform_.yesNoAnswers = {true};
    form.cmdClimbed->click();
    QCOMPARE(platform_.questions.size(), 2);
    QVERIFY(platform_.questions[1].contains(QStringLiteral("槍ヶ岳")));
    QVERIFY(!platform_.questions[1].contains(QStringLiteral("南岳")));
    // The question answered with no sent no signal, so the count is 1 after two clicks.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(s_->Climbs.size(), 2);
    const ClimbEntry* yari = s_->Climbs.find(s_->MtData[0]);
    // Ends the test here if the entry is missing, before the pointer is used.
    QVERIFY(yari);
    // The climb is dated by local time. The start at 22:00 UTC on 31 July is already 1 August in
    // Japan, so the expected day is worked out the same way and not written as a constant.
    QCOMPARE(yari->Date, QDateTime::fromMSecsSinceEpoch(1722463200000).date());
    QCOMPARE(yari->Memo, QStringLiteral("GPSログ yari.gpx"));
    QCOMPARE(s_->Climbs.find(s_->MtData[1])->Memo, QStringLiteral("前回"));
    QVERIFY(!s_->Climbs.isClimbed(s_->MtData[2]));
}

void TestFrmGpsLogs::pointerOnTheProfileNamesAPoint_data()
{
    // Where the pointer is: a share of the way from the first point's place
    // on the profile (0) to the second's (1), the third's at 2.
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("point");
    QTest::newRow("left of the drawing") << -0.5 << -1;
    QTest::newRow("at the start") << 0.0 << 0;
    // The nearer point wins, so the answer changes at halfway between two points; 0.45 and 0.55
    // stand on either side of that.
    QTest::newRow("just short of halfway to the second") << 0.45 << 0;
    QTest::newRow("just past halfway to the second") << 0.55 << 1;
    QTest::newRow("just short of halfway to the third") << 1.45 << 1;
    QTest::newRow("at the end") << 2.0 << 2;
}

void TestFrmGpsLogs::pointerOnTheProfileNamesAPoint()
{
    QFETCH(double, share);
    QFETCH(int, point);
    frmGpsLogs form(*s_, platform_, nullptr);
    GpsProfile* profile = form.picProfile;
    profile->resize(452, 150);  // the drawing spans columns 44 to 444
    const auto& drawn = profile->profile();
    const double metres = drawn.back().x();
    // Turns a distance along the track into a column: 0 m gives 44 and the full length gives 44 +
    // 400 = 444.
    const auto column = [&](double along) { return 44 + along / metres * 400; };
    const int whole = int(std::floor(share));
    // The legs differ in length, so a share is worked out within its own leg: 1.45 gives whole = 1
    // and 45 % of the way from point 1 to point 2. At 2.0 there is no next point to reach for, so
    // the end of the track is taken.
    const double along = share < 0 ? share * drawn[1].x()
        : whole >= 2               ? metres
                                   : drawn[whole].x() + (share - whole) * (drawn[whole + 1].x() - drawn[whole].x());
    const double x = share < 0 ? 20 : column(along);
    QCOMPARE(profile->pointAt(x), point);

    QSignalSpy pointed(&form, &frmGpsLogs::profilePointed);
    // Made by hand and sent straight to the widget, so neither a real pointer nor a visible window
    // is needed.
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 60), QPointF(x, 60), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(profile, &move);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(profile, &leave);
    // Moving over a point sends log 0 with that point, and leaving takes it back with -1, -1. If
    // no point was named, leaving has nothing to take back and sends nothing.
    const QList<QList<QVariant>> expected =
        point < 0 ? QList<QList<QVariant>>{} : QList<QList<QVariant>>{{0, point}, {-1, -1}};
    QCOMPARE(QList<QList<QVariant>>(pointed), expected);
}

void TestFrmGpsLogs::summitNamesOnTheProfileDoNotOverlap()
{
    // Four names within 300 m of a 2.6 km log, a few pixels apart, and one at its end.
    GpsProfile profile;
    profile.resize(452, 150);
    // Over 400 columns, 100 m of this log is about 15 pixels, less than a name needs, so the names
    // have to give way to each other. The last mark stands at column 444, 8 pixels from the edge,
    // and its name cannot go to the right.
    profile.setLog(s_->GpsLogs[0].track.get(),
                   {{0, QStringLiteral("槍ヶ岳")},
                    {100, QStringLiteral("大喰岳")},
                    {200, QStringLiteral("中岳")},
                    {300, QStringLiteral("南岳")},
                    {s_->GpsLogs[0].stats.distanceMetres, QStringLiteral("終点")}});
    const std::vector<QRectF> boxes = profile.labelBoxes();
    // Five boxes for five names: an overlap may not be avoided by dropping one.
    QCOMPARE(boxes.size(), size_t(5));
    for (size_t i = 0; i < boxes.size(); ++i) {
        QVERIFY(boxes[i].left() >= 0 && boxes[i].right() <= profile.width());
        QVERIFY(boxes[i].bottom() <= profile.height());
        for (size_t j = 0; j < i; ++j)
            QVERIFY2(!boxes[i].intersects(boxes[j]), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
    }
    // The first stands where a lone name does: right of its line, above the drawing.
    QCOMPARE(boxes[0].left(), 44.0 + 2);
    QVERIFY(boxes[0].bottom() <= 18 + QFontMetricsF(profile.font()).descent());
}

QTEST_MAIN(TestFrmGpsLogs)
#include "tst_frmGpsLogs.moc"
