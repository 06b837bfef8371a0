#include "platform/FormatSettings.h"

#include <QLocale>

#include <cmath>

FormatSettings FormatSettings::german() {
  FormatSettings f;
  f.longMonthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                      "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  f.shortMonthNames = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  f.longDayNames = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
  f.shortDayNames = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
  return f;
}

FormatSettings& formatSettings() {
  static FormatSettings settings = FormatSettings::german();
  return settings;
}

void setGermanFormatSettings() {
  formatSettings() = FormatSettings::german();
}

void loadSystemFormatSettings() {
  const QLocale loc = QLocale::system();
  FormatSettings f = FormatSettings::german();
  if (!loc.decimalPoint().isEmpty()) f.decimalSeparator = loc.decimalPoint().at(0);
  if (!loc.groupSeparator().isEmpty()) f.thousandSeparator = loc.groupSeparator().at(0);
  if (f.thousandSeparator == f.decimalSeparator) f.thousandSeparator = QChar();
  QString shortDate = loc.dateFormat(QLocale::ShortFormat);
  // Day numbers always show four-digit years and two-digit days and months.
  if (!shortDate.contains(QLatin1String("yyyy")))
    shortDate.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  if (!shortDate.contains(QLatin1String("dd"))) shortDate.replace(u'd', QLatin1String("dd"));
  if (!shortDate.contains(QLatin1String("MM"))) shortDate.replace(u'M', QLatin1String("MM"));
  // Dates must read back as typed: a format with month names (the C locale's "d MMM yyyy") keeps
  // the numeric German one.
  if (!shortDate.contains(QLatin1String("MMM"))) {
    f.shortDateFormat = shortDate;
    for (QChar c : shortDate) {
      if (!c.isLetter()) {
        f.dateSeparator = c;
        break;
      }
    }
  }
  f.longDateFormat = loc.dateFormat(QLocale::LongFormat);
  if (!loc.currencySymbol().isEmpty()) f.currencyString = loc.currencySymbol();
  f.longMonthNames.clear();
  f.shortMonthNames.clear();
  for (int m = 1; m <= 12; ++m) {
    f.longMonthNames << loc.monthName(m, QLocale::LongFormat);
    f.shortMonthNames << loc.monthName(m, QLocale::ShortFormat);
  }
  f.longDayNames.clear();
  f.shortDayNames.clear();
  for (int d = 1; d <= 7; ++d) {
    f.longDayNames << loc.dayName(d, QLocale::LongFormat);
    f.shortDayNames << loc.dayName(d, QLocale::ShortFormat);
  }
  formatSettings() = f;
}

ScopedDecimalSeparator::ScopedDecimalSeparator(QChar separator) : saved_(formatSettings().decimalSeparator) {
  formatSettings().decimalSeparator = separator;
}

ScopedDecimalSeparator::~ScopedDecimalSeparator() {
  formatSettings().decimalSeparator = saved_;
}

namespace {
QString withSeparator(QString text) {
  const QChar sep = formatSettings().decimalSeparator;
  if (sep != u'.') text.replace(u'.', sep);
  return text;
}
}  // namespace

QString floatToStr(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (value == 0.0) return QStringLiteral("0");
  // 'g' with 15 digits writes no exponent between 1e-4 and 1e15 and drops trailing zeros.
  QString text = QString::number(value, 'g', 15);
  return withSeparator(text);
}

QString formatFloat(double value, int decimals) {
  QString text = QString::number(value, 'f', decimals);
  if (text.startsWith(u'-') && text.count(u'0') == text.size() - 1 - (decimals > 0 ? 1 : 0))
    text.remove(0, 1);  // no "-0,00"
  return withSeparator(text);
}

QString formatFloatThousands(double value, int decimals) {
  QString text = formatFloat(value, decimals);
  const QChar thousands = formatSettings().thousandSeparator;
  if (thousands.isNull()) return text;
  qsizetype end = text.indexOf(formatSettings().decimalSeparator);
  if (end < 0 || decimals == 0) end = text.size();
  const qsizetype begin = text.startsWith(u'-') ? 1 : 0;
  for (qsizetype pos = end - 3; pos > begin; pos -= 3) text.insert(pos, thousands);
  return text;
}

bool tryStrToFloat(QStringView text, double& value) {
  QString s = text.trimmed().toString();
  if (s.isEmpty()) return false;
  const QChar sep = formatSettings().decimalSeparator;
  if (sep != u'.') {
    if (s.contains(sep) && s.contains(u'.')) return false;
    s.replace(sep, u'.');
  }
  bool ok = false;
  const double v = s.toDouble(&ok);
  if (!ok) return false;
  value = v;
  return true;
}

double strToFloatDef(QStringView text, double fallback) {
  double v;
  return tryStrToFloat(text, v) ? v : fallback;
}

bool tryStrToInt(QStringView text, qint64& value) {
  QStringView s = text.trimmed();
  bool negative = false;
  if (s.startsWith(u'-') || s.startsWith(u'+')) {
    negative = s.startsWith(u'-');
    s = s.mid(1);
  }
  int base = 10;
  if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
    base = 16;
    s = s.mid(2);
  } else if (s.startsWith(u'$')) {
    base = 16;
    s = s.mid(1);
  }
  if (s.isEmpty()) return false;
  for (QChar c : s) {
    if (base == 10 ? !c.isDigit() : !isxdigit(c.toLatin1())) return false;
  }
  bool ok = false;
  const qint64 v = s.toLongLong(&ok, base);
  if (!ok) return false;
  value = negative ? -v : v;
  return true;
}

int strToIntDef(QStringView text, int fallback) {
  qint64 v;
  if (!tryStrToInt(text, v) || v < INT_MIN || v > INT_MAX) return fallback;
  return static_cast<int>(v);
}
