#pragma once

#include <QString>

// The user's regional settings as texts, for the places that show or write them as such (the
// settings dialog, the accounting exports). The conversions themselves use FormatSettings.
extern QString winSprache;           // language name of the user's locale
extern QString winDatumTrenner;      // date separator
extern QString winDezimalTrenner;    // decimal separator
extern QString winTausenderTrenner;  // thousands separator
extern QString winWaehrung;          // currency symbol
extern QString winWaehrungIntl;      // international currency symbol ("EUR")
extern QString winKurzDatumFormat;   // short date format, e.g. dd.MM.yyyy

// Takes the user's locale into FormatSettings and fills the texts above from it.
void readLocaleSettings();
