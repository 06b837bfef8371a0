#pragma once

#include <QString>
#include <QStringList>

// The program-wide regional settings: separators, date format and names. German by default; the
// program start fills them from the system locale, tests fix them to German.
struct FormatSettings {
  QChar decimalSeparator = u',';
  QChar thousandSeparator = u'.';
  QChar dateSeparator = u'.';
  QChar timeSeparator = u':';
  QString shortDateFormat = QStringLiteral("dd.MM.yyyy");  // QDate::toString pattern
  QString longDateFormat = QStringLiteral("dddd, d. MMMM yyyy");
  QString currencyString = QStringLiteral("€");
  QStringList longMonthNames;   // January first, 12 names
  QStringList shortMonthNames;  // January first, 12 names
  QStringList longDayNames;     // Monday first, 7 names
  QStringList shortDayNames;    // Monday first, 7 names

  static FormatSettings german();
};

FormatSettings& formatSettings();
void setGermanFormatSettings();
void loadSystemFormatSettings();

// Sets the decimal separator for the lifetime of the object (numbers in SQL and files need '.').
class ScopedDecimalSeparator {
 public:
  explicit ScopedDecimalSeparator(QChar separator = u'.');
  ~ScopedDecimalSeparator();
  ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
  ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

 private:
  QChar saved_;
};

// Shortest text of up to 15 significant digits, with the current decimal separator, no exponent
// for everyday magnitudes ("1,5", "0,1", "100").
QString floatToStr(double value);
// Fixed number of decimals with the current decimal separator ("12,50"), no thousands separator.
QString formatFloat(double value, int decimals);
// Fixed decimals with thousands separators ("1.234,50").
QString formatFloatThousands(double value, int decimals);
// Reads a number written with the current decimal separator or '.'; blanks around are ignored.
bool tryStrToFloat(QStringView text, double& value);
double strToFloatDef(QStringView text, double fallback);
// Decimal, or hexadecimal with "0x" or "$"; blanks around are ignored.
bool tryStrToInt(QStringView text, qint64& value);
int strToIntDef(QStringView text, int fallback);
