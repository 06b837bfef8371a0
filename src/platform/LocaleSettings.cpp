#include "platform/LocaleSettings.h"

#include <QLocale>

#include "platform/FormatSettings.h"

QString winSprache;
QString winDatumTrenner;
QString winDezimalTrenner;
QString winTausenderTrenner;
QString winWaehrung;
QString winWaehrungIntl;
QString winKurzDatumFormat;

void readLocaleSettings() {
  loadSystemFormatSettings();
  const QLocale loc = QLocale::system();
  const FormatSettings& f = formatSettings();
  winSprache = loc.nativeLanguageName();
  winDatumTrenner = f.dateSeparator;
  winDezimalTrenner = f.decimalSeparator;
  winTausenderTrenner = f.thousandSeparator.isNull() ? QString() : QString(f.thousandSeparator);
  winWaehrung = f.currencyString;
  winWaehrungIntl = loc.currencySymbol(QLocale::CurrencyIsoCode);
  winKurzDatumFormat = f.shortDateFormat;
}
