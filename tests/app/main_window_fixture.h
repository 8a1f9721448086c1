#pragma once
// A program directory for main window tests: the nine synthetic sheets, a
// town file and a mountain database around the first-run view (Hokkaido),
// an empty settings store, and the window started on them with the
// recording platform.
#include "app/frmMain.h"
#include "core/settings.h"
#include "core/state.h"
#include "csv_fixture.h"
#include "recording_platform.h"
#include "sheet_fixture.h"
#include "view/map_view.h"
#include "view/zoom_frame.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace MainFixture {

// The current row's value of a data column, usable inside an expression.
template <class T>
T col(const char* name)
{
    return *static_cast<T*>(QTest::qData(name, qMetaTypeId<T>()));
}

// Town names and flags are drawn in these; no sheet pixel has either.
constexpr QRgb kTextColour = 0xff000000;
constexpr QRgb kTownRed = 0xffff0000;
constexpr QRgb kMountainBlue = 0xff0000ff;

// Three summits inside the first-run view; the first has an alias.
inline QString MountainFile()
{
    MountainRow asahi;
    asahi.Sanmei = QStringLiteral("旭岳");
    asahi.Yomi = QStringLiteral("あさひだけ");
    asahi.Sanmei2 = QStringLiteral("大雪山");
    asahi.Yomi2 = QStringLiteral("たいせつざん");
    asahi.Hyoko = QStringLiteral("2291");
    asahi.Ken1 = QStringLiteral("北海道");
    asahi.Ken2 = QStringLiteral("*");
    asahi.Lat = QStringLiteral("43.3948");
    asahi.Lon = QStringLiteral("142.5113");
    MountainRow tomuraushi = asahi;
    tomuraushi.Sanmei = QStringLiteral("トムラウシ山");
    tomuraushi.Sanmei2.clear();
    tomuraushi.Lat = QStringLiteral("43.3140");
    tomuraushi.Lon = QStringLiteral("142.5054");
    MountainRow rausu = tomuraushi;
    rausu.Sanmei = QStringLiteral("羅臼岳");
    rausu.Lat = QStringLiteral("44.0434");
    rausu.Lon = QStringLiteral("145.0722");
    return MountainLine(asahi) + MountainLine(tomuraushi) + MountainLine(rausu);
}

inline QString TownFile()
{
    return TownLine(QStringLiteral("札幌"), QStringLiteral("43.0300"), QStringLiteral("141.2100"), QStringLiteral("1"))
        + TownLine(QStringLiteral("旭川"), QStringLiteral("43.4600"), QStringLiteral("142.2200"), QStringLiteral("1"));
}

// The program directory, made once per test program.
class ProgramDir {
public:
    ProgramDir()
    {
        QVERIFY(dir.isValid());
        QVERIFY(SheetFixture::writeSheets(path()));
        WriteCp932File(dir, QStringLiteral("Town.csv"), TownFile());
        WriteCp932File(dir, QStringLiteral("Yamdat.csv"), MountainFile());
    }
    QString path() const { return dir.path() + QLatin1Char('/'); }
    QTemporaryDir dir;
};

inline QSettings* OpenStore()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kumoro"),
                         QStringLiteral("Kumoro"));
}

inline void ClearStore()
{
    std::unique_ptr<QSettings> store(OpenStore());
    store->clear();
    store->sync();
}

// Writes "Section/Key" = value pairs into the store.
inline void WriteStore(const QList<QPair<QString, QString>>& values)
{
    std::unique_ptr<QSettings> store(OpenStore());
    for (const auto& [key, value] : values)
        store->setValue(key, value);
    store->sync();
}

// A view at magnification 4 over mountains and towns of the sample data.
inline QList<QPair<QString, QString>> ViewAt4()
{
    return {{"Disp/Ex_Level", "4"},
            {"Disp/DispX0", "9720000"},
            {"Disp/DispY0", "158400"},
            {"Disp/DispX1", "9791820"},
            {"Disp/DispY1", "155408"}};
}

inline QString ReadStore(const QString& key)
{
    std::unique_ptr<QSettings> store(OpenStore());
    return store->value(key).toString();
}

// The window system activates the window (as when a dialog or message box
// over it closes).
inline void Activate(frmMain& w)
{
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &activate);
}

// One started program: state, recorder and main window.
struct Program {
    explicit Program(const QString& appDir, bool load = true) : s(std::make_unique<State>())
    {
        s->AppDir = appDir;
        w = std::make_unique<frmMain>(*s, platform);
        if (load)
            w->Form_Load();
    }
    ~Program()
    {
        // Tests that did not close the window leave the store alone.
        if (w && !w->isHidden())
            w->hide();
    }

    QImage image() const { return w->view->canvas.image(); }
    int count(QRgb colour) const
    {
        const QImage img = image();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixel(x, y) == colour;
        return n;
    }
    bool hasMarkers() const { return count(kMountainBlue) > 0; }
    bool hasTowns() const { return count(kTextColour) > 0 && count(kTownRed) > 0; }

    std::unique_ptr<State> s;
    RecordingPlatform platform;
    std::unique_ptr<frmMain> w;
};

}  // namespace MainFixture
