// Any bytes as the settings file: LoadSettings never fails, reads the same
// values twice, and every integer key holds either the number stored as
// plain decimal text (when it fits) or its default.
#include "core/settings.h"
#include "core/state.h"
#include "fuzz_check.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

namespace {

std::unique_ptr<State> Loaded()
{
    auto s = std::make_unique<State>();
    s->AppDir = QStringLiteral("/opt/kumoro/");
    SetLayoutConstants(*s);
    LoadSettings(*s);
    return s;
}

// The value an integer key must have: the stored number or the default.
template <typename Int>
Int Expected(const QString& key, Int fallback)
{
    const QVariant v = QSettings(SettingsFilePath(), QSettings::IniFormat).value(key);
    const QString text = v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(',')) : v.toString();
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok, 10);
    if (!v.isValid() || !ok || n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max())
        return fallback;
    return Int(n);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QByteArray dir = QDir::tempPath().toLocal8Bit() + "/kumoro-fuzz-settings-XXXXXX";
    Check(mkdtemp(dir.data()) != nullptr);
    setenv("XDG_CONFIG_HOME", dir.constData(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static qint64 generation = 0;
    const QString path = SettingsFilePath();
    QDir().mkpath(QFileInfo(path).path());
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), qint64(size));
        // A new time for every input, so QSettings never serves its cache.
        file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000 + ++generation),
                         QFileDevice::FileModificationTime);
    }

    const auto a = Loaded();
    const auto b = Loaded();
    Check(a->MapDir == b->MapDir && a->MtDataFile == b->MtDataFile && a->TownDataFile == b->TownDataFile);
    Check(a->View.DispX0() == b->View.DispX0() && a->View.DispY0() == b->View.DispY0()
          && a->View.DispX1() == b->View.DispX1() && a->View.DispY1() == b->View.DispY1());

    Check(a->InitReadData == Expected<int16_t>(QStringLiteral("Kumoro/InitReadData"), kTrue));
    Check(a->KumoroWindow.Height == Expected<int16_t>(QStringLiteral("Window/Kumoro_Height"), 5688));
    Check(a->KumoroWindow.Width == Expected<int16_t>(QStringLiteral("Window/Kumoro_Width"), 6696));
    Check(a->MtDatWindow.Height == Expected<int16_t>(QStringLiteral("Window/MtDat_Height"), 4668));
    Check(int16_t(a->View.Disp()) == Expected<int16_t>(QStringLiteral("Disp/Disp"), 1));
    Check(int16_t(a->View.Ex_Level()) == Expected<int16_t>(QStringLiteral("Disp/Ex_Level"), 1));
    Check(a->View.DispX0() == Expected<int32_t>(QStringLiteral("Disp/DispX0"), 9644400));
    Check(a->View.DispY0() == Expected<int32_t>(QStringLiteral("Disp/DispY0"), 165600));
    // The far corner's default follows the near corner read.
    Check(a->View.DispX1() == Expected<int32_t>(QStringLiteral("Disp/DispX1"), a->View.DispX0() + 287280)
          || a->View.DispX0() > std::numeric_limits<int32_t>::max() - 287280);
    Check(a->View.DispY1() == Expected<int32_t>(QStringLiteral("Disp/DispY1"), a->View.DispY0() - 11970)
          || a->View.DispY0() < std::numeric_limits<int32_t>::min() + 11970);
    return 0;
}
