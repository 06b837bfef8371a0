#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A Windows-style ini file with the semantics of the private-profile functions: sections and keys
// match without regard to case and keep the case they were first written with; a number key that
// holds no number reads as the default. Each call reads the file afresh and each write rewrites it
// at once (through a temporary file renamed over the old one), keeping the other lines and
// comments. Files are written in UTF-8 with CR LF; files that are not valid UTF-8 read as
// Windows-1252.
class IniFile {
 public:
  explicit IniFile(QString fileName);

  const QString& fileName() const { return fileName_; }

  QString readString(const QString& section, const QString& key, const QString& fallback = {}) const;
  // Decimal, or hexadecimal with "0x"; anything else gives the fallback.
  int readInteger(const QString& section, const QString& key, int fallback) const;
  // 0 is false, any other number true; no number gives the fallback.
  bool readBool(const QString& section, const QString& key, bool fallback) const;
  // Accepts '.' or ',' as decimal separator.
  double readFloat(const QString& section, const QString& key, double fallback) const;

  // Writers return false (and leave the old file whole) when the file cannot be written.
  bool writeString(const QString& section, const QString& key, const QString& value);
  bool writeInteger(const QString& section, const QString& key, int value);
  bool writeBool(const QString& section, const QString& key, bool value);  // "1" / "0"
  bool writeFloat(const QString& section, const QString& key, double value);

  bool sectionExists(const QString& section) const;
  bool valueExists(const QString& section, const QString& key) const;
  QStringList readSection(const QString& section) const;        // keys of a section
  QStringList readSections() const;                              // section names
  QStringList readSectionValues(const QString& section) const;   // "key=value" lines
  bool eraseSection(const QString& section);
  bool deleteKey(const QString& section, const QString& key);

 private:
  QString fileName_;
};
