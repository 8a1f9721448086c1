#pragma once
// The process-wide state: one object owned by the application and handed to
// every procedure by reference, so that each test can build its own.
#include "core/climb_log.h"
#include "core/display_rules.h"
#include "core/gps_logs.h"
#include "core/records.h"
#include "core/twips_geometry.h"
#include "core/view_model.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>

constexpr int16_t kTrue = -1;  // flags are -1 for true
constexpr int16_t kFalse = 0;

constexpr int kMaxMountains = 2000;  // MtData holds one more: the record past the
constexpr int kMaxTowns = 500;       // limit is stored before the limit is tested

struct State {
    // Bounds of the whole map.
    int32_t WorldX0 = 0, WorldX1 = 0, WorldY0 = 0, WorldY1 = 0;
    // The view rectangle, the view's size, the magnification, the display
    // option and the zoom frame.
    ViewModel View;

    // Layout constants, set first in the main window's load sequence.
    float UnitsPerPixelX = 0, UnitsPerPixelY = 0;

    // Sheet table and the bookkeeping of the four picture slots.
    std::array<MapSheet, 9> MapSheets{};
    // A view of at most 400 x 400 pixels touches at most four sheets and
    // uses four slots; a larger one may touch all nine.
    std::array<int16_t, 9> SlotSheet{};
    std::array<int16_t, 9> PrevSheets{};
    std::array<int16_t, 9> CurSheets{};
    int16_t PrevSheetCount = 0, CurSheetCount = 0;
    std::array<int16_t, 9> SheetSlot{};
    // The sheet whose failure to load was last shown; it is not shown again
    // until the main window clears this at the end of the user's action.
    int16_t ReportedSheet = -1;

    // Mountains, extraction result and the markers of the current view.
    int16_t MtCount = 0;
    std::array<MtRecord, kMaxMountains + 1> MtData{};
    int16_t ExtCount = 0;
    std::array<int16_t, kMaxMountains + 1> ExtIndex{};
    int16_t PlotCount = 0;
    std::array<PlotPoint, kMaxMountains + 1> PlotList{};
    int16_t CurPlot = 0;

    // Towns.
    int16_t TownCount = 0;
    std::array<TownRecord, kMaxTowns + 1> TownData{};

    // Files.
    QString MapDir;  // ends with the path separator "/"
    QString MtDataFile;
    QString TownDataFile;
    int16_t InitReadData = 0;
    int16_t MtDatLoaded = 0;

    // Extraction criteria.
    int16_t ExMeizan = 0;
    int16_t MeizanLevel = 0;
    int16_t ExSankaku = 0;
    std::array<int16_t, 6> SanFlag{};
    int16_t ExHyoko = 0;
    int16_t HyokoL = 0, HyokoH = 0;
    int16_t ExSanmei = 0;
    QString Sanmei;
    ClimbFilter ExTozan = ClimbFilter::All;  // by the climb log

    // The climb log, its file, and why it cannot be saved (empty when it can).
    ClimbLog Climbs;
    QString ClimbLogFile;
    QString ClimbLogBlocked;
    // The folders GPX and the record table were last written to, this run.
    QString LastGpxFolder;
    QString LastCsvFolder;

    // The GPS logs opened, in the order listed.
    std::vector<GpsLog> GpsLogs;

    QString DirSetPath;

    // The mountain list beside the map: shown (kTrue/kFalse), its width in
    // pixels (0: its own default), the sorted column (-1: database order)
    // and the direction (0 up, 1 down).
    int16_t ListShown = kFalse;
    int16_t ListWidth = 0;
    int16_t ListSortColumn = -1;
    int16_t ListSortOrder = 0;

    // Window geometry, twips.
    TwipsGeometry KumoroWindow;  // Window/Kumoro_*
    TwipsGeometry MtDatWindow;   // Window/MtDat_*
    // The main window is maximised over the geometry above.
    bool KumoroMaximised = false;

    QString HelpFile;

    // Each settings key ("Section/Key") with its text when the file was read
    // (the default's for a key it did not hold) or last written by this
    // program. A save leaves the keys whose value is unchanged since to
    // whatever the file holds by then, so that another Kumoro's changes to
    // them survive.
    QHash<QString, QString> StoredSettings;

    // The directory that holds the program's executable, ending with "/".
    // Set by main() (tests set it to a fixture directory); the defaults of
    // MapDir, MtDataFile, TownDataFile and HelpFile are taken from it, or
    // from the installed data directory (core/data_dirs.h).
    QString AppDir;
};

// Step 1 of the main window's load sequence: the layout constants.
void SetLayoutConstants(State& s);

// World bounds, extraction criteria at their start-up values, and the help
// file: the full path of "Kumoro.HLP" (in English "Kumoro_en.HLP" when it
// exists) beside the program or in the installed
// data directory, else the bare name.
void InitDefaults(State& s);
