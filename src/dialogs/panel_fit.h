#pragma once
// Widths of text panels that must show their whole text: at least the
// laid-out width, as wide as the text needs in the panel's font while the
// window leaves room, and elided with the whole text as tooltip beyond it.
#include <initializer_list>

class QString;
class TextPanel;

// Pixels the text needs in the panel: its advance, the bevel and a margin.
int PanelTextWidth(const TextPanel* panel, const QString& text);

// Gives every panel of the group one width: the largest of minimumWidth and
// the widths their texts need, but no further right than the parent's edge
// (never below minimumWidth). A panel whose text is still too wide gets it
// as tooltip; the others none.
void FitPanels(std::initializer_list<TextPanel*> group, int minimumWidth);
