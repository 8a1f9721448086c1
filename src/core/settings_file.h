#pragma once
// The settings file on disk, where QSettings alone gives the wrong answer:
// texts in the encoding of Japanese Windows, whether a save reached the
// file, and the leftovers of a save that was interrupted.
#include <QByteArray>
#include <QString>
#include <sys/types.h>

// The text stored for section/key, read from the file's bytes, when those
// bytes are not valid UTF-8 (QSettings turns them into U+FFFD): they are read
// as CP932, as the data files are. Surrounding double quotes are dropped;
// a backslash is an ordinary character (it is also the second byte of many
// CP932 characters). False when the file holds no such key or its bytes are
// valid UTF-8.
bool StoredCp932Text(const QByteArray& file, const QString& section, const QString& key, QString& text);

// What identifies one version of the settings file.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const QString& path);

// Whether a save reached the file. QSettings reports a file it could not
// parse when it was read (a format error) and keeps that status, so that a
// later failure to write cannot be told from it: then the save counts as
// written when the file was replaced.
enum class StoreStatus { NoError, AccessError, FormatError };
bool SaveReachedFile(StoreStatus status, const FileStamp& before, const FileStamp& after);

// Removes the temporary files a save left behind when the program was ended
// between writing and renaming: regular files of this user named like the
// settings file plus "." and six letters, written after the settings file
// (a copy the user keeps is older) and not changed for a few seconds (the
// save of another running instance is left alone).
void RemoveInterruptedSaves(const QString& settingsPath);
