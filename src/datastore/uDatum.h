#pragma once

#include <QDate>
#include <QDateTime>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>

class QPaintDevice;

// Dates are day numbers: days since 30 December 1899, the fraction is the time of day, 0 means
// "no date". Before that day the number is negative and its fraction still counts forward from
// midnight (-1.25 is 29 December 1899, 06:00). Every conversion goes through this unit.
using TDateTime = double;

TDateTime dateToDays(const QDate& date);  // 0 for an invalid date
TDateTime timeToDays(const QTime& time);  // fraction of a day
TDateTime dateTimeToDays(const QDateTime& dateTime);
QDate daysToDate(TDateTime days);
QTime daysToTime(TDateTime days);  // rounded to the millisecond
QDateTime daysToDateTime(TDateTime days);

TDateTime encodeDate(int year, int month, int day);  // 0 for an invalid date
TDateTime encodeTime(int hour, int minute, int second, int msec = 0);
void decodeDate(TDateTime days, int& year, int& month, int& day);
void decodeTime(TDateTime days, int& hour, int& minute, int& second, int& msec);

TDateTime heute();  // today, midnight
TDateTime jetzt();  // now

// Date texts in the short date format of the format settings.
QString dateToStr(TDateTime days);
// Time texts in the long time format ("14:05:00").
QString timeToStr(TDateTime days);
// Reads a date typed in the order of the short date format with its date separator; a missing
// year is the current one, two-digit years fall into the 100 years around today.
bool tryStrToDate(const QString& text, TDateTime& days);
// "h", "h:mm" or "h:mm:ss" (hours 0..23).
bool tryStrToTime(const QString& text, TDateTime& days);
// A date, optionally followed by a blank and a time.
bool tryStrToDateTime(const QString& text, TDateTime& days);

// The working date.
struct TDatum {
  TDateTime datum = 0;
  QString text;  // datum in the short date format
  quint16 jahr = 0;
  quint16 monat = 0;
  quint16 tag = 0;
  quint8 kw = 0;
};
extern TDatum periode;  // today until the login sets it
// Sets every field of the working date from a date (the time of day is dropped).
void arbeitsdatumSetzen(TDateTime datum);

// Weekday and month names, translated by datumNamenInit at start (German until then).
void datumNamenInit();
QString wochentagName(int tag);     // 1 Monday .. 7 Sunday
QString monatName(int monat);       // 1 .. 12
QString monatKuerzel(int monat);    // "Jan.", "Feb.", "Mär.", ... , "Mai."
const QStringList& uhrzeitTexte();  // 96 quarter hours "00:00".."23:45", then 24 full hours
const QStringList& dauerTexte();    // entry i stands for (i + 1) × 15 minutes: "0.15h" .. "12h"

// The holiday table of one year: 17 slots, an empty slot has date 0 and no name.
struct TFeiertag {
  TDateTime datum = 0;
  QString name;
};
constexpr int kFeiertagSlots = 17;
using TFeiertage = std::array<TFeiertag, kFeiertagSlots>;
extern TFeiertage feiertage;

// The holidays of the year of datum: German ones, Italian ones for the country code "I".
TFeiertage feiertageFuer(int jahr, const QString& landCode);
// Fills `feiertage` for the year of datum; the country code is remembered for the date picker.
void fuelleFeiertage(TDateTime datum, const QString& landCode);
const QString& feiertageLand();
// Whether the calendar day of datum is in the holiday table.
bool istFeiertag(TDateTime datum);
bool istFeiertag(TDateTime datum, const TFeiertage& tabelle);

// Easter Sunday; day and month 0 outside the years 326 to 2498.
void osterSonntag(int jahr, int& tag, int& monat);

// Colours of the month views and the status bar.
constexpr QRgb farbeAuswahl = qRgb(255, 187, 0);
constexpr QRgb farbeAuswahlHell = qRgb(255, 255, 128);
constexpr QRgb farbeWochenende = qRgb(51, 182, 232);
constexpr QRgb farbeWochenendeHell = qRgb(183, 234, 255);
constexpr QRgb farbeFeiertag = qRgb(34, 191, 57);
constexpr QRgb farbeFeiertagHell = qRgb(156, 237, 138);
constexpr QRgb farbeBrueckentag = qRgb(180, 163, 112);
constexpr QRgb farbeBrueckentagHell = qRgb(209, 199, 167);

quint8 kalenderwoche(TDateTime datum);  // ISO 8601 week
int wochentag(TDateTime datum);         // 1 Monday .. 7 Sunday
int wochentagYMD(int jahr, int monat, int tag);
int wochentagPeriode();
int wochenanfang(TDateTime datum);  // day number of that week's Monday
bool schaltjahr(int jahr);
quint8 tageImMonat(int jahr, int monat);  // 0 for a month outside 1..12
TDateTime tageAddieren(int jahr, int monat, int tag, int n);
TDateTime datumPlusTage(int n, TDateTime datum);

enum DatumsEinheit { deSekunden = 1, deMinuten, deStunden, deTage, deWochen, deMonate, deJahre };
// b - a in the unit (DatumsEinheit); milliseconds are ignored, another unit gives 0.
qint64 datumsDifferenz(int einheit, TDateTime a, TDateTime b);

QString tagMonatText(TDateTime datum);          // "24.12."
QString datumOhneJahr(TDateTime datum);         // the date text without its year: "24.12."
QString mitAktuellemJahr(const QString& text);  // puts the current year where the format has it
QString zeitstempel();                          // "2024-05-03- 9- 5- 7" (for file names)
QString zeitText(TDateTime zeit);               // "09:05"
QString sekundenMsText(TDateTime zeit);         // seconds ":" milliseconds, "7:042"
// Day, month and year from the positions of "dd", "mm" (or "MM") and "yyyy" in format; 0 and
// ok = false when the text gives no valid date.
TDateTime strZuDatumFormat(const QString& text, const QString& format, bool* ok = nullptr);
// A date(-time) text as a date text in the short date format; a text that is no date stays.
QString datumNormalisieren(const QString& text);

// Quarter periods: monat becomes the first month of its quarter; kind "ende" moves to the
// quarter's last day, anything else to its first day.
void periodeSetzen(const QString& art, int jahr, int monat, TDatum& p);
TDateTime periodeZuDatum(const TDatum& p);
// Number circle placeholders from the working date: {MM}, {*MM} (month into monatText, "%s" in
// the text), {Q}, {JJ} or else {JJJJ}; each at its first place.
void periodenPlatzhalter(const QString& muster, QString& text, QString& monatText);
QString monatKurz(const QString& name);  // names of 5 letters or more become "Jan."

struct MonatsStatistik {
  int feiertage = 0;
  int brueckentage = 0;
  int wochenendtage = 0;
  int arbeitstage = 0;
};
// Holidays, bridge days (Monday before a Tuesday holiday, Friday after a Thursday holiday),
// weekend days and the remaining working days of a month, counted on the holiday table.
MonatsStatistik monatsStatistik(int jahr, int monat);
// Draws the counts with their colour legend onto the device.
void monatsStatistikZeichnen(int jahr, int monat, QPaintDevice* image);
