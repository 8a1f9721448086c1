// The nine map sheets placed in world units, and the names of their files.
#include "view/sheet_table.h"

#include "core/state.h"
#include "core/units.h"

namespace {

// The texts are UTF-16 literals, which InitMapTable hands to QString::fromUtf16 as they stand.
struct SheetEdges {
    const char16_t* west;
    const char16_t* north;
    const char16_t* east;
    const char16_t* south;
};

// The row number is the sheet number, used both as index into MapSheets and in the file name, so
// rows must not be reordered. Row 0 reaches from 146 to 149 degrees east.
constexpr SheetEdges kSheetEdges[9] = {
    {u"146:00:00", u"46:00:00", u"149:00:00", u"43:20:00"}, {u"139:00:00", u"46:00:00", u"146:00:00", u"41:20:00"},
    {u"138:00:00", u"41:20:00", u"143:00:00", u"38:00:00"}, {u"138:00:00", u"38:00:00", u"142:00:00", u"33:20:00"},
    {u"135:00:00", u"38:00:00", u"138:00:00", u"33:20:00"}, {u"132:00:00", u"36:40:00", u"135:00:00", u"32:40:00"},
    {u"128:00:00", u"35:20:00", u"132:00:00", u"30:00:00"}, {u"129:00:00", u"30:00:00", u"131:00:00", u"28:00:00"},
    {u"126:00:00", u"28:00:00", u"130:00:00", u"26:00:00"},
};

}  // namespace

// UnitsPerPixelX must be set beforehand, because PixW divides by it.
Report InitMapTable(State& s)
{
    Report report;
    for (int n = 0; n < 9; ++n) {
        MapSheet& m = s.MapSheets[n];
        m.X0Text = QString::fromUtf16(kSheetEdges[n].west);
        m.Y0Text = QString::fromUtf16(kSheetEdges[n].north);
        m.X1Text = QString::fromUtf16(kSheetEdges[n].east);
        m.Y1Text = QString::fromUtf16(kSheetEdges[n].south);
    }
    for (MapSheet& m : s.MapSheets) {
        m.X0 = do2dot(m.X0Text, report);
        m.Y0 = do2dot(m.Y0Text, report);
        m.X1 = do2dot(m.X1Text, report);
        m.Y1 = do2dot(m.Y1Text, report);
        m.PixW = RoundEven16(double(m.X1 - m.X0) / double(s.UnitsPerPixelX));
    }
    // In LoadMap a slot holding -1 is free. With both counts at zero, its first scan that finds a
    // sheet differs from the previous list and loads.
    s.SlotSheet.fill(-1);
    s.SheetSlot.fill(-1);
    s.PrevSheets.fill(-1);
    s.CurSheets.fill(-1);
    s.PrevSheetCount = 0;
    s.CurSheetCount = 0;
    return report;
}

QString SheetFileName(const State& s, int sheet)
{
    // No separator is added, so MapDir must end in one. Sheet 3 gives "map03.bmp".
    return s.MapDir + QStringLiteral("map") + QStringLiteral("%1").arg(sheet, 2, 10, QLatin1Char('0'))
        + QStringLiteral(".bmp");
}
