#include "core/settings.h"

#include "core/data_dirs.h"
#include "core/regular_file.h"
#include "core/settings_file.h"
#include "core/settings_keys.h"
#include "core/state.h"
#include "core/units.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <limits>

namespace {

const Key kSanmeiKeys[3] = {Key::Sanmei1, Key::Sanmei4, Key::Sanmei16};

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
    QString text(Key k, bool* found)
    {
        const QString path = KeyOf(k).key();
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

    // A path key; its default is its file in the sample data directory.
    QString readPath(Key k, const QString& dataDir)
    {
        bool found = false;
        QString value = text(k, &found);
        if (found && value.contains(QChar::ReplacementCharacter))
            StoredCp932Text(fileBytes(), QLatin1String(KeyOf(k).section), QLatin1String(KeyOf(k).name), value);
        if (found)
            return value;
        const QString fallback = dataDir + QLatin1String(KeyOf(k).text);
        stored_.insert(KeyOf(k).key(), fallback);
        return fallback;
    }

    // A text key; absent, it is empty.
    QString readText(Key k)
    {
        bool found = false;
        const QString value = text(k, &found);
        if (!found)
            stored_.insert(KeyOf(k).key(), QString());
        return value;
    }

    // Plain decimal text read into an integer of the key's range; anything
    // else (absent, empty, not a number, too large) gives the default.
    template <typename Int>
    Int readInt(Key k, Int fallback)
    {
        bool found = false;
        const QString value = text(k, &found).trimmed();
        if (!found)
            stored_.insert(KeyOf(k).key(), QString::number(fallback));
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok, 10);
        if (!found || !ok || n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max())
            return fallback;
        return static_cast<Int>(n);
    }

    int16_t readInt16(Key k) { return readInt<int16_t>(k, int16_t(DefaultOf(k))); }
    int32_t readInt32(Key k) { return readInt<int32_t>(k, DefaultOf(k)); }

    bool hasSection(const char* section) { return settings_.childGroups().contains(QLatin1String(section)); }

    // A flag is stored as -1 (true) or 0 (false); any other value gives the
    // default.
    bool readFlag(Key k)
    {
        const int16_t v = readInt16(k);
        return v == kTrue ? true : v == kFalse ? false : DefaultOf(k) == kTrue;
    }

    void writeText(Key k, const QString& value)
    {
        const QString path = KeyOf(k).key();
        // Unchanged, and the file holds the key (perhaps as another program
        // wrote it since).
        const auto stored = stored_.constFind(path);
        if (stored != stored_.constEnd() && *stored == value && settings_.contains(path))
            return;
        settings_.setValue(path, value);
        written_.insert(path, value);
    }

    // Written as text so the file holds "-1", "5688": never a typed value.
    void writeInt(Key k, qlonglong value) { writeText(k, QString::number(value)); }
    void writeFlag(Key k, bool value) { writeInt(k, value ? kTrue : kFalse); }
    // A flag of a later option: a file that never held it gets it only once
    // the option differs from its default, so a file of the first run keeps
    // the sections and keys it always had.
    void writeOptionFlag(Key k, bool value)
    {
        if (value == (DefaultOf(k) == kTrue) && !settings_.contains(KeyOf(k).key()))
            return;
        writeFlag(k, value);
    }
    void remove(Key k)
    {
        const QString path = KeyOf(k).key();
        if (!settings_.contains(path))
            return;
        settings_.remove(path);
        stored_.remove(path);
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
            report.add(QCoreApplication::translate("settings", "設定を保存できませんでした。\r\n")
                           + settings_.fileName(),
                       MsgIcon::Exclamation);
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

    s.MapDir = store.readPath(Key::MapDir, dir);
    s.MtDataFile = store.readPath(Key::MtDataFile, dir);
    s.InitReadData = store.readInt16(Key::InitReadData);
    s.TownDataFile = store.readPath(Key::TownDataFile, dir);

    s.KumoroWindow.Top = store.readInt16(Key::Kumoro_Top);
    s.KumoroWindow.Left = store.readInt16(Key::Kumoro_Left);
    s.KumoroWindow.Height = store.readInt16(Key::Kumoro_Height);
    s.KumoroWindow.Width = store.readInt16(Key::Kumoro_Width);
    s.MtDatWindow.Top = store.readInt16(Key::MtDat_Top);
    s.MtDatWindow.Left = store.readInt16(Key::MtDat_Left);
    s.MtDatWindow.Height = store.readInt16(Key::MtDat_Height);
    s.MtDatWindow.Width = store.readInt16(Key::MtDat_Width);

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

    DrawingOptions o;
    for (size_t i = 0; i < o.Sanmei.size(); ++i)
        o.Sanmei[i] = store.readFlag(kSanmeiKeys[i]);
    o.ScaleBar = store.readFlag(Key::ScaleBar);
    v.setOptions(o);

    s.KumoroMaximised = store.readFlag(Key::Maximised);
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
    store.writeText(Key::MapDir, s.MapDir);
    store.writeText(Key::MtDataFile, s.MtDataFile);

    store.writeInt(Key::Kumoro_Top, s.KumoroWindow.Top);
    store.writeInt(Key::Kumoro_Left, s.KumoroWindow.Left);
    store.writeInt(Key::Kumoro_Height, s.KumoroWindow.Height);
    store.writeInt(Key::Kumoro_Width, s.KumoroWindow.Width);
    if (s.MtDatLoaded == kTrue) {
        store.writeInt(Key::MtDat_Top, s.MtDatWindow.Top);
        store.writeInt(Key::MtDat_Left, s.MtDatWindow.Left);
        store.writeInt(Key::MtDat_Height, s.MtDatWindow.Height);
        store.writeInt(Key::MtDat_Width, s.MtDatWindow.Width);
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

    for (size_t i = 0; i < v.options().Sanmei.size(); ++i)
        store.writeOptionFlag(kSanmeiKeys[i], v.options().Sanmei[i]);
    store.writeOptionFlag(Key::ScaleBar, v.options().ScaleBar);

    // Only a maximised window leaves a key of its own: a file of a window
    // that is not stays as it always was.
    if (s.KumoroMaximised)
        store.writeFlag(Key::Maximised, true);
    else
        store.remove(Key::Maximised);
    return store.commit();
}

Report SaveFileSettings(State& s)
{
    Store store(s.StoredSettings);
    store.writeText(Key::MapDir, s.MapDir);
    store.writeInt(Key::InitReadData, s.InitReadData);
    store.writeText(Key::MtDataFile, s.MtDataFile);
    store.writeText(Key::TownDataFile, s.TownDataFile);
    return store.commit();
}

void LoadListSettings(State& s)
{
    Store store(s.StoredSettings);
    s.ListShown = store.readInt16(Key::ListShown);
    s.ListWidth = store.readInt16(Key::ListWidth);
    s.ListSortColumn = store.readInt16(Key::ListSortColumn);
    s.ListSortOrder = store.readInt16(Key::ListSortOrder);
}

Report SaveListSettings(State& s)
{
    Store store(s.StoredSettings);
    const bool firstRun = s.ListShown == DefaultOf(Key::ListShown) && s.ListWidth == DefaultOf(Key::ListWidth)
        && s.ListSortColumn == DefaultOf(Key::ListSortColumn) && s.ListSortOrder == DefaultOf(Key::ListSortOrder);
    if (firstRun && !store.hasSection(KeyOf(Key::ListShown).section))
        return Report();
    store.writeInt(Key::ListShown, s.ListShown);
    store.writeInt(Key::ListWidth, s.ListWidth);
    store.writeInt(Key::ListSortColumn, s.ListSortColumn);
    store.writeInt(Key::ListSortOrder, s.ListSortOrder);
    return store.commit();
}

LanguageChoice LoadLanguageChoice()
{
    QHash<QString, QString> stored;
    Store store(stored);
    return LanguageChoiceFromText(store.readText(Key::UiLanguage).trimmed());
}

Report SaveLanguageChoice(LanguageChoice choice)
{
    QHash<QString, QString> stored;  // always written: the choice is this key alone
    Store store(stored);
    store.writeText(Key::UiLanguage, LanguageChoiceText(choice));
    return store.commit();
}

QString SettingsFilePath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kumoro"), QStringLiteral("Kumoro"))
        .fileName();
}
