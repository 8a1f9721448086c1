// The summits' names and the scale bar drawn into a composed view.
#include "core/state.h"
#include "recording_platform.h"
#include "sheet_fixture.h"
#include "view/disp_map.h"
#include "view/map_canvas.h"
#include "view/sheet_table.h"

#include <QDate>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {

constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb Magenta = 0xffff00ff;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;
constexpr int W = 399, H = 399;

// A view of W x H pixels at the magnification, centred on 35 N, 141.5 E.
struct View {
    int32_t x0, y0, x1, y1;
};
View viewAt(int factor)
{
    const int32_t width = W * 720 / factor, height = int32_t(W * 30 / factor);
    const int32_t lon = 141 * 68400 + 34200, lat = 35 * 3600;
    return {lon - width / 2, lat + height / 2, lon - width / 2 + width, lat + height / 2 - height};
}

// The view pixel of a world position: the overlays' mapping, rounded to even.
QPoint pixelOf(const View& v, int factor, int32_t lat, int32_t lon)
{
    const int d = factor == 4 ? 2 : factor == 16 ? 8 : 0;
    return QPoint(int(std::nearbyint((double(lon) - v.x0) / (double(v.x1) - v.x0) * W + d)),
                  int(std::nearbyint(H - (double(lat) - v.y1) / (double(v.y0) - v.y1) * H + d)));
}

// A name as the map shows it: whole-pixel letters in the font without
// antialiasing, and every pixel next to a letter (diagonals too) white.
// The box is the text's advance and line height plus a pixel on each side.
void paintName(QImage& image, const QFont& font, const QString& name, QPoint topLeft, QRgb ink)
{
    QFont crisp(font);
    crisp.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(crisp);
    QImage text(fm.horizontalAdvance(name) + 2, fm.height() + 2, QImage::Format_RGB32);
    text.fill(White);
    QPainter painter(&text);
    painter.setFont(crisp);
    painter.setPen(Qt::black);
    painter.drawText(1, 1 + fm.ascent(), name);
    painter.end();
    auto inked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < text.width() && y < text.height() && qGray(text.pixel(x, y)) < 128;
    };
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) {
            bool nearInk = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    nearInk = nearInk || inked(x + dx, y + dy);
            if (nearInk)
                image.setPixel(topLeft.x() + x, topLeft.y() + y, inked(x, y) ? ink : White);
        }
}

QSize nameBox(const QFont& font, const QString& name)
{
    const QFontMetrics fm(font);
    return QSize(fm.horizontalAdvance(name) + 2, fm.height() + 2);
}

int differingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

}  // namespace

class TestNameLayer : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    State s;
    RecordingPlatform platform;
    std::unique_ptr<MapCanvas> canvas;

    void addMountain(int16_t index, const QString& name, float elevation, int32_t lat, int32_t lon)
    {
        s.MtData[index] = MtRecord{};
        s.MtData[index].Sanmei = name;
        s.MtData[index].Hyoko = elevation;
        s.MtData[index].Lat = lat;
        s.MtData[index].Lon = lon;
        s.ExtIndex[s.ExtCount++] = index;
    }

    QImage redraw(const View& v)
    {
        s.View.setRect({v.x0, v.y0, v.x1, v.y1});
        DispMap(s, platform, *canvas);
        return canvas->image().copy();
    }

private slots:
    void initTestCase() { QVERIFY(SheetFixture::writeSheets(dir.path() + "/")); }

    void init()
    {
        s = State{};
        platform.clear();
        canvas = std::make_unique<MapCanvas>();
        SetLayoutConstants(s);
        InitDefaults(s);
        InitMapTable(s);
        s.MapDir = dir.path() + "/";
        s.View.setDisp(MountainDisplay::Always);
    }

    void composedPictureWithNames_data()
    {
        QTest::addColumn<int>("factor");
        QTest::newRow("x4") << 4;
        QTest::newRow("x16") << 16;
    }
    void composedPictureWithNames()
    {
        QFETCH(int, factor);
        s.View.setEx_Level(Magnification(factor));
        const View v = viewAt(factor);
        const int32_t ux = (v.x1 - v.x0) / W, uy = (v.y0 - v.y1) / 40;  // a pixel across, a tenth of the view down
        const int32_t lat = (v.y0 + v.y1) / 2, lon = (v.x0 + v.x1) / 2;
        // 槍ヶ岳 (climbed) with 大喰岳 ten pixels east: the higher one's right
        // is taken by its neighbour's triangle, so it goes left.
        addMountain(0, QStringLiteral("大喰岳"), 3101, lat, lon + 10 * ux);
        addMountain(1, QStringLiteral("槍ヶ岳"), 3180, lat, lon);
        s.Climbs.set(ClimbEntry{QStringLiteral("槍ヶ岳"), {}, lat, lon, QDate(2026, 8, 1), {}});
        // At the east edge: left.
        addMountain(2, QStringLiteral("東山"), 2000, lat + 8 * uy, v.x1 - 3 * ux);
        // A town whose name lies where this summit's would go on the right.
        addMountain(3, QStringLiteral("町下山"), 1500, lat - 8 * uy, lon - 100 * ux);
        s.TownData[0] = TownRecord{QStringLiteral("町町"), lat - 8 * uy - uy, lon - 80 * ux, 1};
        s.TownCount = 1;

        const QImage plain = redraw(v);
        s.View.setSanmei(ZoomIndex(s.View.Ex_Level()), true);
        const QImage named = redraw(v);

        QImage want = plain;
        const QFont& font = canvas->font();
        auto right = [&](int index) {
            const QPoint p = pixelOf(v, factor, s.MtData[index].Lat, s.MtData[index].Lon);
            return QPoint(p.x() + 6, p.y() - nameBox(font, s.MtData[index].Sanmei).height() / 2);
        };
        auto left = [&](int index) {
            const QPoint p = pixelOf(v, factor, s.MtData[index].Lat, s.MtData[index].Lon);
            const QSize box = nameBox(font, s.MtData[index].Sanmei);
            return QPoint(p.x() - 5 - box.width(), p.y() - box.height() / 2);
        };
        paintName(want, font, QStringLiteral("槍ヶ岳"), left(1), Magenta);
        paintName(want, font, QStringLiteral("大喰岳"), right(0), Blue);
        paintName(want, font, QStringLiteral("東山"), left(2), Blue);
        paintName(want, font, QStringLiteral("町下山"), left(3), Blue);
        QCOMPARE(differingPixels(named, want), 0);
        QVERIFY(differingPixels(named, plain) > 0);
    }

    void namesFollowTheirSwitchAndTheTriangles_data()
    {
        QTest::addColumn<int>("disp");
        QTest::addColumn<QList<int>>("sanmei");  // the names' flags at 1, 4, 16
        QTest::addColumn<bool>("named");
        QTest::newRow("ticked for 4") << 2 << QList{0, -1, 0} << true;
        QTest::newRow("ticked for 1 and 16 only") << 2 << QList{-1, 0, -1} << false;
        QTest::newRow("no triangles") << 0 << QList{-1, -1, -1} << false;
    }
    void namesFollowTheirSwitchAndTheTriangles()
    {
        QFETCH(int, disp);
        QFETCH(QList<int>, sanmei);
        QFETCH(bool, named);
        s.View.setEx_Level(Magnification::X4);
        s.View.setDisp(MountainDisplay(disp));
        const View v = viewAt(4);
        addMountain(0, QStringLiteral("山"), 1000, (v.y0 + v.y1) / 2, (v.x0 + v.x1) / 2);
        const QImage plain = redraw(v);
        s.View.setOptions(DrawingOptions{{sanmei[0] != 0, sanmei[1] != 0, sanmei[2] != 0}});
        QCOMPARE(differingPixels(redraw(v), plain) > 0, named);
    }

    void manyNewNamesDrawAsTheirStamps()
    {
        // The first redraw meets 600 names never drawn before (the cache of
        // rendered names grows under it); the second finds them all made.
        s.View.setEx_Level(Magnification::X16);
        const View v = viewAt(16);
        for (int i = 0; i < 600; ++i)
            addMountain(int16_t(i), QStringLiteral("新山%1号").arg(i + 25000), float(i),
                        v.y1 + (v.y0 - v.y1) * (i % 30) / 30, v.x0 + (v.x1 - v.x0) * (i / 30) / 20);
        s.View.setSanmei(2, true);
        const QImage first = redraw(v);
        QCOMPARE(differingPixels(redraw(v), first), 0);
    }

    void scaleBarAtLowerLeft_data()
    {
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("pixels");
        // At 35 N a degree of longitude is 91288 m (GRS80), 1.3346 m an
        // x-unit: a pixel of 180 x-units is 240.2 m, 20 km 83.3 pixels (50 km,
        // 208 pixels, is more than a quarter of the view); a pixel of 45
        // x-units is 60.1 m, 5 km 83.3 pixels.
        QTest::newRow("x4: 20 km") << 4 << 83;
        QTest::newRow("x16: 5 km") << 16 << 83;
    }
    void scaleBarAtLowerLeft()
    {
        QFETCH(int, factor);
        QFETCH(int, pixels);
        s.View.setEx_Level(Magnification(factor));
        const View v = viewAt(factor);
        s.View.setScaleBar(true);
        const QImage image = redraw(v);
        const int b = H - 11, l = 10, r = 10 + pixels;
        for (int x = l - 1; x <= r + 1; ++x) {
            const bool inside = x >= l && x <= r;
            QCOMPARE(image.pixel(x, b), inside ? Black : White);
            QCOMPARE(image.pixel(x, b - 1), inside ? Black : White);
            QCOMPARE(image.pixel(x, b + 1), White);
            QCOMPARE(image.pixel(x, b - 2), x == l || x == r ? Black : White);
        }
        for (int y = b - 6; y <= b; ++y) {
            QCOMPARE(image.pixel(l, y), Black);
            QCOMPARE(image.pixel(r, y), Black);
        }
        QCOMPARE(image.pixel(l, b - 7), White);
        QCOMPARE(image.pixel(r, b - 7), White);
        QVERIFY(image.pixel(l - 2, b) != White);
        QVERIFY(image.pixel(r + 2, b) != White);
        // Its length is written above it.
        QImage want = image.copy();
        const QFont& font = canvas->font();
        const QString text = factor == 4 ? QStringLiteral("20 km") : QStringLiteral("5 km");
        paintName(want, font, text, QPoint(l + 3, b - 1 - nameBox(font, text).height()), Black);
        QCOMPARE(differingPixels(image, want), 0);
    }

    void annotationsFitAViewOfAnySize()
    {
        // A 640 x 480 view at 16: the bar sits at its lower left and a
        // summit by its east edge, far outside a 399-pixel view, is named.
        const int w = 640, h = 480;
        s.View.setSize(w, h);
        s.View.setEx_Level(Magnification::X16);
        const View v = viewAt(16);
        const View wide{v.x0, v.y0, v.x0 + (v.x1 - v.x0) / W * w, v.y0 - int32_t(double(v.y0 - v.y1) * h / H)};
        addMountain(0, QStringLiteral("東端山"), 1000, (wide.y0 + wide.y1) / 2, wide.x1 - (wide.x1 - wide.x0) / w * 24);
        s.View.setScaleBar(true);
        const QImage plain = redraw(wide);
        QCOMPARE(plain.size(), QSize(w, h));
        QCOMPARE(plain.pixel(10, h - 11), Black);
        QVERIFY(plain.pixel(10, H - 11) != Black);
        s.View.setSanmei(2, true);
        const QImage named = redraw(wide);
        QVERIFY(differingPixels(named, plain) > 0);
        for (int y = 0; y < h; ++y)  // nothing but the name's left of the summit changes
            for (int x = w - 8; x < w; ++x)
                QCOMPARE(named.pixel(x, y), plain.pixel(x, y));
    }

    void namesKeepClearOfTheScaleBar()
    {
        s.View.setEx_Level(Magnification::X16);
        const View v = viewAt(16);
        // A summit just above the bar's middle: its name would cover the bar
        // on the right and below; it goes above.
        const QPoint target(40, H - 30);
        const int32_t lon = v.x0 + (target.x() - 8) * ((v.x1 - v.x0) / W);
        const int32_t lat = v.y0 - int32_t((target.y() - 8) * double(v.y0 - v.y1) / H);
        addMountain(0, QStringLiteral("山"), 1000, lat, lon);
        s.View.setScaleBar(true);
        const QImage barOnly = redraw(v);
        s.View.setSanmei(2, true);
        const QImage image = redraw(v);
        QImage want = barOnly;
        const QPoint p = pixelOf(v, 16, lat, lon);
        const QSize box = nameBox(canvas->font(), QStringLiteral("山"));
        paintName(want, canvas->font(), QStringLiteral("山"), QPoint(p.x() - box.width() / 2, p.y() - 5 - box.height()),
                  Blue);
        QCOMPARE(differingPixels(image, want), 0);
    }
};

QTEST_MAIN(TestNameLayer)
#include "tst_name_layer.moc"
