#include "core/settings.h"

#include "core/data_dirs.h"
#include "core/regular_file.h"
#include "core/settings_file.h"
#include "core/settings_keys.h"
#include "core/state.h"
#include "core/units.h"

#include <QSettings>
#include <QStringList>
#include <limits>

namespace {

// Far above any settings file the program writes.
constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;

// QSettings in user scope, INI format. It writes through a temporary file
// renamed over the old one (atomic sync is its default, kept explicitly), so
// a crash while saving never leaves a half-written file.
class Store {
public:
    Store() : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kumoro"), QStringLiteral("Kumoro"))
    {
        settings_.setAtomicSyncRequired(true);
    }

    // The stored text, or nullopt-like empty state through `found`.
    QString text(Key k, bool* found)
    {
        const QVariant value = settings_.value(KeyOf(k).key());
        *found = value.isValid();
        // An unquoted comma makes the INI reader split the text into a list;
        // the stored text is the list joined again.
        if (value.typeId() == QMetaType::QStringList)
            return value.toStringList().join(QLatin1Char(','));
        return value.toString();
    }

    // A path key; its default is its file in the sample data directory.
    QString readPath(Key k, const QString& dataDir)
    {
        bool found = false;
        QString value = text(k, &found);
        if (found && value.contains(QChar::ReplacementCharacter))
            StoredCp932Text(fileBytes(), QLatin1String(KeyOf(k).section), QLatin1String(KeyOf(k).name), value);
        return found ? value : dataDir + QLatin1String(KeyOf(k).text);
    }

    // Plain decimal text read into an integer of the key's range; anything
    // else (absent, empty, not a number, too large) gives the default.
    template <typename Int>
    Int readInt(Key k, Int fallback)
    {
        bool found = false;
        const QString value = text(k, &found).trimmed();
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok, 10);
        if (!found || !ok || n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max())
            return fallback;
        return static_cast<Int>(n);
    }

    int16_t readInt16(Key k) { return readInt<int16_t>(k, int16_t(DefaultOf(k))); }
    int32_t readInt32(Key k) { return readInt<int32_t>(k, DefaultOf(k)); }

    // A flag is stored as -1 (true) or 0 (false); any other value gives the
    // default.
    bool readFlag(Key k)
    {
        const int16_t v = readInt16(k);
        return v == kTrue ? true : v == kFalse ? false : DefaultOf(k) == kTrue;
    }

    void writeText(Key k, const QString& value) { settings_.setValue(KeyOf(k).key(), value); }

    // Written as text so the file holds "-1", "5688": never a typed value.
    void writeInt(Key k, qlonglong value) { writeText(k, QString::number(value)); }
    void writeFlag(Key k, bool value) { writeInt(k, value ? kTrue : kFalse); }
    void remove(Key k) { settings_.remove(KeyOf(k).key()); }

    // Writes the file now; on failure, one warning naming the file.
    Report commit()
    {
        const FileStamp before = StampOf(settings_.fileName());
        settings_.sync();
        const StoreStatus status = settings_.status() == QSettings::NoError ? StoreStatus::NoError
            : settings_.status() == QSettings::FormatError                  ? StoreStatus::FormatError
                                                                            : StoreStatus::AccessError;
        Report report;
        if (!SaveReachedFile(status, before, StampOf(settings_.fileName())))
            report.add(QStringLiteral("設定を保存できませんでした。\r\n") + settings_.fileName(), MsgIcon::Exclamation);
        return report;
    }

private:
    QByteArray fileBytes()
    {
        QByteArray bytes;
        ReadRegularFile(settings_.fileName(), kMaxSettingsFileBytes, bytes);
        return bytes;
    }

    QSettings settings_;
};

}  // namespace

void LoadSettings(State& s)
{
    RemoveInterruptedSaves(SettingsFilePath());
    Store store;
    // The program directory, or the installed data directory when the
    // program directory holds no sample data.
    const QString dir = SampleDataDirectory(s.AppDir);

    s.MapDir = store.readPath(Key::MapDir, dir);
    s.MtDataFile = store.readPath(Key::MtDataFile, dir);
    s.InitReadData = store.readInt16(Key::InitReadData);
    s.TownDataFile = store.readPath(Key::TownDataFile, dir);

    s.Kumoro_Top = store.readInt16(Key::Kumoro_Top);
    s.Kumoro_Left = store.readInt16(Key::Kumoro_Left);
    s.Kumoro_Height = store.readInt16(Key::Kumoro_Height);
    s.Kumoro_Width = store.readInt16(Key::Kumoro_Width);
    s.MtDat_Top = store.readInt16(Key::MtDat_Top);
    s.MtDat_Left = store.readInt16(Key::MtDat_Left);
    s.MtDat_Height = store.readInt16(Key::MtDat_Height);
    s.MtDat_Width = store.readInt16(Key::MtDat_Width);

    ViewModel& v = s.View;
    const ViewModel::Update update(v);
    v.setDisp(MountainDisplay(store.readInt16(Key::Disp)));
    v.setShukushaku(
        {store.readFlag(Key::Shukushaku1), store.readFlag(Key::Shukushaku4), store.readFlag(Key::Shukushaku16)});
    v.setEx_Level(Magnification(store.readInt16(Key::Ex_Level)));
    WorldRect r;
    r.x0 = store.readInt32(Key::DispX0);
    r.y0 = store.readInt32(Key::DispY0);
    v.setRect(r);

    // The far corner defaults to a full view at magnification 1 from the
    // near corner just read, stored or default.
    r.x1 = store.readInt<int32_t>(Key::DispX1, DefaultDispX1(s));
    r.y1 = store.readInt<int32_t>(Key::DispY1, DefaultDispY1(s));
    v.setRect(r);

    s.KumoroMaximised = store.readFlag(Key::Maximised);
}

int32_t DefaultDispX1(const State& s)
{
    return RoundEven32(s.View.DispX0() + ViewModel::kLeastWidth * double(s.UnitsPerPixelX));
}

int32_t DefaultDispY1(const State& s)
{
    return RoundEven32(s.View.DispY0() - ViewModel::kLeastHeight * double(s.UnitsPerPixelY));
}

Report SaveSettings(const State& s)
{
    Store store;
    store.writeText(Key::MapDir, s.MapDir);
    store.writeText(Key::MtDataFile, s.MtDataFile);

    store.writeInt(Key::Kumoro_Top, s.Kumoro_Top);
    store.writeInt(Key::Kumoro_Left, s.Kumoro_Left);
    store.writeInt(Key::Kumoro_Height, s.Kumoro_Height);
    store.writeInt(Key::Kumoro_Width, s.Kumoro_Width);
    if (s.MtDatLoaded == kTrue) {
        store.writeInt(Key::MtDat_Top, s.MtDat_Top);
        store.writeInt(Key::MtDat_Left, s.MtDat_Left);
        store.writeInt(Key::MtDat_Height, s.MtDat_Height);
        store.writeInt(Key::MtDat_Width, s.MtDat_Width);
    }

    const ViewModel& v = s.View;
    store.writeInt(Key::Disp, int16_t(v.Disp()));
    store.writeFlag(Key::Shukushaku1, v.Shukushaku()[0]);
    store.writeFlag(Key::Shukushaku4, v.Shukushaku()[1]);
    store.writeFlag(Key::Shukushaku16, v.Shukushaku()[2]);
    store.writeInt(Key::DispX0, v.DispX0());
    store.writeInt(Key::DispY0, v.DispY0());
    store.writeInt(Key::DispX1, v.DispX1());
    store.writeInt(Key::DispY1, v.DispY1());
    store.writeInt(Key::Ex_Level, int16_t(v.Ex_Level()));

    // Only a maximised window leaves a key of its own: a file of a window
    // that is not stays as it always was.
    if (s.KumoroMaximised)
        store.writeFlag(Key::Maximised, true);
    else
        store.remove(Key::Maximised);
    return store.commit();
}

Report SaveFileSettings(const State& s)
{
    Store store;
    store.writeText(Key::MapDir, s.MapDir);
    store.writeInt(Key::InitReadData, s.InitReadData);
    store.writeText(Key::MtDataFile, s.MtDataFile);
    store.writeText(Key::TownDataFile, s.TownDataFile);
    return store.commit();
}

QString SettingsFilePath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kumoro"), QStringLiteral("Kumoro"))
        .fileName();
}
