#include "datastore/uDB_Help.h"

#include <QDate>
#include <QObject>
#include <QRegularExpression>
#include <QVariant>

#include <cmath>

#include "datastore/uStr.h"
#include "platform/FormatSettings.h"

namespace {
const QDate kDayZero(1899, 12, 30);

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
  return floatToSQL(dbdate::fromDate(year, month, day));
}

QString strToSQLFloat(const QString& s) {
  const QString t = s.trimmed();
  if (t.isEmpty() || t == QLatin1String("0")) return QStringLiteral("null");
  return floatToSQL(dbdate::fromShortDate(t));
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
  return floatToSQL(dbdate::fromShortDate(t));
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

namespace dbdate {

double fromDate(int year, int month, int day) {
  const QDate d(year, month, day);
  if (!d.isValid())
    throw EConvertError(
        QStringLiteral("Invalid argument to date encode: %1-%2-%3").arg(year).arg(month).arg(day));
  return static_cast<double>(kDayZero.daysTo(d));
}

double fromShortDate(const QString& s) {
  const QString fmt = formatSettings().shortDateFormat;
  // Order of day, month and year in the format.
  QList<QChar> order;
  for (QChar c : fmt) {
    const QChar l = c.toLower();
    if ((l == u'd' || l == u'm' || l == u'y') && !order.contains(l)) order.append(l);
  }
  const QStringList parts =
      s.trimmed().split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts);
  const auto fail = [&s]() { return EConvertError(QStringLiteral("'%1' is not a valid date").arg(s)); };
  bool shape = order.size() == 3 && (parts.size() == 3 || parts.size() == 2);
  // Only digits and separators: letters or a time part make it no date.
  for (QChar c : s.trimmed())
    if (!c.isDigit() && c != formatSettings().dateSeparator && c != u'.' && c != u'/' && c != u'-')
      shape = false;
  if (!shape) throw fail();
  if (parts.size() == 2) order.removeAll(u'y');
  int day = 0, month = 0, year = QDate::currentDate().year();
  bool twoDigitYear = false;
  for (int i = 0; i < parts.size(); ++i) {
    const int v = parts[i].toInt();
    if (order[i] == u'd') day = v;
    if (order[i] == u'm') month = v;
    if (order[i] == u'y') {
      year = v;
      twoDigitYear = parts[i].size() <= 2;
    }
  }
  if (twoDigitYear) {
    const int now = QDate::currentDate().year();
    year += now / 100 * 100;
    if (year > now + 50) year -= 100;
    if (year <= now - 50) year += 100;
  }
  const QDate d(year, month, day);
  if (!d.isValid()) throw fail();
  return static_cast<double>(kDayZero.daysTo(d));
}

QString toShortDate(double dayNumber) {
  return kDayZero.addDays(static_cast<qint64>(std::trunc(dayNumber)))
      .toString(formatSettings().shortDateFormat);
}

}  // namespace dbdate
