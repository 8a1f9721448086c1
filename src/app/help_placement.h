#pragma once
// Where the help window shows: wholly on the screen that holds the main
// window, and usable while a modal dialog is open.
class QWidget;

// Shows, raises and activates the help window. The first time, it is
// centred over the main window and kept inside that screen's free area.
// While a modal dialog is open, the help window becomes the dialog's own
// window (a dialog blocks every window but its own), and a top-level
// window again when the dialog is done.
void ShowHelpWindow(QWidget* help, const QWidget* mainWindow);
