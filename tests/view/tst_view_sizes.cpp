// Views of any size: for a table of view sizes and the three magnifications,
// the rectangle, the scroll bars, the snap, the zoom frame and the composed
// picture, each against what is worked out here from the sheet table.
#include "core/state.h"
#include "core/units.h"
#include "quiet_platform.h"
#include "sheet_fixture.h"
#include "view/disp_map.h"
#include "view/map_canvas.h"
#include "view/map_view.h"
#include "view/navigation.h"
#include "view/set_scroll.h"
#include "view/sheet_table.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr QRgb Cyan = 0xff00ffff;

template <class T>
T col(const char* name)
{
    return *static_cast<T*>(QTest::qData(name, qMetaTypeId<T>()));
}

// What a view pixel shows, worked out from the sheet table alone: the sheet
// pixel under the pixel's top-left corner, or cyan where no sheet lies.
QRgb expectedPixel(const State& s, int x, int y)
{
    const int E = Factor(s.View.Ex_Level());
    // Whole units: the near corner lies on a whole sheet pixel.
    const int64_t wx = s.View.DispX0() + int64_t(x) * 720 / E;
    const int64_t wy = s.View.DispY0() - int64_t(y) * 30 / E;
    for (int sheet = 0; sheet < 9; ++sheet) {
        const MapSheet& m = s.MapSheets[sheet];
        if (wx >= m.X0 && wx < m.X1 && wy <= m.Y0 && wy > m.Y1)
            return SheetFixture::pixelColour(sheet, int((wx - m.X0) / 720), int((m.Y0 - wy) / 30));
    }
    return Cyan;
}

}  // namespace

class TestViewSizes : public QObject {
    Q_OBJECT
    QTemporaryDir sheets;

    // A view of w x h pixels at the level, centred near the corner where
    // sheets 2, 3 and 4 meet, its near corner on a whole sheet pixel.
    void setUp(State& s, int w, int h, int level)
    {
        SetLayoutConstants(s);
        InitDefaults(s);
        InitMapTable(s);
        s.MapDir = sheets.path() + "/";
        s.View.setEx_Level(Magnification(level));
        s.View.setSize(w, h);
        const int32_t x0 = 9439200 - (w * 720 / level / 2) / 720 * 720;
        const int32_t y0 = 136800 + (h * 30 / level / 2) / 60 * 60;
        s.View.setRect(SizedRect(s, x0, y0));
    }

private slots:
    void initTestCase() { QVERIFY(SheetFixture::writeSheets(sheets.path() + "/", 24)); }

    void sizes_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("level");
        for (const QSize size :
             {QSize(399, 399), QSize(400, 401), QSize(640, 480), QSize(1001, 703), QSize(1920, 1080)})
            for (const int level : {1, 4, 16})
                QTest::addRow("%dx%d at %d", size.width(), size.height(), level)
                    << size.width() << size.height() << level;
    }

    void sizes()
    {
        const int w = col<int>("w"), h = col<int>("h"), level = col<int>("level");
        State s;
        setUp(s, w, h, level);
        QCOMPARE(s.View.W(), w);
        QCOMPARE(s.View.H(), h);

        // The rectangle spans the view's pixels at the level.
        QCOMPARE(s.View.DispX1() - s.View.DispX0(), RoundEven32(w * 720.0 / level));
        QVERIFY(std::abs((s.View.DispY0() - s.View.DispY1()) - h * 30.0 / level) <= 0.5);

        // The view widget gives picMap that drawing area and its scroll
        // bars the ranges of that size; the steps do not depend on it.
        MapView view;
        view.resize(w + 2 + MapView::VsbWidth, h + 2 + MapView::HsbHeight);
        view.show();  // a hidden widget lays out at its showing
        QCOMPARE(view.drawingArea(), QSize(w, h));
        QCOMPARE(view.picMap->size(), QSize(w + 2, h + 2));
        QCOMPARE(view.vsbPic->geometry(), QRect(w + 2, 0, MapView::VsbWidth, h + 2));
        QCOMPARE(view.hsbPic->geometry(), QRect(0, h + 2, w + 2, MapView::HsbHeight));
        SetScroll(s, view);
        QCOMPARE(view.hsbPic->maximum(), RoundEven32((1573200.0 - (w + 2) * 720.0 / level) / 60));
        QCOMPARE(view.vsbPic->maximum(), RoundEven32((72000.0 - (h + 2) * 30.0 / level) / 60));
        const int hSmall = level == 1 ? 72 : level == 4 ? 18 : 40;
        QCOMPARE(view.hsbPic->singleStep(), hSmall);
        QCOMPARE(view.hsbPic->pageStep(), level == 16 ? 200 : 10 * hSmall);
        QCOMPARE(view.vsbPic->singleStep(), level == 1 ? 3 : 1);

        // A scroll value between sheet pixels snaps down to one; the far
        // edge follows the view's width.
        const HScrollResult snapped = HScrollRect(s, view.hsbPic->value() + 5);
        QCOMPARE(snapped.x0 % 720, 0);
        QCOMPARE(snapped.snappedValue, view.hsbPic->value());
        QCOMPARE(snapped.x1 - snapped.x0, RoundEven32(w * 720.0 / level));

        // The zoom frame: a quarter of the view, clamped inside it.
        QCOMPARE(int(s.View.ExWakuWidth()), RoundEven32(w / 4.0));
        QCOMPARE(int(s.View.ExWakuHeight()), RoundEven32(h / 4.0));
        int16_t wx = 0, wy = 0;
        ClampWaku(s, float(w + 50), float(h + 50), wx, wy);
        QCOMPARE(int(wx), w - s.View.ExWakuWidth());  // 299 at 399
        QCOMPARE(int(wy), h - s.View.ExWakuHeight());

        // The composed picture, pixel by pixel.
        QuietPlatform platform;
        MapCanvas canvas;
        DispMap(s, platform, canvas);
        QCOMPARE(canvas.image().size(), QSize(w, h));
        int wrong = 0;
        QString first;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (canvas.image().pixel(x, y) != expectedPixel(s, x, y) && wrong++ == 0)
                    first = QStringLiteral("(%1,%2): %3, want %4")
                                .arg(x)
                                .arg(y)
                                .arg(canvas.image().pixel(x, y), 8, 16)
                                .arg(expectedPixel(s, x, y), 8, 16);
        QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels differ, first %2").arg(wrong).arg(first)));
    }

    // Zoom in at the frame in the middle of the view, then out: the map's
    // centre comes back within the rounding of the frame and the snap, and
    // each rectangle spans the view at its level.
    void zoomInThenOut_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("400x401") << 400 << 401;
        QTest::newRow("1001x703") << 1001 << 703;
        QTest::newRow("1920x1080") << 1920 << 1080;
    }

    void zoomInThenOut()
    {
        const int w = col<int>("w"), h = col<int>("h");
        State s;
        setUp(s, w, h, 1);
        const double cx = (s.View.DispX0() + double(s.View.DispX1())) / 2;
        const double cy = (s.View.DispY0() + double(s.View.DispY1())) / 2;

        int16_t wx = 0, wy = 0;
        ClampWaku(s, float(w / 2.0), float(h / 2.0), wx, wy);
        int32_t x0 = 0, y0 = 0;
        Pix2Pos(s, wx, wy, x0, y0);
        s.View.setEx_Level(Magnification::X4);
        s.View.setRect(SizedRect(s, x0, y0));
        QCOMPARE(s.View.DispX1() - s.View.DispX0(), RoundEven32(w * 180.0));
        // The frame's centre is the view's centre, within a pixel at 1.
        QVERIFY(std::abs((s.View.DispX0() + double(s.View.DispX1())) / 2 - cx) <= 720);
        QVERIFY(std::abs((s.View.DispY0() + double(s.View.DispY1())) / 2 - cy) <= 30);

        WorldRect r = s.View.rect();
        ZoomOutRect(s, r.x0, r.y0, r.x1, r.y1);
        s.View.setEx_Level(Magnification::X1);
        s.View.setRect(r);
        QCOMPARE(r.x1 - r.x0, RoundEven32(w * 180.0) * 4);
        QVERIFY(std::abs((r.x0 + double(r.x1)) / 2 - cx) <= 720);
        QVERIFY(std::abs((r.y0 + double(r.y1)) / 2 - cy) <= 30);
    }
};

QTEST_MAIN(TestViewSizes)
#include "tst_view_sizes.moc"
