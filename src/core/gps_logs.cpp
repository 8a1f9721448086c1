#include "core/gps_logs.h"

#include "core/gpx_reader.h"

#include <QCoreApplication>
#include <QSettings>
#include <algorithm>

namespace {

const QString kSection = QStringLiteral("GpsLogs");

// The first colour no listed log uses, else the next in turn.
int freeColour(const std::vector<GpsLog>& logs, int paletteSize)
{
    for (int c = 0; c < paletteSize; ++c)
        if (std::none_of(logs.begin(), logs.end(), [c](const GpsLog& l) { return l.colour == c; }))
            return c;
    return int(logs.size()) % paletteSize;
}

constexpr int kPaletteSize = int(kGpsLogPalette.size());

void fill(GpsLog& log, GpsTrack&& track)
{
    auto shared = std::make_shared<const GpsTrack>(std::move(track));
    log.stats = ComputeTrackStats(*shared);
    log.shape = std::make_shared<const TrackShape>(*shared);
    log.track = std::move(shared);
}

std::unique_ptr<QSettings> store()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kumoro"),
                                       QStringLiteral("Kumoro"));
}

}  // namespace

uint32_t GpsLogColour(int index)
{
    return kGpsLogPalette[((index % kPaletteSize) + kPaletteSize) % kPaletteSize];
}

Report OpenGpsLogs(std::vector<GpsLog>& logs, const QStringList& paths)
{
    Report report;
    for (const QString& path : paths) {
        GpxReadResult r = ReadGpxFile(path);
        if (!r.ok) {
            report.add(r.message, MsgIcon::Exclamation);
            continue;
        }
        auto same = std::find_if(logs.begin(), logs.end(), [&](const GpsLog& l) { return l.path == path; });
        if (same == logs.end()) {
            GpsLog log;
            log.path = path;
            log.colour = freeColour(logs, kPaletteSize);
            logs.push_back(log);
            same = logs.end() - 1;
        }
        fill(*same, std::move(r.track));
    }
    return report;
}

void RestoreGpsLogs(std::vector<GpsLog>& logs, const std::vector<RememberedGpsLog>& remembered)
{
    for (const RememberedGpsLog& r : remembered) {
        GpsLog log;
        log.path = r.path;
        log.shown = r.shown;
        log.colour = freeColour(logs, kPaletteSize);
        GpxReadResult read = ReadGpxFile(r.path);
        if (read.ok)
            fill(log, std::move(read.track));
        logs.push_back(std::move(log));
    }
}

std::vector<RememberedGpsLog> LoadGpsLogSettings()
{
    const std::unique_ptr<QSettings> stored = store();
    QSettings& settings = *stored;
    std::vector<RememberedGpsLog> list;
    const int count = std::clamp(settings.value(kSection + QStringLiteral("/Count")).toInt(), 0, 1000);
    for (int i = 1; i <= count; ++i) {
        const QString path = settings.value(kSection + QStringLiteral("/Path%1").arg(i)).toString();
        if (path.isEmpty())
            continue;
        list.push_back({path, settings.value(kSection + QStringLiteral("/Shown%1").arg(i), 1).toInt() != 0});
    }
    return list;
}

Report SaveGpsLogSettings(const std::vector<GpsLog>& logs)
{
    const std::unique_ptr<QSettings> stored = store();
    QSettings& settings = *stored;
    settings.setAtomicSyncRequired(true);
    settings.remove(kSection);
    settings.setValue(kSection + QStringLiteral("/Count"), QString::number(logs.size()));
    for (size_t i = 0; i < logs.size(); ++i) {
        settings.setValue(kSection + QStringLiteral("/Path%1").arg(i + 1), logs[i].path);
        settings.setValue(kSection + QStringLiteral("/Shown%1").arg(i + 1),
                          logs[i].shown ? QStringLiteral("1") : QStringLiteral("0"));
    }
    settings.sync();
    Report report;
    if (settings.status() != QSettings::NoError)
        report.add(QCoreApplication::translate("gps_logs", "設定を保存できませんでした。\r\n") + settings.fileName(),
                   MsgIcon::Exclamation);
    return report;
}

WorldBox GpsLogBounds(const GpsLog& log)
{
    return log.shape ? log.shape->bounds() : WorldBox{};
}
