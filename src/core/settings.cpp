#include "core/settings.h"

#include "core/data_dirs.h"
#include "core/regular_file.h"
#include "core/settings_file.h"
#include "core/state.h"
#include "core/units.h"

#include <QSettings>
#include <QStringList>
#include <limits>

namespace {

const QString kSectionKumoro = QStringLiteral("Kumoro");
const QString kSectionWindow = QStringLiteral("Window");
const QString kSectionDisp = QStringLiteral("Disp");

// Far above any settings file the program writes.
constexpr qint64 kMaxSettingsFileBytes = 1024 * 1024;

// QSettings in user scope, INI format. It writes through a temporary file
// renamed over the old one (atomic sync is its default, kept explicitly), so
// a crash while saving never leaves a half-written file.
// The keys are recorded in (or compared with) the stored texts: a key whose
// value is what the file held is not written, and sync() keeps what the file
// holds now for it.
class Store {
public:
    explicit Store(QHash<QString, QString>& stored)
        : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kumoro"), QStringLiteral("Kumoro")),
          stored_(stored)
    {
        settings_.setAtomicSyncRequired(true);
    }

    // The stored text, or nullopt-like empty state through `found`.
    QString text(const QString& section, const QString& key, bool* found)
    {
        const QString path = section + QLatin1Char('/') + key;
        const QVariant value = settings_.value(path);
        *found = value.isValid();
        // A text the INI reader split into a list is written back whole.
        if (value.typeId() == QMetaType::QString)
            stored_.insert(path, value.toString());
        else
            stored_.remove(path);
        // An unquoted comma makes the INI reader split the text into a list;
        // the stored text is the list joined again.
        if (value.typeId() == QMetaType::QStringList)
            return value.toStringList().join(QLatin1Char(','));
        return value.toString();
    }

    QString readText(const QString& section, const QString& key, const QString& fallback)
    {
        bool found = false;
        QString value = text(section, key, &found);
        if (found && value.contains(QChar::ReplacementCharacter))
            StoredCp932Text(fileBytes(), section, key, value);
        if (!found)
            stored_.insert(section + QLatin1Char('/') + key, fallback);
        return found ? value : fallback;
    }

    // Plain decimal text read into an integer of the given range; anything
    // else (absent, empty, not a number, too large) gives the default.
    template <typename Int>
    Int readInt(const QString& section, const QString& key, Int fallback)
    {
        bool found = false;
        const QString value = text(section, key, &found).trimmed();
        if (!found)
            stored_.insert(section + QLatin1Char('/') + key, QString::number(fallback));
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok, 10);
        if (!found || !ok || n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max())
            return fallback;
        return static_cast<Int>(n);
    }

    // A flag is stored as -1 (true) or 0 (false); any other value gives the
    // default.
    bool readFlag(const QString& section, const QString& key, bool fallback)
    {
        const int16_t v = readInt<int16_t>(section, key, fallback ? kTrue : kFalse);
        return v == kTrue ? true : v == kFalse ? false : fallback;
    }

    void writeFlag(const QString& section, const QString& key, bool value)
    {
        writeInt(section, key, value ? kTrue : kFalse);
    }

    void writeText(const QString& section, const QString& key, const QString& value)
    {
        const QString path = section + QLatin1Char('/') + key;
        // Unchanged, and the file holds the key (perhaps as another program
        // wrote it since).
        const auto stored = stored_.constFind(path);
        if (stored != stored_.constEnd() && *stored == value && settings_.contains(path))
            return;
        settings_.setValue(path, value);
        written_.insert(path, value);
    }

    void writeInt(const QString& section, const QString& key, qlonglong value)
    {
        // Written as text so the file holds "-1", "5688": never a typed value.
        writeText(section, key, QString::number(value));
    }

    // A file the INI reader could not parse is replaced as a whole.
    bool parsed() const { return settings_.status() != QSettings::FormatError; }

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
        else
            stored_.insert(written_);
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
    QHash<QString, QString>& stored_;
    QHash<QString, QString> written_;
};

}  // namespace

void LoadSettings(State& s)
{
    RemoveInterruptedSaves(SettingsFilePath());
    s.StoredSettings.clear();
    Store store(s.StoredSettings);
    // The program directory, or the installed data directory when the
    // program directory holds no sample data.
    const QString dir = SampleDataDirectory(s.AppDir);

    s.MapDir = store.readText(kSectionKumoro, QStringLiteral("MapDir"), dir);
    s.MtDataFile = store.readText(kSectionKumoro, QStringLiteral("MtDataFile"), dir + QStringLiteral("Yamdat.csv"));
    s.InitReadData = store.readInt<int16_t>(kSectionKumoro, QStringLiteral("InitReadData"), kTrue);
    s.TownDataFile = store.readText(kSectionKumoro, QStringLiteral("TownDataFile"), dir + QStringLiteral("Town.csv"));

    s.Kumoro_Top = store.readInt<int16_t>(kSectionWindow, QStringLiteral("Kumoro_Top"), 0);
    s.Kumoro_Left = store.readInt<int16_t>(kSectionWindow, QStringLiteral("Kumoro_Left"), 0);
    s.Kumoro_Height = store.readInt<int16_t>(kSectionWindow, QStringLiteral("Kumoro_Height"), kDefaultKumoroHeight);
    s.Kumoro_Width = store.readInt<int16_t>(kSectionWindow, QStringLiteral("Kumoro_Width"), kDefaultKumoroWidth);
    s.MtDat_Top = store.readInt<int16_t>(kSectionWindow, QStringLiteral("MtDat_Top"), 0);
    s.MtDat_Left = store.readInt<int16_t>(kSectionWindow, QStringLiteral("MtDat_Left"), 0);
    s.MtDat_Height = store.readInt<int16_t>(kSectionWindow, QStringLiteral("MtDat_Height"), kDefaultMtDatHeight);
    s.MtDat_Width = store.readInt<int16_t>(kSectionWindow, QStringLiteral("MtDat_Width"), kDefaultMtDatWidth);

    ViewModel& v = s.View;
    const ViewModel::Update update(v);
    v.setDisp(MountainDisplay(store.readInt<int16_t>(kSectionDisp, QStringLiteral("Disp"), 1)));
    v.setShukushaku({store.readFlag(kSectionDisp, QStringLiteral("Shukushaku1"), false),
                     store.readFlag(kSectionDisp, QStringLiteral("Shukushaku4"), true),
                     store.readFlag(kSectionDisp, QStringLiteral("Shukushaku16"), true)});
    v.setEx_Level(Magnification(store.readInt<int16_t>(kSectionDisp, QStringLiteral("Ex_Level"), 1)));
    WorldRect r;
    r.x0 = store.readInt<int32_t>(kSectionDisp, QStringLiteral("DispX0"), kDefaultDispX0);
    r.y0 = store.readInt<int32_t>(kSectionDisp, QStringLiteral("DispY0"), kDefaultDispY0);
    v.setRect(r);

    // The far corner defaults to a full view at magnification 1 from the
    // near corner just read, stored or default.
    r.x1 = store.readInt<int32_t>(kSectionDisp, QStringLiteral("DispX1"), DefaultDispX1(s));
    r.y1 = store.readInt<int32_t>(kSectionDisp, QStringLiteral("DispY1"), DefaultDispY1(s));
    v.setRect(r);
    if (!store.parsed())
        s.StoredSettings.clear();
}

int32_t DefaultDispX1(const State& s)
{
    return RoundEven32(s.View.DispX0() + ViewModel::kLeastWidth * double(s.UnitsPerPixelX));
}

int32_t DefaultDispY1(const State& s)
{
    return RoundEven32(s.View.DispY0() - ViewModel::kLeastHeight * double(s.UnitsPerPixelY));
}

Report SaveSettings(State& s)
{
    Store store(s.StoredSettings);
    store.writeText(kSectionKumoro, QStringLiteral("MapDir"), s.MapDir);
    store.writeText(kSectionKumoro, QStringLiteral("MtDataFile"), s.MtDataFile);

    store.writeInt(kSectionWindow, QStringLiteral("Kumoro_Top"), s.Kumoro_Top);
    store.writeInt(kSectionWindow, QStringLiteral("Kumoro_Left"), s.Kumoro_Left);
    store.writeInt(kSectionWindow, QStringLiteral("Kumoro_Height"), s.Kumoro_Height);
    store.writeInt(kSectionWindow, QStringLiteral("Kumoro_Width"), s.Kumoro_Width);
    if (s.MtDatLoaded == kTrue) {
        store.writeInt(kSectionWindow, QStringLiteral("MtDat_Top"), s.MtDat_Top);
        store.writeInt(kSectionWindow, QStringLiteral("MtDat_Left"), s.MtDat_Left);
        store.writeInt(kSectionWindow, QStringLiteral("MtDat_Height"), s.MtDat_Height);
        store.writeInt(kSectionWindow, QStringLiteral("MtDat_Width"), s.MtDat_Width);
    }

    store.writeInt(kSectionDisp, QStringLiteral("Disp"), int16_t(s.View.Disp()));
    store.writeFlag(kSectionDisp, QStringLiteral("Shukushaku1"), s.View.Shukushaku()[0]);
    store.writeFlag(kSectionDisp, QStringLiteral("Shukushaku4"), s.View.Shukushaku()[1]);
    store.writeFlag(kSectionDisp, QStringLiteral("Shukushaku16"), s.View.Shukushaku()[2]);
    store.writeInt(kSectionDisp, QStringLiteral("DispX0"), s.View.DispX0());
    store.writeInt(kSectionDisp, QStringLiteral("DispY0"), s.View.DispY0());
    store.writeInt(kSectionDisp, QStringLiteral("DispX1"), s.View.DispX1());
    store.writeInt(kSectionDisp, QStringLiteral("DispY1"), s.View.DispY1());
    store.writeInt(kSectionDisp, QStringLiteral("Ex_Level"), int16_t(s.View.Ex_Level()));
    return store.commit();
}

Report SaveFileSettings(State& s)
{
    Store store(s.StoredSettings);
    store.writeText(kSectionKumoro, QStringLiteral("MapDir"), s.MapDir);
    store.writeInt(kSectionKumoro, QStringLiteral("InitReadData"), s.InitReadData);
    store.writeText(kSectionKumoro, QStringLiteral("MtDataFile"), s.MtDataFile);
    store.writeText(kSectionKumoro, QStringLiteral("TownDataFile"), s.TownDataFile);
    return store.commit();
}

QString SettingsFilePath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kumoro"), QStringLiteral("Kumoro"))
        .fileName();
}
