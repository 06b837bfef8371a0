#pragma once

#include <QString>
#include <QStringList>

// The size in bytes of the first file (by name) that matches path, which may hold the wildcards
// * and ? in its last part; -1 when none matches.
qint64 getFileSize(const QString& path);

// Appends every complete line of the file to list: each line that ends with a line feed, without
// it (a carriage return before it stays). A last line without line feed is left out, so a file that
// is still being written yields only what is whole. Texts are read as UTF-8, or as Windows-1252 when
// a line is not valid UTF-8. False when the file does not exist or cannot be read.
bool readTextLines(const QString& file, QStringList& list);
