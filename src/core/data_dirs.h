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
