#include "dialogs/panel_fit.h"

#include "dialogs/engraved.h"

#include <algorithm>

namespace {

constexpr int kTextMargin = 4;  // each side, inside the one-pixel bevel

}  // namespace

int PanelTextWidth(const TextPanel* panel, const QString& text)
{
    return panel->fontMetrics().horizontalAdvance(text) + 2 * (1 + kTextMargin);
}

void FitPanels(std::initializer_list<TextPanel*> group, int minimumWidth)
{
    int width = minimumWidth;
    int room = -1;
    for (const TextPanel* panel : group) {
        width = std::max(width, PanelTextWidth(panel, panel->text()));
        if (const QWidget* parent = panel->parentWidget()) {
            const int r = parent->width() - panel->x();
            room = room < 0 ? r : std::min(room, r);
        }
    }
    if (room >= 0)
        width = std::max(minimumWidth, std::min(width, room));
    for (TextPanel* panel : group) {
        panel->resize(width, panel->height());
        const bool cut = PanelTextWidth(panel, panel->text()) > width;
        panel->setToolTip(cut ? panel->text() : QString());
    }
}
