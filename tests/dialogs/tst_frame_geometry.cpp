// Outer frame placement: a window placed without a frame covers the outer
// rectangle itself; a rectangle kept inside a screen's free area.
#include "dialogs/frame_geometry.h"
#include "dialogs/window_geometry.h"

#include <QTest>
#include <QWidget>

// A slot named like a test with _data added fills a table, and Qt Test then runs the test once per
// row. Fitting and placing are plain rectangle arithmetic and need no window; only the last test
// shows a real one.
class TestFrameGeometry : public QObject {
    Q_OBJECT
private slots:
    void fitInside_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("fitted");
        QTest::newRow("inside stays") << QRect(100, 100, 760, 565) << QRect(100, 100, 760, 565);
        // 499 + 565 = 1064 lies 40 past the bottom, so the rectangle moves up to 459 and keeps its
        // size.
        QTest::newRow("bottom off the screen") << QRect(260, 499, 760, 565) << QRect(260, 459, 760, 565);
        QTest::newRow("left and above") << QRect(-30, -20, 400, 300) << QRect(0, 0, 400, 300);
        QTest::newRow("right edge") << QRect(1000, 10, 400, 300) << QRect(880, 10, 400, 300);
        // Moving alone cannot help here: the height is cut from 1500 to the area's 1024 and the
        // top goes to 0.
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

    // The detail window (508 x 389) beside the main window (558 x 474 at the
    // first run).
    void placeBeside_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QPoint>("at");
        const QRect large(0, 0, 1280, 1024), small(0, 0, 800, 600);
        QTest::newRow("first run, large screen: right") << large << QRect(0, 0, 558, 474) << QPoint(558, 0);
        // Sides are tried in the order right, left, below. The right side would end at 700 + 558 +
        // 508 = 1766, past 1280, so the left is taken: 700 - 508 = 192.
        QTest::newRow("near the right edge: left") << large << QRect(700, 100, 558, 474) << QPoint(192, 100);
        QTest::newRow("right and left full: below") << large << QRect(400, 20, 558, 474) << QPoint(400, 494);
        // Level with the owner the window would end at 800 + 389 = 1189, so its top rises to 1024
        // - 389 = 635.
        QTest::newRow("low on the screen: top kept on it") << large << QRect(0, 800, 558, 224) << QPoint(558, 635);
        // No side has room, so the window overlaps its owner in the corner: 800 - 508 = 292, 600 -
        // 389 = 211.
        QTest::newRow("small screen: the far corner") << small << QRect(0, 0, 558, 474) << QPoint(292, 211);
        QTest::newRow("small screen, narrow owner at the right: left")
            << small << QRect(510, 100, 290, 474) << QPoint(2, 100);
        QTest::newRow("second screen with a panel")
            << QRect(1280, 30, 1024, 738) << QRect(1280, 30, 400, 474) << QPoint(1680, 30);
    }

    void placeBeside()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, owner);
        QFETCH(QPoint, at);
        const QSize size(508, 389);
        QCOMPARE(PlaceBeside(owner, size, screen), at);
        QVERIFY(screen.contains(QRect(at, size)));
    }

    void placedWithoutFrameCoversTheOuterRectangle()
    {
        QWidget w;
        // Twelve twips make a pixel here: 240 gives y 20, 360 gives x 30, 5688 gives height 474,
        // 6696 gives width 558. The order is top, left, height, width, unlike QRect's x, y, width,
        // height.
        PlaceWindowTwips(&w, 240, 360, 5688, 6696);
        w.show();
        // The window system may settle the position only after show() returns, so the geometry is
        // read once the window is exposed.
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
