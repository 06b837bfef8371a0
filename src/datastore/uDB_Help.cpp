#include "datastore/uDB_Help.h"

#include <QDate>
#include <QObject>
#include <QRegularExpression>
#include <QVariant>

#include <cmath>

#include "datastore/uDatum.h"
#include "datastore/uStr.h"
#include "platform/FormatSettings.h"

namespace {

QString propertyText(const QObject* o, const char* name) {
  return o ? o->property(name).toString() : QString();
}

int propertyInt(const QObject* o, const char* name, int fallback) {
  if (!o) return fallback;
  bool ok = false;
  const int v = o->property(name).toInt(&ok);
  return ok ? v : fallback;
}
}  // namespace

QString replaceStr(const QString& s, const QString& find, const QString& repl) {
  return replaceAll(s, find, repl);
}

QString floatToSQL(double x) {
  ScopedDecimalSeparator dot;
  return floatToStr(x);
}

QString timeToSQL(double x) {
  return floatToSQL(x);
}

QString floatToSQLDot(double x) {
  return floatToSQL(x);
}

QString dateToSQL(int year, int month, int day) {
  if (!QDate::isValid(year, month, day))
    throw EConvertError(
        QStringLiteral("Invalid argument to date encode: %1-%2-%3").arg(year).arg(month).arg(day));
  return floatToSQL(encodeDate(year, month, day));
}

namespace {
// A date typed in the short date format, as a day number; anything else raises.
double dateFromText(const QString& text) {
  TDateTime days = 0;
  if (!tryStrToDate(text, days)) throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
  return days;
}
}  // namespace

QString strToSQLFloat(const QString& s) {
  const QString t = s.trimmed();
  if (t.isEmpty() || t == QLatin1String("0")) return QStringLiteral("null");
  return floatToSQL(dateFromText(t));
}

QString strToSQLFloat0(const QString& s) {
  if (s.isEmpty()) return QStringLiteral("0.0");
  double v = 0;
  if (!tryStrToFloat(s, v))
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
  return floatToSQLDot(v);
}

QString strOrNull(const QString& s) {
  return s.isEmpty() ? QStringLiteral("null") : s;
}

QString strDotOrNull(const QString& s) {
  if (s.isEmpty()) return QStringLiteral("null");
  QString out = s;
  return out.replace(u',', u'.');
}

QString editFloatOrNull(const QObject* edit) {
  const QString t = propertyText(edit, "text").trimmed();
  if (t.isEmpty()) return QStringLiteral("null");
  return floatToSQL(dateFromText(t));
}

QString editFloatOrZero(const QObject* edit) {
  const QString t = propertyText(edit, "text");
  if (t.trimmed().isEmpty()) return QStringLiteral("0.0");
  return strToSQLFloat0(t);
}

int comboObjectID(const QObject* combo) {
  if (propertyInt(combo, "currentIndex", -1) < 0) return 0;
  bool ok = false;
  const int id = combo->property("currentData").toInt(&ok);
  return ok && id > 0 ? id : 0;
}

int comboIndex(const QObject* combo) {
  return qMax(0, propertyInt(combo, "currentIndex", -1));
}

QString comboTextSQL(const QObject* combo) {
  if (propertyInt(combo, "currentIndex", -1) < 0) return QStringLiteral("''");
  return sqlLiteral(propertyText(combo, "currentText"));
}

QString sqlQuote(const QString& s) {
  QString out = s;
  return out.replace(u'\'', QLatin1String("''"));
}

QString sqlLiteral(const QString& s) {
  return u'\'' + sqlQuote(s) + u'\'';
}

QString likeLiteral(const QString& text, bool leadingWildcard, bool trailingWildcard) {
  QString pattern;
  pattern.reserve(text.size() + 4);
  if (leadingWildcard) pattern += u'%';
  for (QChar c : text) {
    if (c == u'%' || c == u'_' || c == u'\\') pattern += u'\\';
    pattern += c;
  }
  if (trailingWildcard) pattern += u'%';
  return sqlLiteral(pattern) + QLatin1String(" ESCAPE '\\'");
}

QString maskQuotes(const QString& s) {
  QString out = s;
  return out.replace(u'\'', kQuoteMarker);
}

QString unmaskQuotesSQL(const QString& s) {
  QString out = s;
  return out.replace(kQuoteMarker, QLatin1String("''"));
}

QString unmaskQuotes(const QString& s) {
  QString out = s;
  return out.replace(kQuoteMarker, u'\'');
}

QString umlautsToAscii(const QString& s) {
  QString out = s;
  out.replace(u'ß', QLatin1String("ss"));
  out.replace(u'ü', QLatin1String("ue"));
  out.replace(u'ä', QLatin1String("ae"));
  out.replace(u'ö', QLatin1String("oe"));
  return out;
}

namespace {
bool isQuote(QChar c) {
  return c == u'\'' || c == u'"';
}

// Length of the quoted literal at the front of args, up to and including its closing quote; a
// doubled quote inside belongs to the literal. The whole text when the literal is not closed.
qsizetype quotedLength(const QString& args) {
  const QChar q = args.front();
  qsizetype i = 1;
  for (;;) {
    const qsizetype j = args.indexOf(q, i);
    if (j < 0) return args.size();
    if (j + 1 < args.size() && args.at(j + 1) == q) {
      i = j + 2;
      continue;
    }
    return j + 1;
  }
}
}  // namespace

QString formatSQL(const QString& tmpl, const QString& args) {
  QString out = tmpl;
  QString rest = args;
  qsizetype p = out.indexOf(QLatin1String("%s"));
  while (p >= 0 && (rest.indexOf(u' ') >= 0 || !rest.trimmed().isEmpty())) {
    out.remove(p, 2);
    QString word;
    const bool quoted =
        !rest.isEmpty() && isQuote(rest.front()) && !(rest.size() > 1 && rest.at(1) == rest.front());
    if (quoted) {
      // The literal and the one character after it (the comma of the value list).
      const qsizetype n = qMin(rest.size(), quotedLength(rest) + 1);
      word = rest.left(n);
      rest = rest.mid(n).trimmed();
    } else {
      qsizetype b = rest.indexOf(u' ');
      if (b < 0) b = rest.size();
      word = rest.left(b);
      rest = rest.mid(b + 1);
    }
    out.insert(p, word);
    p = out.indexOf(QLatin1String("%s"), p + word.size());
  }
  return unmaskQuotesSQL(out);
}

QString sqlMonth(const QString& expr) {
  return QStringLiteral("strftime('%m',") + expr + "+2415018.5)";
}

QString sqlYear(const QString& expr) {
  return QStringLiteral("strftime('%Y',") + expr + "+2415018.5)";
}
