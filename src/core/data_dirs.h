#pragma once
// Where the program finds the files it ships with (the sample database, town
// file and map sheets, and the help file): first in its own directory, as a
// build tree or an unpacked copy lays them out, then in the installed data
// directory share/kumoro/, found relative to the executable so that any
// installation prefix works.
#include <QString>
#include <QStringList>

// The directories to look in, in order, each ending with "/": the program
// directory, then the installed data directory.
QStringList ProgramDataDirectories(const QString& appDir);

// The directory the defaults of the database, the town file and the map
// directory point into: the first of ProgramDataDirectories that holds sample
// data, else the program directory.
QString SampleDataDirectory(const QString& appDir);

// The full path of the first file called `name` in ProgramDataDirectories,
// or an empty text when none holds it.
QString FindProgramFile(const QString& appDir, const QString& name);

// Whether the program runs installed: its sample data found in the installed
// data directory, not in its own directory.
bool RunsInstalled(const QString& appDir);

// The folder a file dialog starts in. Run from its own directory, the
// program starts where it always has (`usual`); installed, it never starts
// in the installation's folders (the program's bin, its share/kumoro), but
// in `lastUsed` (the folder of that kind of file the user chose before) when
// that exists outside them, else in the home folder. With no usual folder
// (the files written by the climb log), last used or home either way.
QString FileDialogFolder(const QString& appDir, const QString& usual, const QString& lastUsed);
