// Load and soak: the main window scrolled over the whole world at every
// magnification, a thousand zooms in and out, and a full 2000-summit
// database read two hundred times, with the state's invariants checked
// after every redraw and the resident memory compared between warm-up and
// end.
#include "app/data_loading.h"
#include "core/mountain_reader.h"
#include "main_window_fixture.h"

#include <QScrollBar>
#include <QtTest>
#include <fstream>
#include <random>
#include <string>

using namespace MainFixture;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasureMemory = false;  // ASan keeps freed blocks in quarantine
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMeasureMemory = false;
#else
constexpr bool kMeasureMemory = true;
#endif
#else
constexpr bool kMeasureMemory = true;
#endif

// Resident set size in KiB, from /proc/self/status.
long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// Generous: a leak of a few hundred bytes per record would exceed it many
// times over, allocator noise stays well under it.
constexpr long kMemoryMarginKiB = 12 * 1024;

}  // namespace

class tst_soak : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramDir> dir;
    std::unique_ptr<Program> p;
    int redraws = 0;

    // Every invariant of the view state; returns a description of the
    // first one broken, or an empty text.
    QString broken() const
    {
        const State& s = *p->s;
        if (!IsKnown(s.View.Ex_Level()))
            return QStringLiteral("Ex_Level %1").arg(int16_t(s.View.Ex_Level()));
        if (!(s.WorldX0 <= s.View.DispX0() && s.View.DispX0() < s.View.DispX1() && s.View.DispX1() <= s.WorldX1
              && s.WorldY1 <= s.View.DispY1() && s.View.DispY1() < s.View.DispY0() && s.View.DispY0() <= s.WorldY0))
            return QStringLiteral("view %1,%2 - %3,%4 outside the world or empty")
                .arg(s.View.DispX0())
                .arg(s.View.DispY0())
                .arg(s.View.DispX1())
                .arg(s.View.DispY1());
        for (int a = 0; a < 4; ++a) {
            if (s.SlotSheet[a] < -1 || s.SlotSheet[a] > 8)
                return QStringLiteral("slot %1 holds sheet %2").arg(a).arg(s.SlotSheet[a]);
            for (int b = a + 1; b < 4; ++b) {
                if (s.SlotSheet[a] >= 0 && s.SlotSheet[a] == s.SlotSheet[b])
                    return QStringLiteral("slots %1 and %2 both hold sheet %3").arg(a).arg(b).arg(s.SlotSheet[a]);
            }
        }
        if (s.PrevSheetCount < 0 || s.PrevSheetCount > 4 || s.PrevSheetCount != s.CurSheetCount)
            return QStringLiteral("sheet counts %1 / %2").arg(s.PrevSheetCount).arg(s.CurSheetCount);
        for (int k = 0; k < s.PrevSheetCount; ++k) {
            const int slot = s.SheetSlot[k];
            if (slot < 0 || slot > 3 || s.SlotSheet[slot] != s.PrevSheets[k] || s.CurSheets[k] != s.PrevSheets[k])
                return QStringLiteral("visible sheet %1 (%2) not in its slot %3").arg(k).arg(s.PrevSheets[k]).arg(slot);
        }
        if (s.PlotCount < 0 || s.PlotCount > s.ExtCount)
            return QStringLiteral("PlotCount %1 with ExtCount %2").arg(s.PlotCount).arg(s.ExtCount);
        for (int i = 0; i < s.PlotCount; ++i) {
            const PlotPoint& pt = s.PlotList[i];
            if (pt.Index < 0 || pt.Index >= s.MtCount || pt.X < 0 || pt.X > 399 + 8 || pt.Y < 0 || pt.Y > 399 + 8)
                return QStringLiteral("plot %1: index %2 at %3,%4").arg(i).arg(pt.Index).arg(pt.X).arg(pt.Y);
        }
        if (!p->platform.messages.empty() || !p->platform.fatals.empty())
            return QStringLiteral("a message: %1")
                .arg(p->platform.messages.empty() ? p->platform.fatals[0].text : p->platform.messages[0].text);
        return {};
    }

    // Scroll bar positions from 0 to the maximum in strides of one view, so
    // that consecutive views touch and every part of the world is drawn.
    static QList<int> positions(int maximum, int stride)
    {
        QList<int> values;
        for (int v = 0; v < maximum; v += stride)
            values.append(v);
        values.append(maximum);
        return values;
    }

    void zoomIn(double x, double y)
    {
        p->w->mnuBig->trigger();
        emit p->w->view->picMap->mouseMoved(Qt::NoButton, {}, x, y);
        emit p->w->view->picMap->mousePressed(Qt::LeftButton, {}, x, y);
    }

private slots:
    void initTestCase()
    {
        dir = std::make_unique<ProgramDir>();
        // The full database, markers shown at every magnification.
        WriteCp932File(dir->dir, QStringLiteral("Yamdat.csv"), MountainLines(2000));
        ClearStore();
        WriteStore({{QStringLiteral("Disp/Disp"), QStringLiteral("2")}});
        p = std::make_unique<Program>(dir->path());
        QCOMPARE(p->s->MtCount, int16_t(2000));
        QCOMPARE(p->s->ExtCount, int16_t(2000));
        QCOMPARE(broken(), QString());
    }

    void scrollThroughTheWorldAtEachMagnification()
    {
        MapView& view = *p->w->view;
        for (const int16_t level : {int16_t(1), int16_t(4), int16_t(16)}) {
            QCOMPARE(int16_t(p->s->View.Ex_Level()), level);
            const int hStride = int(p->s->View.W() * 720 / level / 60);
            const int vStride = int(p->s->View.H() * 30 / level / 60);
            const QList<int> hs = positions(view.hsbPic->maximum(), hStride);
            const QList<int> vs = positions(view.vsbPic->maximum(), vStride);
            int row = 0;
            for (const int v : vs) {
                view.vsbPic->setValue(v);
                QCOMPARE(broken(), QString());
                // Back and forth, so each row starts where the last ended.
                for (int i = 0; i < hs.size(); ++i) {
                    view.hsbPic->setValue(hs[row % 2 ? hs.size() - 1 - i : i]);
                    const QString b = broken();
                    if (!b.isEmpty())
                        QFAIL(qPrintable(QStringLiteral("at %1, scroll %2/%3: %4")
                                             .arg(level)
                                             .arg(view.hsbPic->value())
                                             .arg(v)
                                             .arg(b)));
                    ++redraws;
                }
                ++row;
            }
            if (level != 16)
                zoomIn(200, 200);
        }
        qInfo("%d redraws while scrolling", redraws);
    }

    void zoomInAndOutAThousandTimes()
    {
        std::mt19937 random(8);
        std::uniform_real_distribution<double> where(-20.0, 420.0);  // frames clamp at the edges
        long warm = 0;
        for (int i = 0; i < 1000; ++i) {
            const int16_t before = int16_t(p->s->View.Ex_Level());
            const bool in = before == 1 || (before == 4 && random() % 2);
            if (in)
                zoomIn(where(random), where(random));
            else
                p->w->mnuSmall->trigger();
            const int16_t expected = in ? (before == 1 ? 4 : 16) : (before == 16 ? 4 : 1);
            QCOMPARE(int16_t(p->s->View.Ex_Level()), expected);
            const QString b = broken();
            if (!b.isEmpty())
                QFAIL(qPrintable(QStringLiteral("zoom %1 (%2 -> %3): %4").arg(i).arg(before).arg(expected).arg(b)));
            if (i == 100)
                warm = ResidentKiB();
        }
        const long end = ResidentKiB();
        qInfo("VmRSS after 100 zooms %ld KiB, after 1000 %ld KiB", warm, end);
        if (kMeasureMemory)
            QVERIFY2(end - warm < kMemoryMarginKiB, qPrintable(QStringLiteral("grew by %1 KiB").arg(end - warm)));
    }

    void readTheFullDatabaseTwoHundredTimes()
    {
        long warm = 0;
        for (int i = 0; i < 200; ++i) {
            LoadMtData(*p->s, p->platform);
            QCOMPARE(p->s->MtCount, int16_t(2000));
            QCOMPARE(p->s->ExtCount, int16_t(2000));
            QVERIFY(p->platform.messages.empty());
            if (i == 19)
                warm = ResidentKiB();
        }
        QCOMPARE(p->s->MtData[1999].Sanmei, QStringLiteral("山2000"));
        const long end = ResidentKiB();
        qInfo("VmRSS after 20 reads %ld KiB, after 200 %ld KiB", warm, end);
        if (kMeasureMemory)
            QVERIFY2(end - warm < kMemoryMarginKiB, qPrintable(QStringLiteral("grew by %1 KiB").arg(end - warm)));
        // A redraw after the reads still holds.
        if (p->s->View.Ex_Level() == Magnification::X16)
            p->w->mnuSmall->trigger();
        else
            zoomIn(200, 200);
        QCOMPARE(broken(), QString());
    }

    void cleanupTestCase()
    {
        p.reset();
        dir.reset();
    }
};

QTEST_MAIN(tst_soak)
#include "tst_soak.moc"
