#include "datastore/uTranslate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>

#include <cstring>

namespace {

constexpr quint32 kMoMagic = 0x950412de;
constexpr quint32 kMoMagicSwapped = 0xde120495;
constexpr qint64 kMoHeaderSize = 20;

// The catalogue stays mapped and is searched in place; nothing is copied or indexed.
struct Catalogue {
  QFile file;
  const uchar* data = nullptr;
  qint64 size = 0;
  bool bigEndian = false;
  quint32 count = 0;
  quint32 sourceTable = 0;
  quint32 targetTable = 0;
  bool loaded = false;
  QString path;
  QString error;
};

struct TranslateState {
  QString sprache;
  QString code;
  QString programDir;
  QString domain = QStringLiteral("default");
  Catalogue mo;
};

TranslateState& state() {
  static TranslateState s;
  return s;
}

struct Language {
  const char* name;
  const char* code;
};

// Names as lang.ini may hold them; compared exactly.
constexpr Language kLanguages[] = {
    {"deutsch", "de"},  {"englisch", "en"}, {"english", "en"}, {"französisch", "fr"},
    {"francais", "fr"}, {"spanisch", "es"}, {"espanol", "es"}, {"schwedisch", "se"},
    {"svenska", "se"},  {"dänisch", "dk"},  {"dansk", "dk"},   {"italienisch", "it"},
    {"italiano", "it"},
};

quint32 readU32(const Catalogue& c, qint64 offset) {
  const uchar* p = c.data + offset;
  return c.bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
}

// String number `index` (0-based) of a table; false when the entry points outside the file.
bool tableString(const Catalogue& c, quint32 table, quint32 index, const char*& text, quint32& length) {
  const qint64 entry = qint64(table) + qint64(index) * 8;
  length = readU32(c, entry);
  const quint32 offset = readU32(c, entry + 4);
  if (qint64(offset) + qint64(length) > c.size) return false;
  text = reinterpret_cast<const char*>(c.data + offset);
  return true;
}

int compareBytes(const char* a, qsizetype aLen, const char* b, qsizetype bLen) {
  const int r = std::memcmp(a, b, size_t(qMin(aLen, bLen)));
  if (r != 0) return r;
  return aLen < bLen ? -1 : (aLen > bLen ? 1 : 0);
}

bool translating() {
  const QString& code = state().code;
  return !code.isEmpty() && code != QLatin1String("de");
}

// Binary search over the sorted source texts with power-of-two steps.
bool find(const QByteArray& key, const char*& text, quint32& length) {
  // German has no catalogue; the empty key would find the catalogue's header.
  if (!translating() || key.isEmpty()) return false;
  Catalogue& c = state().mo;
  if (!c.loaded) moFileOpen();
  if (!c.loaded || c.count == 0) return false;
  quint32 b = 1;
  while (b <= c.count) b <<= 1;
  quint32 pos = b / 2;  // 1-based
  quint32 step = b / 4;
  for (;;) {
    const char* source = nullptr;
    quint32 sourceLen = 0;
    if (!tableString(c, c.sourceTable, pos - 1, source, sourceLen)) return false;
    const int cmp = compareBytes(key.constData(), key.size(), source, sourceLen);
    if (cmp == 0) {
      // An empty translation would blank the text: treat it as missing, as gettext does.
      return tableString(c, c.targetTable, pos - 1, text, length) && length > 0;
    }
    if (step == 0) return false;
    pos = cmp < 0 ? (pos > step ? pos - step : 1) : qMin(pos + step, c.count);
    step /= 2;
  }
}

bool fail(Catalogue& c, const QString& error) {
  if (error != c.error) qWarning("%s", qPrintable(error));
  c.error = error;
  return false;
}

// A catalogue opened from another folder or for another language is let go.
void closeIfStale() {
  if (state().mo.loaded && state().mo.path != moDateiName()) moFileClose();
}

}  // namespace

void setMoSprache(const QString& name) {
  state().sprache = name;
}

const QString& moSprache() {
  return state().sprache;
}

QString sprachCode(const QString& name) {
  for (const Language& l : kLanguages) {
    if (name == QString::fromUtf8(l.name)) return QString::fromLatin1(l.code);
  }
  return QStringLiteral("de");
}

const QString& moCode() {
  return state().code;
}

bool moCodeSetzen() {
  state().code = sprachCode(state().sprache);
  closeIfStale();
  return state().code != QLatin1String("de");
}

void setMoProgrammOrdner(const QString& dir) {
  state().programDir = dir;
  closeIfStale();
}

QString moProgrammOrdner() {
  if (state().programDir.isEmpty() && QCoreApplication::instance())
    return QCoreApplication::applicationDirPath();
  return state().programDir;
}

QString moDateiName(const QString& code) {
  const QString c = (code.isEmpty() ? state().code : code).left(2);
  return QDir(moProgrammOrdner())
      .filePath(QStringLiteral("locale/%1/LC_MESSAGES/%2.mo").arg(c, state().domain));
}

bool moFileOpen() {
  moFileClose();
  Catalogue& c = state().mo;
  c.path = moDateiName();
  c.file.setFileName(c.path);
  if (!c.file.open(QIODevice::ReadOnly)) return fail(c, QStringLiteral("Cannot open file ") + c.path);
  c.size = c.file.size();
  if (c.size >= kMoHeaderSize) {
    c.data = c.file.map(0, c.size);
    if (!c.data) {
      const QString reason = c.file.errorString();
      c.file.close();
      return fail(c, QStringLiteral("Cannot map file %1 into memory. Reason: %2").arg(c.path, reason));
    }
  }
  // From here on the file counts as loaded: a bad one is not read again and finds nothing.
  c.loaded = true;
  const QString invalid = QStringLiteral("This file is not a valid GNU gettext mo file: ") + c.path;
  if (!c.data) return fail(c, invalid);
  c.bigEndian = false;
  const quint32 magic = readU32(c, 0);
  if (magic == kMoMagicSwapped) {
    c.bigEndian = true;
  } else if (magic != kMoMagic) {
    return fail(c, invalid);
  }
  const quint32 count = readU32(c, 8);
  c.sourceTable = readU32(c, 12);
  c.targetTable = readU32(c, 16);
  const qint64 tableBytes = qint64(count) * 8;
  if (qint64(c.sourceTable) + tableBytes > c.size || qint64(c.targetTable) + tableBytes > c.size) {
    return fail(c, invalid);
  }
  c.count = count;
  c.error.clear();
  return true;
}

void moFileClose() {
  Catalogue& c = state().mo;
  if (c.data) c.file.unmap(const_cast<uchar*>(c.data));
  c.file.close();
  c.data = nullptr;
  c.size = 0;
  c.count = 0;
  c.loaded = false;
}

QString moFehler() {
  return state().mo.error;
}

QByteArray moLookup(const QByteArray& key) {
  const char* text = nullptr;
  quint32 length = 0;
  return find(key, text, length) ? QByteArray(text, length) : key;
}

QString _(const QString& text) {
  if (text.isEmpty() || !translating()) return text;
  const char* found = nullptr;
  quint32 length = 0;
  if (!find(text.toUtf8(), found, length)) return text;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString translated = utf8.decode(QByteArrayView(found, length));
  // A damaged translation must not replace a readable German text.
  return utf8.hasError() ? text : translated;
}

void TranslateStrings(QStringList& list) {
  QStringList copy = list;
  for (QString& line : copy) {
    if (!line.isEmpty()) line = _(line);
  }
  list = copy;
}

bool dirExists(const QString& path) {
  return !path.isEmpty() && QFileInfo(path).isDir();
}
