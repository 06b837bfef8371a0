#include "datastore/uStr.h"

#include <climits>
#include <cmath>

#include "platform/Errors.h"
#include "platform/FormatSettings.h"

namespace {

bool isDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}
bool isLetter(QChar c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

QString asciiUpper(const QString& s) {
  QString out = s;
  for (QChar& c : out) {
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  }
  return out;
}

template <typename Keep>
QString keepOnly(const QString& s, Keep keep) {
  QString out;
  out.reserve(s.size());
  for (QChar c : s) {
    if (keep(c)) out += c;
  }
  return out;
}

// Splits at sep, a quoted field running to its closing quote when quotedFields is set.
QStringList splitFields(QChar sep, QString s, bool quotedFields) {
  QStringList fields;
  for (qsizetype at = s.indexOf(sep); at >= 0; at = s.indexOf(sep)) {
    const qsizetype open = quotedFields ? s.indexOf(u'"') : -1;
    if (open < 0 || open > at) {
      fields << s.left(at);
      s.remove(0, at + 1);
      continue;
    }
    const qsizetype close = s.indexOf(u'"', open + 1);
    if (close < 0) break;  // never closed: the rest is the last field
    fields << u'"' + s.mid(open + 1, close - open - 1) + u'"';
    const qsizetype next = s.indexOf(sep, close + 1);
    // A quoted field at the end of the text is the last field, not one before an empty last field.
    if (next < 0) return fields;
    s.remove(0, next + 1);
  }
  fields << s;
  return fields;
}

int storeFields(const QStringList& fields, QStringList& arr, int maxIndex, const char* assertion) {
  if (fields.size() > maxIndex + 1) throw EAssertionFailed(QString::fromUtf8(assertion));
  if (arr.size() < maxIndex + 1) arr.resize(maxIndex + 1);
  for (int i = 0; i <= maxIndex; ++i) arr[i] = i < fields.size() ? fields[i] : QString();
  return static_cast<int>(fields.size());
}

}  // namespace

QString replaceAll(const QString& s, const QString& find, const QString& repl) {
  return replaceAllEx(s, find, repl, true);
}

QString replaceAllEx(const QString& s, const QString& find, const QString& repl, bool caseSensitive) {
  if (find.isEmpty()) return s;
  if (caseSensitive) return QString(s).replace(find, repl);
  const QString upper = asciiUpper(s);
  const QString upperFind = asciiUpper(find);
  QString out;
  qsizetype from = 0;
  for (qsizetype at = upper.indexOf(upperFind); at >= 0; at = upper.indexOf(upperFind, from)) {
    out += QStringView(s).mid(from, at - from);
    out += repl;
    from = at + find.size();
  }
  out += QStringView(s).mid(from);
  return out;
}

QString stripQuotes(const QString& s) {
  if (!s.startsWith(u'"')) return s;
  QString out = s.mid(1);
  if (out.indexOf(u'"') == out.size() - 1) out.chop(1);
  return out;
}

QString onlyDigits(const QString& s) {
  return keepOnly(s, isDigit);
}

QString onlyLetters(const QString& s) {
  return keepOnly(s, isLetter);
}

QString removeChar(const QString& s, QChar c) {
  return keepOnly(s, [c](QChar x) { return x != c; });
}

QString shiftAlnum(const QString& s, int n) {
  static const QString alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-");
  const int size = static_cast<int>(alphabet.size());
  const int shift = ((n % size) + size) % size;
  QString out = asciiUpper(s);
  for (QChar& c : out) {
    const qsizetype i = alphabet.indexOf(c);
    if (i >= 0) c = alphabet[(i + shift) % size];
  }
  return out;
}

void csv_to_sArr(const QString& s, QStringList& arr, int maxIndex) {
  storeFields(splitFields(u';', s, false), arr, maxIndex,
              "csv_to_sArr(): Werte-array überschreitet Array-Größe.");
}

int csv_to_sArrC(QChar sep, const QString& s, QStringList& arr, int maxIndex) {
  return storeFields(splitFields(sep, s, false), arr, maxIndex,
                     "csv_to_sArrC(): Werte-array überschreitet Array-Größe.");
}

int csv_to_sArrC_ANFZ(QChar sep, const QString& s, QStringList& arr, int maxIndex) {
  return storeFields(splitFields(sep, s, true), arr, maxIndex,
                     "csv_to_sArrC_ANFZ(): Werte-array überschreitet Array-Größe.");
}

QString getToken(const QString& s, const QString& sep, int n) {
  if (n < 1) return {};
  if (sep.isEmpty()) return n == 1 ? s.trimmed() : QString();
  qsizetype from = 0;
  for (int i = 1; i < n; ++i) {
    const qsizetype at = s.indexOf(sep, from);
    if (at < 0) return {};
    from = at + sep.size();
  }
  const qsizetype end = s.indexOf(sep, from);
  return QStringView(s).mid(from, end < 0 ? -1 : end - from).trimmed().toString();
}

QString getTokenDef(const QString& s, const QString& sep, int n, const QString& fallback) {
  const QString token = getToken(s, sep, n);
  return token.isEmpty() ? fallback.trimmed() : token;
}

int getTokenInt(const QString& s, const QString& sep, int n, int fallback) {
  const QString token = getToken(s, sep, n);
  if (token.isEmpty()) return fallback;
  bool ok = false;
  const int value = token.toInt(&ok, 10);
  if (!ok) throw EConvertError(QStringLiteral("'%1' ist keine gültige ganze Zahl.").arg(token));
  return value;
}

QString removeBlanks(const QString& s) {
  return removeChar(s, u' ');
}

QString formatBLZ(const QString& s) {
  // Characters past the eighth stay with the last group rather than being lost.
  const QString code = removeBlanks(s);
  return (code.left(3) + u' ' + code.mid(3, 3) + u' ' + code.mid(6)).trimmed();
}

double strToBetrag(const QString& s) {
  const QChar sep = formatSettings().decimalSeparator;
  QString text = keepOnly(s, [sep](QChar c) {
    return isDigit(c) || c == u',' || c == u'-' || c == u'.' || c == u'/' || c == sep;
  });
  const auto fail = [&s]() { return EConvertError(QStringLiteral("'%1' ist kein gültiger Betrag.").arg(s)); };
  // Only the decimal separator of the settings separates the decimals; any other mark is an error.
  qsizetype digits = 0;
  qsizetype separators = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (isDigit(c)) {
      ++digits;
    } else if (c == sep) {
      ++separators;
      text[i] = u'.';
    } else if (!(c == u'-' && i == 0)) {
      throw fail();
    }
  }
  if (digits == 0 || separators > 1) throw fail();
  const double value = std::round(text.toDouble() * 10000.0) / 10000.0;
  // The range of a four-decimal amount held in 64 bits.
  if (!std::isfinite(value) || std::fabs(value) > 922337203685477.0) throw fail();
  return value;
}

QString stripHTMLTags(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == u'<') {
      const qsizetype close = s.indexOf(u'>', i + 1);
      if (close >= 0) {
        i = close;
        continue;
      }
    }
    if (s[i] != u'>') out += s[i];
  }
  return out;
}

QString extractHTMLColor(const QString& s) {
  static const QString opening = QStringLiteral("color=\"#");
  const qsizetype at = s.indexOf(opening);
  if (at < 0) return {};
  const qsizetype from = at + opening.size();
  const qsizetype end = s.indexOf(QLatin1String("\">"), from);
  if (end < 0) return {};
  return s.mid(from, end - from + 1);
}

int intPower(int base, int exp) {
  const double value = std::nearbyint(std::pow(static_cast<double>(base), static_cast<double>(exp)));
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}
