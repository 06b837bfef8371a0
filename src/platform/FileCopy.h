#pragma once

#include <QString>

// Copies a file through a temporary name next to the target and renames it into place, replacing
// an existing target only when the copy is whole. The copy is writable by the user even when the
// source is write-protected. False (target unchanged, nothing left behind) on any failure.
bool copyFileReplacing(const QString& from, const QString& to);
