#pragma once
// Decoding of the user's data files into text.
#include <QByteArrayView>
#include <QString>

// The text of a data file. A file that starts with the UTF-8 byte-order mark,
// or that is valid UTF-8 holding at least one multi-byte sequence, is read as
// UTF-8; any other file as CP932 (the usual encoding of these files). A byte
// sequence that is not valid in the chosen encoding becomes U+FFFD and the
// rest of the file is still decoded.
QString DecodeDataFile(QByteArrayView bytes);

// CP932 bytes to text; invalid sequences become U+FFFD.
QString DecodeCp932(QByteArrayView bytes);

// True when bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF) and hold at least one multi-byte sequence.
bool IsMultiByteUtf8(QByteArrayView bytes);
