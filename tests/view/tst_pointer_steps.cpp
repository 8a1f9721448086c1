// The wheel's arrow clicks and the scroll values a drag asks for.
#include "core/units.h"
#include "view/pointer_steps.h"

#include <QtTest>
#include <cmath>

namespace {

constexpr double kUnitsX = 720, kUnitsY = 30;
constexpr int32_t kWorldX0 = 8100000;

}  // namespace

class TestPointerSteps : public QObject {
    Q_OBJECT
private slots:
    void wheelClicks_data();
    void wheelClicks();
    void dragFollowsThePointer_data();
    void dragFollowsThePointer();
};

void TestPointerSteps::wheelClicks_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<QList<int>>("clicks");
    QTest::newRow("one notch, 3 lines") << 3 << QList<int>{120} << QList<int>{3};
    QTest::newRow("one notch back, 3 lines") << 3 << QList<int>{-120} << QList<int>{-3};
    QTest::newRow("one notch, 1 line") << 1 << QList<int>{120} << QList<int>{1};
    QTest::newRow("one notch, 5 lines") << 5 << QList<int>{120} << QList<int>{5};
    QTest::newRow("no lines count as one") << 0 << QList<int>{120} << QList<int>{1};
    QTest::newRow("two notches at once") << 3 << QList<int>{240} << QList<int>{6};
    QTest::newRow("fine wheel: a click per third") << 3 << QList<int>{20, 20, 20, 20, 40} << QList<int>{0, 1, 0, 1, 1};
    QTest::newRow("fine wheel, 1 line") << 1 << QList<int>{60, 60, 60} << QList<int>{0, 1, 0};
    QTest::newRow("the other way starts afresh") << 3 << QList<int>{30, -30, -10} << QList<int>{0, 0, -1};
}

void TestPointerSteps::wheelClicks()
{
    QFETCH(int, lines);
    QFETCH(QList<int>, deltas);
    QFETCH(QList<int>, clicks);
    int accumulated = 0;
    QList<int> got;
    for (int d : deltas)
        got << WheelArrowClicks(accumulated, d, lines);
    QCOMPARE(got, clicks);
}

void TestPointerSteps::dragFollowsThePointer_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("h0");
    for (int level : {1, 4, 16}) {
        const QByteArray l = QByteArray::number(level);
        QTest::newRow(l + " from a whole sheet pixel") << level << 1200;
        // After a zoom-in the west edge need not lie on a sheet pixel.
        QTest::newRow(l + " from between sheet pixels") << level << 1205;
    }
}

void TestPointerSteps::dragFollowsThePointer()
{
    QFETCH(int, level);
    QFETCH(int, h0);
    const int v0 = 500;
    // Where the pointer's press point lies on the map, in view pixels, for
    // each step of a pointer path: it must stay within half the distance
    // between two allowed views of the pointer.
    const double hStep = level;                          // view pixels between sheet pixels
    const double vStep = kScrollUnit * level / kUnitsY;  // view pixels a vertical step
    for (int d = -120; d <= 120; ++d) {
        const QPoint v = DragValues(h0, v0, d, -d, level, kUnitsX, kUnitsY, kWorldX0);
        const double westEdge = kWorldX0 + double(kScrollUnit) * v.x();
        QCOMPARE(std::fmod(westEdge, kUnitsX), 0.0);  // no snap left to make
        const double movedX = (h0 - v.x()) * kScrollUnit * level / kUnitsX;
        const double movedY = (v0 - v.y()) * kScrollUnit * level / kUnitsY;
        if (std::abs(movedX - d) > hStep / 2 || std::abs(movedY + d) > vStep / 2)
            QFAIL(qPrintable(QStringLiteral("pointer moved %1: map moved %2, %3").arg(d).arg(movedX).arg(movedY)));
    }
}

QTEST_GUILESS_MAIN(TestPointerSteps)
#include "tst_pointer_steps.moc"
