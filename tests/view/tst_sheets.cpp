// The sheet table, LoadMap's slot bookkeeping and the checks on sheet files.
#include "core/state.h"
#include "recording_platform.h"
#include "sheet_fixture.h"
#include "view/map_canvas.h"
#include "view/sheet_table.h"
#include "view/sheets.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <sys/stat.h>

using Sheets = std::vector<int16_t>;

namespace {

// Line separator inside the expected message texts: a bare carriage return, with no line feed.
const QChar CR(u'\r');

// Builds the full text expected when a sheet file can't be found: six lines joined by five CRs,
// none at the end. Tests compare it whole, so any change to wording or line breaks must be made
// here too.
QString missingMessage(const QString& path)
{
    return QStringLiteral("地図ファイル ") + path + QStringLiteral("が") + CR + QStringLiteral("見つかりません") + CR
        + QStringLiteral("地図ファイルディレクトリが間違っている") + CR + QStringLiteral("可能性があります") + CR
        + QStringLiteral("設定メニューで正しいディレクトリ名を") + CR + QStringLiteral("入力してください");
}

// View rectangles (west, north, east, south) over known sheets.
struct Rect {
    // y0 is the northern edge, so y0 is greater than y1, while x0 is less than x1. At 720 units a
    // pixel across and 30 down, FirstRun is 287280 / 720 = 399 pixels wide and 11970 / 30 = 399
    // high.
    int32_t x0, y0, x1, y1;
};
constexpr Rect FirstRun{9644400, 165600, 9931680, 153630};     // sheet 1
constexpr Rect Sheets1And2{9644400, 160770, 9931680, 148800};  // shared edge at 41°20'N
// Ten units south of the edge at 148800 and 20 north of sheet 3's top at 136800, so neither
// neighbour is touched.
constexpr Rect Sheet2Only{9644400, 148790, 9931680, 136820};
// Straddles x = 9439200, where sheet 4 ends and sheet 3 begins.
constexpr Rect Sheets3And4{9300000, 130000, 9587280, 118030};
constexpr Rect NoSheet{9000000, 160000, 9287280, 148030};  // north of 41°20'N, west of 138°E

}  // namespace

// Drives LoadMap through load() with rectangles whose sheets are known, then compares the lists
// and slots in s, the images in canvas and the messages recorded by platform. Qt Test runs the
// private slots, pairing each test with the function of the same name ending in _data. Tests that
// need absent or damaged files point MapDir at a directory of their own, because dir is shared by
// the whole run.
class TestSheets : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    State s;
    RecordingPlatform platform;
    std::unique_ptr<MapCanvas> canvas;

    // Passes LoadMap's result on to the recording platform, so a failed load shows up in
    // platform.messages or platform.fatals.
    void load(const Rect& r) { platform.show(LoadMap(s, *canvas, r.x0, r.y0, r.x1, r.y1)); }
    // The four slots a view of at most 400 x 400 pixels uses; the others
    // stay free.
    Sheets slotSheets() const
    {
        // A slot in use past the fourth gives an empty list, which makes any comparison with four
        // expected entries fail.
        for (size_t k = 4; k < s.SlotSheet.size(); ++k)
            if (s.SlotSheet[k] != -1)
                return {};
        return {s.SlotSheet.begin(), s.SlotSheet.begin() + 4};
    }
    Sheets prevSheets() const { return {s.PrevSheets.begin(), s.PrevSheets.begin() + s.PrevSheetCount}; }
    Sheets curSheets() const { return {s.CurSheets.begin(), s.CurSheets.begin() + s.CurSheetCount}; }
    // SheetSlot runs parallel to PrevSheets: entry k is the slot holding PrevSheets[k]. Entries
    // beyond PrevSheetCount are cut off.
    Sheets sheetSlots() const { return {s.SheetSlot.begin(), s.SheetSlot.begin() + s.PrevSheetCount}; }

    // Every visible sheet is held by its slot and the slot's image is the sheet's.
    void checkInvariant()
    {
        // Holds only after a completed load; a failed one can leave PrevSheets naming sheets whose
        // slots are already freed. A failing QCOMPARE leaves just this helper, so the calling test
        // runs on, though it is still marked as failed.
        for (int k = 0; k < s.PrevSheetCount; ++k) {
            const int slot = s.SheetSlot[k];
            QCOMPARE(s.SlotSheet[slot], s.PrevSheets[k]);
            const QImage& image = canvas->picM()[slot];
            QCOMPARE(image.size(), SheetFixture::sheetSize(s.PrevSheets[k]));
            // The fixture derives the colour from sheet and position, so this tells the right
            // picture from another one of equal size.
            QCOMPARE(image.pixel(5, 7), SheetFixture::pixelColour(s.PrevSheets[k], 5, 7));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(SheetFixture::writeSheets(dir.path() + "/"));
    }

    // Runs before each test and each data row. Rebuilding the state and the table undoes what a
    // test did to MapDir, ReportedSheet or MapSheets.
    void init()
    {
        s = State{};
        platform.clear();
        canvas = std::make_unique<MapCanvas>();
        SetLayoutConstants(s);
        InitDefaults(s);
        s.MapDir = dir.path() + "/";
        s.View.setEx_Level(Magnification::X1);
        InitMapTable(s);
    }

    void tableMatchesEdges_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("pixW");
        // pixW is the width over 720 units: for this row (10191600 - 9986400) / 720 = 285.
        QTest::newRow("0") << 0 << 9986400 << 165600 << 10191600 << 156000 << 285;
        QTest::newRow("1") << 1 << 9507600 << 165600 << 9986400 << 148800 << 665;
        QTest::newRow("2") << 2 << 9439200 << 148800 << 9781200 << 136800 << 475;
        QTest::newRow("3") << 3 << 9439200 << 136800 << 9712800 << 120000 << 380;
        QTest::newRow("4") << 4 << 9234000 << 136800 << 9439200 << 120000 << 285;
        QTest::newRow("5") << 5 << 9028800 << 132000 << 9234000 << 117600 << 285;
        QTest::newRow("6") << 6 << 8755200 << 127200 << 9028800 << 108000 << 380;
        QTest::newRow("7") << 7 << 8823600 << 108000 << 8960400 << 100800 << 190;
        QTest::newRow("8") << 8 << 8618400 << 100800 << 8892000 << 93600 << 380;
    }
    void tableMatchesEdges()
    {
        QFETCH(int, sheet);
        const MapSheet& m = s.MapSheets[sheet];
        QTEST(int(m.X0), "x0");
        QTEST(int(m.Y0), "y0");
        QTEST(int(m.X1), "x1");
        QTEST(int(m.Y1), "y1");
        QTEST(int(m.PixW), "pixW");
        // Y0 is the northern edge, hence Y0 - Y1. For sheet 1 that is (165600 - 148800) / 30 = 560
        // pixel rows.
        QCOMPARE((m.Y0 - m.Y1) / 30, SheetFixture::sheetSize(sheet).height());
    }

    void initResetsBookkeeping()
    {
        QCOMPARE(slotSheets(), Sheets({-1, -1, -1, -1}));
        QCOMPARE(s.PrevSheetCount, 0);
        QCOMPARE(s.CurSheetCount, 0);
        // The round brackets matter: this is nine entries of -1, where braces would make a list of
        // the two values 9 and -1.
        QCOMPARE(Sheets(s.SheetSlot.begin(), s.SheetSlot.end()), Sheets(9, -1));
    }

    // No separator is inserted, so MapDir has to end with one, as init() sees to. The sheet number
    // is padded to two digits.
    void fileNameIsPlainConcatenation()
    {
        s.MapDir = "/no/separator";
        QCOMPARE(SheetFileName(s, 3), QString("/no/separatormap03.bmp"));
    }

    void firstRunLoadsSheet1IntoSlot0()
    {
        load(FirstRun);
        QCOMPARE(curSheets(), Sheets({1}));
        QCOMPARE(slotSheets(), Sheets({1, -1, -1, -1}));
        QCOMPARE(sheetSlots(), Sheets({0}));
        QCOMPARE(s.PrevSheetCount, 1);
        QVERIFY(platform.messages.empty());
        checkInvariant();

        // Same sheets again: nothing is loaded (a marker pixel in the slot survives).
        canvas->picM()[0].setPixel(0, 0, 0xff123456);
        // One pixel east and one pixel south, which still touches sheet 1 alone.
        load(Rect{FirstRun.x0 + 720, FirstRun.y0 - 30, FirstRun.x1 + 720, FirstRun.y1 - 30});
        QCOMPARE(canvas->picM()[0].pixel(0, 0), QRgb(0xff123456));
        QCOMPARE(slotSheets(), Sheets({1, -1, -1, -1}));
    }

    // The view's southern edge is exactly 148800, sheet 1's bottom and sheet 2's top. Touching
    // counts as visible, so an exclusive comparison would lose sheet 2.
    void sharedEdgeSelectsBoth()
    {
        load(Sheets1And2);
        QCOMPARE(curSheets(), Sheets({1, 2}));
        QCOMPARE(slotSheets(), Sheets({1, 2, -1, -1}));
        checkInvariant();
    }

    void fewerSheetsKeepsSlotsAndBackLoadsNothing()
    {
        load(Sheets1And2);
        load(Sheet2Only);
        QCOMPARE(prevSheets(), Sheets({2}));
        // The list now has one entry, yet sheet 2 stays in slot 1: list position and slot number
        // are independent.
        QCOMPARE(sheetSlots(), Sheets({1}));
        QCOMPARE(slotSheets(), Sheets({1, 2, -1, -1}));  // sheet 1 stays held
        checkInvariant();

        // Reading either file again would replace its marker with the fixture's colour, so
        // surviving markers prove that both images were reused.
        canvas->picM()[0].setPixel(0, 0, 0xff123456);
        canvas->picM()[1].setPixel(0, 0, 0xff654321);
        load(Sheets1And2);
        QCOMPARE(canvas->picM()[0].pixel(0, 0), QRgb(0xff123456));
        QCOMPARE(canvas->picM()[1].pixel(0, 0), QRgb(0xff654321));
        QCOMPARE(sheetSlots(), Sheets({0, 1}));
        QCOMPARE(prevSheets(), Sheets({1, 2}));
    }

    // The two views share no sheet, so the new sheets must take over slots 0 and 1 instead of
    // spreading into 2 and 3.
    void switchFreesBothSlots()
    {
        load(Sheets1And2);
        load(Sheets3And4);
        QCOMPARE(curSheets(), Sheets({3, 4}));
        QCOMPARE(slotSheets(), Sheets({3, 4, -1, -1}));
        QCOMPARE(sheetSlots(), Sheets({0, 1}));
        checkInvariant();
    }

    void viewTouchingNoSheet()
    {
        load(FirstRun);
        load(NoSheet);
        QCOMPARE(s.CurSheetCount, 0);
        QCOMPARE(s.PrevSheetCount, 0);
        QCOMPARE(canvas->picM()[0].size(), SheetFixture::sheetSize(1));  // the image stays
    }

    void missingFileReportsAndReturns()
    {
        QTemporaryDir partial;
        s.MapDir = partial.path() + "/";
        QVERIFY(SheetFixture::writeSheets(s.MapDir, 24, {1, 2, 4}));
        load(Sheets1And2);
        // Drops whatever the first load recorded, so the count below covers the failing load
        // alone.
        platform.clear();

        load(Sheets3And4);
        QCOMPARE(platform.messages.size(), size_t(1));
        QCOMPARE(platform.messages[0].text, missingMessage(s.MapDir + "map03.bmp"));
        QCOMPARE(platform.messages[0].icon, MsgIcon::Exclamation);
        // CurSheets is already the new list while PrevSheets still names the old one, whose slots
        // are free. A later load therefore can't take PrevSheets as proof that a sheet is held.
        QCOMPARE(prevSheets(), Sheets({1, 2}));  // the last completed list
        QCOMPARE(curSheets(), Sheets({3, 4}));
        QCOMPARE(slotSheets(), Sheets({-1, -1, -1, -1}));  // freed, nothing claimed

        // The next call compares against the old list and tries again.
        QVERIFY(SheetFixture::writeSheet(s.MapDir, 3));
        load(Sheets3And4);
        QCOMPARE(slotSheets(), Sheets({3, 4, -1, -1}));
        checkInvariant();
    }

    // A FIFO would block the interface thread in open(); a huge file would be
    // read whole before the decoder refuses it.
    void sheetThatCannotBeReadSafely_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("missing");  // else: the unreadable message
        QTest::newRow("FIFO") << "fifo" << true;
        QTest::newRow("directory") << "directory" << true;
        QTest::newRow("over the size bound") << "huge" << false;
    }
    void sheetThatCannotBeReadSafely()
    {
        QFETCH(QString, kind);
        QFETCH(bool, missing);
        QTemporaryDir bad;
        s.MapDir = bad.path() + "/";
        QVERIFY(SheetFixture::writeSheets(s.MapDir, 24, {4}));
        const QString path = s.MapDir + "map03.bmp";
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "directory")
            QVERIFY(QDir().mkdir(path));
        else {
            // Starts from a valid sheet and grows it to one byte over 80 MiB, so size is the only
            // reason for refusal.
            QVERIFY(SheetFixture::writeSheet(s.MapDir, 3));
            QVERIFY(QFile::resize(path, 80LL * 1024 * 1024 + 1));
        }
        load(Sheets3And4);
        QCOMPARE(platform.messages.size(), size_t(1));
        const QString text = platform.messages[0].text;
        if (missing)
            QCOMPARE(text, missingMessage(path));
        else
            QVERIFY2(text.contains(QStringLiteral("読み込めません")), qPrintable(text));
        for (int16_t sheet : s.SlotSheet)
            QVERIFY(sheet != 3);
    }

    // ReportedSheet remembers the sheet last complained about and silences repeats. Setting it
    // back to -1 re-arms the message, so three failing loads give two messages.
    void failingSheetReportedOncePerAction()
    {
        QTemporaryDir partial;
        s.MapDir = partial.path() + "/";
        QVERIFY(SheetFixture::writeSheets(s.MapDir, 24, {4}));
        load(Sheets3And4);
        load(Sheets3And4);  // a second redraw within the same action
        QCOMPARE(platform.messages.size(), size_t(1));
        QCOMPARE(s.ReportedSheet, int16_t(3));
        s.ReportedSheet = -1;  // the action is over
        load(Sheets3And4);
        QCOMPARE(platform.messages.size(), size_t(2));
    }

    void badSheetFileIsReported_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = SheetFixture::encodeBmp(SheetFixture::makeSheetImage(3));
        QTest::newRow("truncated") << good.left(good.size() - 100);
        // 54 bytes are the two standard BMP headers, 14 + 40, with no pixel data after them.
        QTest::newRow("header only") << good.left(54);
        QByteArray corrupt = good;
        // The depth field is at offset 28, 14 bytes into the second header. data() detaches the
        // copy, so good keeps its bytes for the rows below.
        qToLittleEndian<quint16>(7, corrupt.data() + 28);  // 7 bits per pixel
        QTest::newRow("corrupt depth") << corrupt;
        QByteArray noMagic = good;
        noMagic[0] = 'X';
        QTest::newRow("no signature") << noMagic;
        QByteArray random(4000, '\0');
        // The fixed seed gives the same bytes on every run.
        QRandomGenerator rng(42);
        for (char& c : random)
            c = char(rng.bounded(256));
        QTest::newRow("random bytes") << random;
        QTest::newRow("empty") << QByteArray();
    }
    void badSheetFileIsReported()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir bad;
        s.MapDir = bad.path() + "/";
        QVERIFY(SheetFixture::writeSheets(s.MapDir, 24, {4}));
        QVERIFY(SheetFixture::writeSheetBytes(s.MapDir, 3, bytes));
        load(Sheets3And4);
        QCOMPARE(platform.messages.size(), size_t(1));
        const QString text = platform.messages[0].text;
        // Only the opening with the path is compared; the wording after it is left open.
        QVERIFY2(text.startsWith(QStringLiteral("地図ファイル ") + s.MapDir + "map03.bmp" + "が" + CR),
                 qPrintable(text));
        QCOMPARE(platform.messages[0].icon, MsgIcon::Exclamation);
        for (int16_t sheet : s.SlotSheet)
            QVERIFY(sheet != 3);
        // No load has completed in this test, so the list is still empty.
        QCOMPARE(s.PrevSheetCount, 0);
    }

    // With sheet 1 the copies make 1, 5, 6, 7 and 8 visible, one more than the limit of four. The
    // fifth is still recorded, so CurSheets[4] is 8, and the outcome is one plain message and one
    // fatal.
    void fifthSheetEndsTheProgram()
    {
        // Make sheets 5..8 touch the first-run view too: five sheets in view.
        for (int n = 5; n < 9; ++n)
            s.MapSheets[n] = s.MapSheets[1];
        load(FirstRun);
        QCOMPARE(platform.fatals.size(), size_t(1));
        QCOMPARE(platform.fatals[0].text, QStringLiteral("地図を読み込めません! in LoadMap"));
        QCOMPARE(platform.messages.size(), size_t(1));
        QCOMPARE(platform.messages[0].text, QStringLiteral("含まれる地図の数が多すぎます！"));
        QCOMPARE(platform.messages[0].icon, MsgIcon::None);
        QCOMPARE(s.CurSheetCount, 5);
        QCOMPARE(s.CurSheets[4], 8);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it; without
// that its meta-object code would be undefined at link time.
QTEST_MAIN(TestSheets)
#include "tst_sheets.moc"
