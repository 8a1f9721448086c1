#include "app/data_loading.h"

#include "core/mountain_reader.h"
#include "core/platform.h"
#include "core/town_reader.h"

void LoadMtData(State& s, Platform& platform)
{
    platform.setBusy(true);
    ReadProgress progress;
    progress.started = [&platform](const QString& caption) { platform.showProgress(caption); };
    progress.advanced = [&platform](const QString& caption) { platform.updateProgress(caption); };
    const MtReadResult result = ReadMtData(s, progress);
    if (result.status == MtReadStatus::Missing) {
        // Nothing was shown yet: the pointer is back before the message.
        platform.setBusy(false);
        platform.show(result.report);
        return;
    }
    if (!platform.show(result.report))
        return;
    platform.hideProgress();
    platform.setBusy(false);
}

void LoadTownData(State& s, Platform& platform)
{
    platform.setBusy(true);
    if (!platform.show(ReadTownData(s).report))
        return;
    platform.setBusy(false);
}
