// The GPS logs layer against pixels worked out independently: for each line,
// the pixel nearest the exact line at every step along its longer axis,
// three pixels across, and a 3 x 3 square at every point.
#include "core/gps_track.h"
#include "core/track_shape.h"
#include "view/gps_layer.h"

#include <QDir>
#include <QPoint>
#include <QSet>
#include <QTest>
#include <cmath>

namespace {

using PixelSegments = QList<QList<QPoint>>;

struct View {
    int32_t x0, y0, x1, y1;
    int W, H;
    int offset;
    double unitsX() const { return (double(x1) - x0) / W; }
    double unitsY() const { return (double(y0) - y1) / H; }
};

// A log whose points land on the given pixels of the view.
GpsTrack logAt(const View& v, const PixelSegments& segments)
{
    GpsTrack t;
    for (const auto& segment : segments) {
        t.segmentStarts.push_back(int(t.points.size()));
        for (const QPoint& p : segment) {
            const double x = v.x0 + (p.x() - v.offset) * v.unitsX();
            const double y = v.y1 + (v.H - (p.y() - v.offset)) * v.unitsY();
            t.points.push_back({y / 3600.0, x / 3600.0 / 19.0});
        }
    }
    return t;
}

QSet<QPoint> expectedPixels(const PixelSegments& segments, int W, int H)
{
    QSet<QPoint> set;
    auto put = [&](double x, double y) {
        if (x >= 0 && y >= 0 && x < W && y < H)
            set.insert(QPoint(int(x), int(y)));
    };
    for (const auto& segment : segments) {
        for (const QPoint& p : segment)
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    put(p.x() + i, p.y() + j);
        for (int k = 1; k < segment.size(); ++k) {
            const QPoint a = segment[k - 1], b = segment[k];
            const double dx = b.x() - a.x(), dy = b.y() - a.y();
            if (std::abs(dx) >= std::abs(dy)) {
                for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x) {
                    const double y = std::floor(a.y() + (x - a.x()) * dy / dx + 0.5);
                    for (int j = -1; j <= 1; ++j)
                        put(x, y + j);
                }
            } else {
                for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y) {
                    const double x = std::floor(a.x() + (y - a.y()) * dx / dy + 0.5);
                    for (int i = -1; i <= 1; ++i)
                        put(x + i, y);
                }
            }
        }
    }
    return set;
}

QSet<QPoint> pixelsOf(const QImage& image, QRgb colour)
{
    QSet<QPoint> set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                set.insert(QPoint(x, y));
    return set;
}

}  // namespace

class TestGpsLayer : public QObject {
    Q_OBJECT
private slots:
    void drawsExactPixels_data();
    void drawsExactPixels();
    void denseLogIsSimplified();
    void paletteIsNoOtherLayersColour();
};

void TestGpsLayer::drawsExactPixels_data()
{
    QTest::addColumn<int>("magnification");
    QTest::addColumn<int>("unitsX");
    QTest::addColumn<int>("unitsY");
    QTest::addColumn<int>("offset");
    QTest::newRow("x1") << 1 << 19 * 32 << 32 << 0;
    QTest::newRow("x4") << 4 << 19 * 8 << 8 << 2;
    QTest::newRow("x16") << 16 << 19 * 2 << 2 << 8;
}

void TestGpsLayer::drawsExactPixels()
{
    QFETCH(int, magnification);
    QFETCH(int, unitsX);
    QFETCH(int, unitsY);
    QFETCH(int, offset);
    const int W = 64, H = 48;
    const int32_t x0 = 138 * 3600 * 19, y1 = 35 * 3600;
    const View v{x0, y1 + H * unitsY, x0 + W * unitsX, y1, W, H, offset};
    // No line has a tie between two pixels (an odd run along the longer
    // axis), so "nearest" is one pixel. The last segment crosses the whole
    // view from far outside it; the one-point segment is a square.
    const PixelSegments segments{
        {{5, 5}, {40, 12}, {44, 41}}, {{60, 3}, {50, 30}}, {{20, 44}}, {{-100000, 20}, {100001, 25}}};
    const GpsTrack track = logAt(v, segments);
    const TrackShape shape(track);
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::cyan);
    const GpsLogDrawing drawing{&shape, GpsLogColour(1)};
    DrawGpsLogs(image, v.x0, v.y0, v.x1, v.y1, Magnification(magnification), {&drawing, 1});
    const QSet<QPoint> got = pixelsOf(image, GpsLogColour(1));
    const QSet<QPoint> expected = expectedPixels(segments, W, H);
    QCOMPARE(got - expected, QSet<QPoint>());
    QCOMPARE(expected - got, QSet<QPoint>());
    QCOMPARE(pixelsOf(image, qRgb(0, 255, 255)).size(), W * H - expected.size());

    // The same log out of view draws nothing.
    image.fill(Qt::cyan);
    const int32_t shift = 10 * H * unitsY;
    DrawGpsLogs(image, v.x0, v.y0 + shift, v.x1, v.y1 + shift, Magnification(magnification), {&drawing, 1});
    QCOMPARE(pixelsOf(image, GpsLogColour(1)).size(), 0);

    // The mark of the first point: a dark centre on its pixel, light around,
    // a dark ring, and the line again beyond it.
    DrawGpsLogs(image, v.x0, v.y0, v.x1, v.y1, Magnification(magnification), {&drawing, 1});
    const GpsPoint& first = track.points[0];
    DrawGpsMark(image, v.x0, v.y0, v.x1, v.y1, Magnification(magnification), LongitudeWorld(first.lon),
                LatitudeWorld(first.lat));
    QVERIFY(qGray(image.pixel(5, 5)) < 60);
    QVERIFY(qGray(image.pixel(8, 5)) > 200);
    QVERIFY(qGray(image.pixel(10, 5)) < 60);
    QCOMPARE(image.pixel(5, 12), qRgb(0, 255, 255));
}

void TestGpsLayer::denseLogIsSimplified()
{
    // 100,000 points wandering within a 30 x 20 pixel box at x1 keep no more
    // than the box's pixels, and draw nothing outside the box widened by the
    // line's width.
    const int W = 64, H = 48, unitsX = 19 * 32, unitsY = 32;
    const int32_t x0 = 138 * 3600 * 19, y1 = 35 * 3600;
    const View v{x0, y1 + H * unitsY, x0 + W * unitsX, y1, W, H, 0};
    GpsTrack t;
    t.segmentStarts = {0};
    for (int i = 0; i < 100000; ++i) {
        const double px = 10 + 15 + 15 * std::sin(i * 0.001), py = 10 + 10 + 10 * std::cos(i * 0.0013);
        const double x = v.x0 + px * unitsX, y = v.y1 + (H - py) * unitsY;
        t.points.push_back({y / 3600.0, x / 3600.0 / 19.0});
    }
    const TrackShape shape(t);
    const TrackShape::Level& level = shape.at(unitsX, unitsY);
    QVERIFY2(level.points.size() < 5000, qPrintable(QString::number(level.points.size())));
    QCOMPARE(&shape.at(unitsX, unitsY), &level);
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::cyan);
    const GpsLogDrawing drawing{&shape, GpsLogColour(0)};
    DrawGpsLogs(image, v.x0, v.y0, v.x1, v.y1, Magnification::X1, {&drawing, 1});
    const QSet<QPoint> got = pixelsOf(image, GpsLogColour(0));
    QVERIFY(got.size() > 100);
    for (const QPoint& p : got)
        QVERIFY(p.x() >= 8 && p.x() <= 42 && p.y() >= 8 && p.y() <= 32);
}

void TestGpsLayer::paletteIsNoOtherLayersColour()
{
    QSet<QRgb> others{0xff0000ff, 0xffff00ff, 0xffff0000, 0xff00ffff, 0xff000000, 0xffffffff};
    const QDir data(QStringLiteral(KUMORO_SOURCE_DIR "/data"));
    const QStringList sheets = data.entryList({QStringLiteral("map*.bmp")});
    QCOMPARE(sheets.size(), 9);
    for (const QString& name : sheets) {
        const QImage sheet = QImage(data.filePath(name)).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                others.insert(sheet.pixel(x, y));
    }
    QSet<QRgb> palette;
    for (QRgb c : kGpsLogPalette) {
        QVERIFY2(!others.contains(c), qPrintable(QString::number(c, 16)));
        palette.insert(c);
    }
    QCOMPARE(palette.size(), int(kGpsLogPalette.size()));
    QCOMPARE(GpsLogColour(int(kGpsLogPalette.size())), kGpsLogPalette[0]);
}

QTEST_MAIN(TestGpsLayer)
#include "tst_gps_layer.moc"
