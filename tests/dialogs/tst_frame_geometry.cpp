// Outer frame placement: a window placed without a frame covers the outer
// rectangle itself; a rectangle kept inside a screen's free area.
#include "dialogs/frame_geometry.h"
#include "dialogs/window_geometry.h"

#include <QTest>
#include <QWidget>

class TestFrameGeometry : public QObject {
    Q_OBJECT
private slots:
    void fitInside_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("fitted");
        QTest::newRow("inside stays") << QRect(100, 100, 760, 565) << QRect(100, 100, 760, 565);
        QTest::newRow("bottom off the screen") << QRect(260, 499, 760, 565) << QRect(260, 459, 760, 565);
        QTest::newRow("left and above") << QRect(-30, -20, 400, 300) << QRect(0, 0, 400, 300);
        QTest::newRow("right edge") << QRect(1000, 10, 400, 300) << QRect(880, 10, 400, 300);
        QTest::newRow("taller than the area") << QRect(10, 10, 400, 1500) << QRect(10, 0, 400, 1024);
    }

    void fitInside()
    {
        QFETCH(QRect, outer);
        QFETCH(QRect, fitted);
        QCOMPARE(FitInside(outer, QRect(0, 0, 1280, 1024)), fitted);
    }

    void fitInsideAnAreaOffTheOrigin()
    {
        // A second screen right of the first, with a panel along its top.
        QCOMPARE(FitInside(QRect(1200, 0, 400, 300), QRect(1280, 30, 1024, 738)), QRect(1280, 30, 400, 300));
    }

    void placedWithoutFrameCoversTheOuterRectangle()
    {
        QWidget w;
        PlaceWindowTwips(&w, 240, 360, 5688, 6696);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.frameGeometry(), QRect(30, 20, 558, 474));
        const TwipsGeometry g = RecordWindowTwips(&w);
        QCOMPARE(g.Top, int16_t(240));
        QCOMPARE(g.Left, int16_t(360));
        QCOMPARE(g.Height, int16_t(5688));
        QCOMPARE(g.Width, int16_t(6696));
    }
};

QTEST_MAIN(TestFrameGeometry)
#include "tst_frame_geometry.moc"
