// LoadMap: finds the sheets a view rectangle touches and keeps them in the
// picture slots, reading from disk only the sheets no slot holds.
#include "view/sheets.h"

#include "core/regular_file.h"
#include "core/report.h"
#include "core/state.h"
#include "view/map_canvas.h"
#include "view/sheet_decode.h"
#include "view/sheet_table.h"

#include <QCoreApplication>

namespace {

// The largest sheet the decoder accepts (16 M pixels of 32 bits) with room
// for its headers; a larger file is not read at all.
constexpr qint64 kMaxSheetFileBytes = 80LL * 1024 * 1024;

QString missingSheetMessage(const QString& path)
{
    return QCoreApplication::translate("sheets",
                                       "地図ファイル %1が\r見つかりません\r地図ファイルディレクトリが間違っている\r"
                                       "可能性があります\r設定メニューで正しいディレクトリ名を\r入力してください")
        .arg(path);
}

QString unreadableSheetMessage(const QString& path)
{
    return QCoreApplication::translate(
               "sheets",
               "地図ファイル %1が\r読み込めません\rBMP形式の画像でないか\rファイルが壊れている\r"
               "可能性があります")
        .arg(path);
}

bool touches(const MapSheet& m, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    const bool xTest = (x0 <= m.X0 && m.X0 <= x1) || (x0 <= m.X1 && m.X1 <= x1) || (m.X0 <= x0 && x1 <= m.X1);
    const bool yTest = (y1 <= m.Y0 && m.Y0 <= y0) || (y1 <= m.Y1 && m.Y1 <= y0) || (m.Y0 >= y0 && m.Y1 <= y1);
    return xTest && yTest;
}

int slotHolding(const State& s, int16_t sheet, int capacity = MapCanvas::SlotCount)
{
    for (int slot = 0; slot < capacity; ++slot)
        if (s.SlotSheet[slot] == sheet)
            return slot;
    return -1;
}

// A view of at most 400 x 400 pixels touches at most four sheets, and four
// slots serve it; a larger view may touch every sheet of the table.
int slotsInUse(const State& s)
{
    return s.View.W() <= 400 && s.View.H() <= 400 ? 4 : MapCanvas::SlotCount;
}

bool sameAsPrevious(const State& s)
{
    if (s.CurSheetCount != s.PrevSheetCount)
        return false;
    for (int k = 0; k < s.CurSheetCount; ++k)
        if (s.CurSheets[k] != s.PrevSheets[k])
            return false;
    return true;
}

// Reads one sheet file into an image. Returns a null image, reported when
// asked to, when the file cannot be opened or is not a complete BMP image.
QImage readSheet(Report* report, const QString& path)
{
    QByteArray bytes;
    const RegularFileStatus status = ReadRegularFile(path, kMaxSheetFileBytes, bytes);
    if (status == RegularFileStatus::Missing || status == RegularFileStatus::NotRegular) {
        if (report)
            report->add(missingSheetMessage(path), MsgIcon::Exclamation);
        return {};
    }
    const QImage image = status == RegularFileStatus::Read ? DecodeSheetImage(bytes) : QImage();
    if (image.isNull() && report)
        report->add(unreadableSheetMessage(path), MsgIcon::Exclamation);
    return image;
}

}  // namespace

Report LoadMap(State& s, MapCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    Report report;
    // Scan.
    const int capacity = slotsInUse(s);
    int n = 0;
    s.CurSheetCount = 0;
    for (int16_t j = 0; j < 9; ++j) {
        if (!touches(s.MapSheets[j], x0, y0, x1, y1))
            continue;
        if (n >= capacity)
            report.add(QCoreApplication::translate("sheets", "含まれる地図の数が多すぎます！"), MsgIcon::None);
        if (n < int(s.CurSheets.size()))
            s.CurSheets[n++] = j;
    }
    s.CurSheetCount = int16_t(n);

    // Unchanged list.
    if (sameAsPrevious(s))
        return report;

    // Fewer sheets, all held: only the lists change.
    if (s.CurSheetCount < s.PrevSheetCount) {
        bool allHeld = true;
        for (int k = 0; k < s.CurSheetCount; ++k)
            allHeld = allHeld && slotHolding(s, s.CurSheets[k]) >= 0;
        if (allHeld) {
            s.PrevSheetCount = s.CurSheetCount;
            for (int k = 0; k < s.CurSheetCount; ++k) {
                s.PrevSheets[k] = s.CurSheets[k];
                s.SheetSlot[k] = int16_t(slotHolding(s, s.CurSheets[k]));
            }
            return report;
        }
    }

    // Free the slots that hold no current sheet; their images stay.
    for (int slot = 0; slot < MapCanvas::SlotCount; ++slot) {
        bool needed = false;
        for (int k = 0; k < s.CurSheetCount; ++k)
            needed = needed || s.SlotSheet[slot] == s.CurSheets[k];
        if (!needed)
            s.SlotSheet[slot] = -1;
    }

    // Assign and load.
    for (int k = 0; k < s.CurSheetCount; ++k) {
        const int held = slotHolding(s, s.CurSheets[k]);
        if (held >= 0) {
            s.SheetSlot[k] = int16_t(held);
            continue;
        }
        const int slot = slotHolding(s, -1, capacity);
        if (slot < 0) {
            report.end(QCoreApplication::translate("sheets", "地図を読み込めません! in LoadMap"), MsgIcon::None);
            return report;
        }
        const int16_t sheet = s.CurSheets[k];
        const QImage image = readSheet(s.ReportedSheet != sheet ? &report : nullptr, SheetFileName(s, sheet));
        if (image.isNull()) {
            s.ReportedSheet = sheet;
            return report;
        }
        canvas.picM()[slot] = image;
        s.SheetSlot[k] = int16_t(slot);
        s.SlotSheet[slot] = s.CurSheets[k];
    }

    // Remember the list.
    for (int k = 0; k < s.CurSheetCount; ++k)
        s.PrevSheets[k] = s.CurSheets[k];
    s.PrevSheetCount = s.CurSheetCount;
    return report;
}
