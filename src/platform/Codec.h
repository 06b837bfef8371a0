#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of files and data sets written by the earlier Windows version.
namespace cp1252 {
QString decode(QByteArrayView bytes);
// Characters outside the code page become '?'.
QByteArray encode(QStringView text);
}  // namespace cp1252

// True when bytes are well-formed UTF-8.
bool isValidUtf8(QByteArrayView bytes);

// How every stored text is read: UTF-8 when it is valid UTF-8, else Windows-1252, so old files keep
// every character. A leading UTF-8 byte order mark is dropped.
QString decodeStoredText(QByteArrayView bytes);
