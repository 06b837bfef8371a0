#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <optional>

#include "platform/Codec.h"
#include "platform/FormatSettings.h"

namespace {

// The file as lines (without line ends). `readable` is false when the file exists but cannot be
// read: reading then gives defaults, and writing must not replace a file it never saw.
struct Lines {
  QStringList lines;
  bool readable = true;
};

Lines load(const QString& fileName) {
  Lines doc;
  QFile f(fileName);
  if (!f.exists()) return doc;
  if (!f.open(QIODevice::ReadOnly)) {
    doc.readable = false;
    return doc;
  }
  QString text = decodeStoredText(f.readAll());
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  if (text.endsWith(u'\n')) text.chop(1);
  if (!text.isEmpty()) doc.lines = text.split(u'\n');
  return doc;
}

bool save(const QString& fileName, const QStringList& lines) {
  const QFileInfo info(fileName);
  if (!QDir().mkpath(info.absolutePath())) return false;
  QSaveFile f(fileName);
  if (!f.open(QIODevice::WriteOnly)) return false;
  QByteArray bytes;
  for (const QString& line : lines) {
    bytes += line.toUtf8();
    bytes += "\r\n";
  }
  if (f.write(bytes) != bytes.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

bool sameName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "[name]" (blanks around and text after the bracket ignored).
bool parseSection(const QString& line, QString& name) {
  const QString t = line.trimmed();
  if (!t.startsWith(u'[')) return false;
  qsizetype close = t.indexOf(u']');
  if (close < 0) close = t.size();
  name = t.mid(1, close - 1).trimmed();
  return true;
}

// A value enclosed in a pair of matching quotes loses them, as the profile functions do.
QString unquote(const QString& value) {
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
    return value.mid(1, value.size() - 2);
  return value;
}

// "key=value"; comments (';'), section headers and lines without '=' carry no key.
bool parseKey(const QString& line, QString& key, QString* value = nullptr) {
  const QString t = line.trimmed();
  if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'[')) return false;
  const qsizetype eq = t.indexOf(u'=');
  if (eq <= 0) return false;
  key = t.left(eq).trimmed();
  if (key.isEmpty()) return false;
  if (value) *value = unquote(t.mid(eq + 1).trimmed());
  return true;
}

// Lines of the first section of that name: [header, end). header is -1 when there is none.
struct Range {
  qsizetype header = -1;
  qsizetype end = -1;
};

Range findSection(const QStringList& lines, const QString& section, qsizetype from = 0) {
  Range r;
  QString name;
  for (qsizetype i = from; i < lines.size(); ++i) {
    if (!parseSection(lines[i], name)) continue;
    if (r.header >= 0) {
      r.end = i;
      return r;
    }
    if (sameName(name, section)) r.header = i;
  }
  if (r.header >= 0) r.end = lines.size();
  return r;
}

qsizetype findKey(const QStringList& lines, const Range& r, const QString& key, QString* value = nullptr) {
  QString k;
  for (qsizetype i = r.header + 1; r.header >= 0 && i < r.end; ++i) {
    if (parseKey(lines[i], k, value) && sameName(k, key)) return i;
  }
  return -1;
}

// A value that would not read back as written (blanks around it, or enclosed in quotes) is written
// in quotes. A line break would split the entry, so it becomes a blank.
QString encodeValue(QString value) {
  value.replace(QLatin1String("\r\n"), QLatin1String(" "));
  value.replace(u'\r', u' ');
  value.replace(u'\n', u' ');
  if (value != value.trimmed() || unquote(value) != value) return u'"' + value + u'"';
  return value;
}

bool validName(const QString& name) {
  return !name.trimmed().isEmpty() && !name.contains(u'\n') && !name.contains(u'\r');
}

std::optional<double> parseFloat(QString text) {
  text = text.trimmed();
  if (text.contains(u',') && text.contains(u'.')) return std::nullopt;
  text.replace(u',', u'.');
  bool ok = false;
  const double v = text.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)) {}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const {
  const QStringList lines = load(fileName_).lines;
  QString value;
  return findKey(lines, findSection(lines, section), key, &value) >= 0 ? value : fallback;
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
  return strToIntDef(readString(section, key), fallback);
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
  return readInteger(section, key, fallback ? 1 : 0) != 0;
}

double IniFile::readFloat(const QString& section, const QString& key, double fallback) const {
  return parseFloat(readString(section, key)).value_or(fallback);
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
  if (!validName(section) || section.contains(u']') || !validName(key) || key.contains(u'=') ||
      key.trimmed().startsWith(u';') || key.trimmed().startsWith(u'['))
    return false;
  Lines doc = load(fileName_);
  if (!doc.readable) return false;
  QStringList& lines = doc.lines;
  const Range r = findSection(lines, section);
  if (r.header < 0) {
    if (!lines.isEmpty() && !lines.back().trimmed().isEmpty()) lines << QString();
    lines << u'[' + section.trimmed() + u']' << key.trimmed() + u'=' + encodeValue(value);
    return save(fileName_, lines);
  }
  QString k;
  const qsizetype at = findKey(lines, r, key);
  if (at >= 0) {
    parseKey(lines[at], k);  // keeps the case the key was written with
    const QString line = k + u'=' + encodeValue(value);
    if (lines[at] == line) return true;
    lines[at] = line;
    return save(fileName_, lines);
  }
  qsizetype insertAt = r.header + 1;
  for (qsizetype i = r.header + 1; i < r.end; ++i) {
    if (parseKey(lines[i], k)) insertAt = i + 1;
  }
  lines.insert(insertAt, key.trimmed() + u'=' + encodeValue(value));
  return save(fileName_, lines);
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
  return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
  return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::writeFloat(const QString& section, const QString& key, double value) {
  return writeString(section, key, floatToStr(value));
}

bool IniFile::sectionExists(const QString& section) const {
  return findSection(load(fileName_).lines, section).header >= 0;
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
  const QStringList lines = load(fileName_).lines;
  return findKey(lines, findSection(lines, section), key) >= 0;
}

QStringList IniFile::readSection(const QString& section) const {
  QStringList keys;
  const QStringList lines = load(fileName_).lines;
  const Range r = findSection(lines, section);
  QString k;
  for (qsizetype i = r.header + 1; r.header >= 0 && i < r.end; ++i) {
    if (parseKey(lines[i], k) && !keys.contains(k, Qt::CaseInsensitive)) keys << k;
  }
  return keys;
}

QStringList IniFile::readSections() const {
  QStringList names;
  QString name;
  for (const QString& line : load(fileName_).lines) {
    if (parseSection(line, name) && !names.contains(name, Qt::CaseInsensitive)) names << name;
  }
  return names;
}

QStringList IniFile::readSectionValues(const QString& section) const {
  QStringList out;
  const QStringList lines = load(fileName_).lines;
  const Range r = findSection(lines, section);
  QStringList seen;
  QString k, v;
  for (qsizetype i = r.header + 1; r.header >= 0 && i < r.end; ++i) {
    if (!parseKey(lines[i], k, &v) || seen.contains(k, Qt::CaseInsensitive)) continue;
    seen << k;
    out << k + u'=' + v;
  }
  return out;
}

bool IniFile::eraseSection(const QString& section) {
  Lines doc = load(fileName_);
  if (!doc.readable) return false;
  // Every section of that name goes, so no later duplicate comes to light.
  bool changed = false;
  for (Range r = findSection(doc.lines, section); r.header >= 0;
       r = findSection(doc.lines, section, r.header)) {
    doc.lines.remove(r.header, r.end - r.header);
    changed = true;
  }
  return !changed || save(fileName_, doc.lines);
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
  Lines doc = load(fileName_);
  if (!doc.readable) return false;
  Range r = findSection(doc.lines, section);
  bool changed = false;
  for (qsizetype at = findKey(doc.lines, r, key); at >= 0; at = findKey(doc.lines, r, key)) {
    doc.lines.removeAt(at);
    --r.end;
    changed = true;
  }
  return !changed || save(fileName_, doc.lines);
}
