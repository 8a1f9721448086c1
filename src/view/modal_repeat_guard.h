#pragma once
// A scroll bar's arrows and page areas repeat from a timer while the mouse
// button is held. If the change handling opens a message box or any modal
// dialog, the button is released inside that box, so the scroll bar never
// hears of it, while its timer goes on firing in the box's event loop: each
// tick changes the value again and runs the handling again (and opens the
// next box inside this one). The guard stops the repeating at the first tick
// that comes while a modal window other than the scroll bar's own is open,
// and releases the pressed arrow as the user did.
class QAbstractSlider;

void HoldRepeatWhileModal(QAbstractSlider* slider);
