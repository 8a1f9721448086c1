#pragma once
// The two keys every dialog knows, for the windows that are not dialogs:
// F1 asks for the window's help topic, Esc does what its own closing button
// does.
#include <QKeyEvent>

// Runs help or close for an unmodified F1 or Esc; true when the key was one
// of them.
template <typename Help, typename Close>
bool HelpOrCloseKey(const QKeyEvent* event, Help help, Close close)
{
    if (event->modifiers() != Qt::NoModifier)
        return false;
    if (event->key() == Qt::Key_F1) {
        help();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}
