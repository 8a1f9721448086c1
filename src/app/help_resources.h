#pragma once
// What the help window may read besides the help file: pictures and style
// sheets the file names relative to its own directory, and nothing else. A
// help file is a document from wherever the program was installed; it must
// not make the window read other local files (file:// addresses, absolute
// paths, "..", links out of the directory) or fetch from the network.
#include <QString>

class QUrl;

// The file a reference from the help file may load, or an empty text when
// the reference is refused: it must be a relative path without scheme, host,
// query or fragment, not start with "/" or "~", hold no "." or ".." step
// and no backslash. Decides on the text alone.
QString HelpResourcePath(const QString& helpDirectory, const QUrl& reference);

// The same decision followed by the file system's: the file must be a
// regular file whose real location (links followed) lies inside the help
// file's real directory. Returns its bytes, or an empty array.
QByteArray ReadHelpResource(const QString& helpDirectory, const QUrl& reference);

// Whether a link clicked in the help window leads out to the network (and
// may be offered to the desktop's browser).
bool IsRemoteHelpLink(const QUrl& link);

// Where the help file must lie: an absolute path. A bare name would be
// looked up in whatever the current directory happens to be.
bool IsAcceptableHelpFilePath(const QString& helpFile);
