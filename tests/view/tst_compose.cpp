// DrawMap: composed views checked pixel by pixel against sheet blocks
// worked out by hand from the case tables.
#include "core/state.h"
#include "recording_platform.h"
#include "sheet_fixture.h"
#include "view/compose.h"
#include "view/map_canvas.h"
#include "view/sheet_table.h"
#include "view/sheets.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr QRgb Cyan = 0xff00ffff;

// One sheet's block: source corner and size in sheet pixels, destination corner.
struct Block {
    int sheet, sx, sy, w, h, dx, dy;
};

QImage expectedView(const std::vector<Block>& blocks, int E, int bitsPerPixel)
{
    QImage view(399, 399, QImage::Format_RGB32);
    view.fill(Cyan);
    for (const Block& b : blocks) {
        const QSize size = SheetFixture::sheetSize(b.sheet);
        for (int y = std::max(b.dy, 0); y < std::min(b.dy + b.h * E, view.height()); ++y)
            for (int x = std::max(b.dx, 0); x < std::min(b.dx + b.w * E, view.width()); ++x) {
                const int col = b.sx + (x - b.dx) / E, row = b.sy + (y - b.dy) / E;
                if (col < size.width() && row < size.height())
                    view.setPixel(x, y, SheetFixture::expectedColour(bitsPerPixel, b.sheet, col, row));
            }
    }
    return view;
}

QString firstDifference(const QImage& actual, const QImage& expected)
{
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                int sheet = -1, col = -1, row = -1;
                SheetFixture::decodeColour(actual.pixel(x, y), &sheet, &col, &row);
                return QString("(%1,%2): got %3 (sheet %4 col %5 row %6), want %7")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(sheet)
                    .arg(col)
                    .arg(row)
                    .arg(expected.pixel(x, y), 8, 16);
            }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Block>)

class TestCompose : public QObject {
    Q_OBJECT
    QTemporaryDir dir24, dir8;
    State s;
    RecordingPlatform platform;
    std::unique_ptr<MapCanvas> canvas;

    void setUp(const QString& mapDir, int16_t exLevel)
    {
        s = State{};
        platform.clear();
        canvas = std::make_unique<MapCanvas>();
        SetLayoutConstants(s);
        InitDefaults(s);
        InitMapTable(s);
        s.MapDir = mapDir;
        s.View.setEx_Level(Magnification(exLevel));
    }

    void compose(int x0, int y0, int x1, int y1)
    {
        platform.show(LoadMap(s, *canvas, x0, y0, x1, y1));
        DrawMap(s, *canvas, x0, y0, x1, y1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(SheetFixture::writeSheets(dir24.path() + "/", 24));
        QVERIFY(SheetFixture::writeSheets(dir8.path() + "/", 8));
    }

    void view_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("exLevel");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");
        QTest::addColumn<std::vector<Block>>("blocks");

        QTest::newRow("first run, 24-bit")
            << 24 << 1 << 9644400 << 165600 << 9931680 << 153630 << std::vector<Block>{{1, 190, 0, 399, 399, 0, 0}};
        QTest::newRow("first run, 8-bit")
            << 8 << 1 << 9644400 << 165600 << 9931680 << 153630 << std::vector<Block>{{1, 190, 0, 399, 399, 0, 0}};
        // South edge on 41°20'N: sheet 2 starts at row 399, outside the view.
        QTest::newRow("shared edge") << 24 << 1 << 9644400 << 160770 << 9931680 << 148800
                                     << std::vector<Block>{{1, 190, 161, 399, 399, 0, 0},
                                                           {2, 285, 0, 190, 399, 0, 399}};
        // Sheet 1 above 41°20'N, sheet 2 below; east of sheet 2's last column stays cyan.
        QTest::newRow("across the edge") << 24 << 1 << 9644400 << 155000 << 9931680 << 143030
                                         << std::vector<Block>{{1, 190, 353, 399, 207, 0, 0},
                                                               {2, 285, 0, 190, 192, 0, 207}};
        // Sheet 3 from column 40 (7200 x 4 / 720), 90 pixels (89.75) wide; sheet 4's last 10 columns before it.
        QTest::newRow("magnification 4") << 24 << 4 << 9432000 << 130020 << 9503820 << 127028
                                         << std::vector<Block>{{3, 0, 226, 90, 100, 40, 0},
                                                               {4, 275, 226, 10, 100, 0, 0}};
        QTest::newRow("magnification 16")
            << 24 << 16 << 9700000 << 160000 << 9717955 << 159252 << std::vector<Block>{{1, 267, 187, 25, 25, 0, 0}};
        QTest::newRow("magnification 16, 8-bit")
            << 8 << 16 << 9700000 << 160000 << 9717955 << 159252 << std::vector<Block>{{1, 267, 187, 25, 25, 0, 0}};
        // Sheet 4: sx 1.5 -> 2, w 283.5 -> 284, 2 + 284 > 285 so sx becomes 1.
        QTest::newRow("clamp") << 24 << 1 << 9235080 << 130000 << 9522360 << 118030
                               << std::vector<Block>{{4, 1, 227, 284, 333, 0, 0}, {3, 0, 227, 116, 333, 284, 0}};
        // X0 = x0: sheet 3 from its column 0 at column 0; sheet 4 touches with width 0.
        QTest::newRow("west edge") << 24 << 1 << 9439200 << 130000 << 9726480 << 118030
                                   << std::vector<Block>{{3, 0, 227, 380, 333, 0, 0}};
        QTest::newRow("no sheet") << 24 << 1 << 9000000 << 160000 << 9287280 << 148030 << std::vector<Block>{};
        // A rectangle shorter than the view: the block reaches 39 rows past
        // sheet 1's last row, which stay cyan.
        QTest::newRow("past last row") << 24 << 1 << 9644400 << 159600 << 9931680 << 148810
                                       << std::vector<Block>{{1, 190, 200, 399, 399, 0, 0}};
    }
    void view()
    {
        QFETCH(int, depth);
        QFETCH(int, exLevel);
        QFETCH(int, x0);
        QFETCH(int, y0);
        QFETCH(int, x1);
        QFETCH(int, y1);
        QFETCH(std::vector<Block>, blocks);
        setUp((depth == 8 ? dir8 : dir24).path() + "/", int16_t(exLevel));
        compose(x0, y0, x1, y1);
        QVERIFY(platform.messages.empty());
        // Blocks are painted in sheet order, as DrawMap does.
        std::sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.sheet < b.sheet; });
        const QString diff = firstDifference(canvas->image(), expectedView(blocks, exLevel, depth));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QVERIFY(platform.events.isEmpty());  // in particular, no clipboard
    }

    void replicationIsExact_data()
    {
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("dx");
        QTest::newRow("4") << 4 << 3;
        QTest::newRow("16") << 16 << 3;
        QTest::newRow("4, cut on the left") << 4 << -6;
        QTest::newRow("16, cut on the left") << 16 << -21;
    }
    void replicationIsExact()
    {
        // Every source pixel becomes a factor x factor square, clipped at the
        // view's edge; nothing around the block is touched.
        QFETCH(int, factor);
        QFETCH(int, dx);
        const QImage src = SheetFixture::makeSheetImage(0, 24, QSize(7, 5));
        QImage dst(60, 50, QImage::Format_RGB32);
        dst.fill(Cyan);
        MapCanvas::stretchCopy(src, 2, 1, 5, 4, dst, dx, -factor / 2, factor);
        for (int y = 0; y < dst.height(); ++y)
            for (int x = 0; x < dst.width(); ++x) {
                const int col = x - dx >= 0 ? 2 + (x - dx) / factor : -1;
                const int row = 1 + (y + factor / 2) / factor;
                const bool inside = col >= 2 && col < 7 && row < 5;
                const QRgb want = inside ? SheetFixture::pixelColour(0, col, row) : Cyan;
                QCOMPARE(dst.pixel(x, y), want);
            }
    }

    void nothingReadOutsideSource()
    {
        // A block larger than its source copies only what exists.
        const QImage src = SheetFixture::makeSheetImage(2, 24, QSize(4, 3));
        QImage dst(10, 10, QImage::Format_RGB32);
        dst.fill(Cyan);
        MapCanvas::blockCopy(src, -1, 1, 8, 8, dst, 0, 0);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool inside = x >= 1 && x <= 4 && y <= 1;
                QCOMPARE(dst.pixel(x, y), inside ? SheetFixture::pixelColour(2, x - 1, y + 1) : Cyan);
            }
    }

    void slotFreedByFailedLoadIsSkipped()
    {
        // Sheets 1 and 2 held, then a switch to 3 and 4 with map03.bmp
        // missing: both slots are freed while SheetSlot still names them.
        QTemporaryDir partial;
        QVERIFY(SheetFixture::writeSheets(partial.path() + "/", 24, {1, 2, 4}));
        setUp(partial.path() + "/", 1);
        compose(9644400, 155000, 9931680, 143030);
        compose(9235080, 130000, 9522360, 118030);
        QCOMPARE(platform.messages.size(), size_t(1));
        QCOMPARE(s.PrevSheetCount, 2);
        const QString diff = firstDifference(canvas->image(), expectedView({}, 1, 24));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }
};

QTEST_MAIN(TestCompose)
#include "tst_compose.moc"
