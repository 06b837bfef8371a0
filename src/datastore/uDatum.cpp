#include "datastore/uDatum.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "datastore/uTranslate.h"
#include "platform/FormatSettings.h"

namespace {

constexpr qint64 kMsPerDay = 86400000;
constexpr qint64 kEpochJulianDay = 2415019;  // 30 December 1899

// Whole day and milliseconds since midnight of a day number.
struct DayParts {
  qint64 day = 0;
  qint64 ms = 0;
};

DayParts split(TDateTime days) {
  double whole = 0;
  const double fraction = std::modf(days, &whole);
  DayParts p{qint64(whole), std::llround(std::fabs(fraction) * double(kMsPerDay))};
  if (p.ms >= kMsPerDay) {  // rounding reached midnight of the next day
    p.ms -= kMsPerDay;
    p.day += 1;
  }
  return p;
}

TDateTime wholeDays(TDateTime days) {
  return TDateTime(split(days).day);
}

QStringList germanNames(const char* const* names, int count) {
  QStringList list;
  for (int i = 0; i < count; ++i) list << QString::fromUtf8(names[i]);
  return list;
}

constexpr const char* kWochentage[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                       "Freitag", "Samstag",  "Sonntag"};
constexpr const char* kMonate[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                   "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

struct NameTables {
  QStringList wochentage = germanNames(kWochentage, 7);
  QStringList monate = germanNames(kMonate, 12);
  QStringList kuerzel;
  NameTables() { fillKuerzel(); }
  void fillKuerzel() {
    kuerzel.clear();
    for (const QString& m : monate) kuerzel << m.left(3) + u'.';
  }
};

NameTables& names() {
  static NameTables n;
  return n;
}

QString feiertageLandCode;

// Position of a field in a date pattern: the first of a run of the letter.
int fieldPos(const QString& pattern, QChar letter) {
  return pattern.indexOf(letter);
}

int twoDigitYear(int yy) {
  // The 100 years from 50 years back: 1975..2074 in 2025.
  const int pivot = QDate::currentDate().year() - 50;
  int year = pivot / 100 * 100 + yy;
  if (year < pivot) year += 100;
  return year;
}

const QString& romanQuarter(int quarter) {
  static const QString roman[] = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"),
                                  QStringLiteral("IV")};
  return roman[qBound(1, quarter, 4) - 1];
}

bool replaceFirst(QString& text, const QString& placeholder, const QString& value) {
  const int pos = text.indexOf(placeholder);
  if (pos < 0) return false;
  text.replace(pos, placeholder.size(), value);
  return true;
}

}  // namespace

// ---- day numbers

TDateTime dateToDays(const QDate& date) {
  return date.isValid() ? TDateTime(date.toJulianDay() - kEpochJulianDay) : 0;
}

TDateTime timeToDays(const QTime& time) {
  return time.isValid() ? time.msecsSinceStartOfDay() / double(kMsPerDay) : 0;
}

TDateTime dateTimeToDays(const QDateTime& dateTime) {
  const TDateTime day = dateToDays(dateTime.date());
  const TDateTime time = timeToDays(dateTime.time());
  return day >= 0 ? day + time : day - time;
}

QDate daysToDate(TDateTime days) {
  return QDate::fromJulianDay(kEpochJulianDay + split(days).day);
}

QTime daysToTime(TDateTime days) {
  return QTime::fromMSecsSinceStartOfDay(int(split(days).ms));
}

QDateTime daysToDateTime(TDateTime days) {
  return QDateTime(daysToDate(days), daysToTime(days));
}

TDateTime encodeDate(int year, int month, int day) {
  return dateToDays(QDate(year, month, day));
}

TDateTime encodeTime(int hour, int minute, int second, int msec) {
  return timeToDays(QTime(hour, minute, second, msec));
}

void decodeDate(TDateTime days, int& year, int& month, int& day) {
  daysToDate(days).getDate(&year, &month, &day);
}

void decodeTime(TDateTime days, int& hour, int& minute, int& second, int& msec) {
  const QTime t = daysToTime(days);
  hour = t.hour();
  minute = t.minute();
  second = t.second();
  msec = t.msec();
}

TDateTime heute() {
  return dateToDays(QDate::currentDate());
}

TDateTime jetzt() {
  return dateTimeToDays(QDateTime::currentDateTime());
}

QString dateToStr(TDateTime days) {
  return daysToDate(days).toString(formatSettings().shortDateFormat);
}

QString timeToStr(TDateTime days) {
  const QTime t = daysToTime(days);
  const QChar sep = formatSettings().timeSeparator;
  const auto two = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
  return two(t.hour()) + sep + two(t.minute()) + sep + two(t.second());
}

bool tryStrToDate(const QString& text, TDateTime& days) {
  const FormatSettings& fs = formatSettings();
  QStringList parts = text.trimmed().split(fs.dateSeparator);
  if (parts.size() == 3 && parts[2].isEmpty()) parts.removeLast();  // "24.12."
  if (parts.size() < 2 || parts.size() > 3) return false;
  QList<int> values;
  for (const QString& part : parts) {
    bool ok = false;
    const int v = part.trimmed().toInt(&ok);
    if (!ok || part.trimmed().size() > 4 || v < 0) return false;
    values << v;
  }
  // Field order as in the short date format; without a year only day and month are typed.
  const QString& f = fs.shortDateFormat;
  struct Field {
    int pos;
    char kind;
  };
  QList<Field> order = {{fieldPos(f, u'd'), 'd'}, {fieldPos(f, u'M'), 'm'}};
  if (parts.size() == 3) order << Field{fieldPos(f, u'y'), 'y'};
  std::sort(order.begin(), order.end(), [](const Field& a, const Field& b) { return a.pos < b.pos; });
  int day = 0, month = 0, year = QDate::currentDate().year();
  for (int i = 0; i < order.size(); ++i) {
    switch (order[i].kind) {
      case 'd': day = values[i]; break;
      case 'm': month = values[i]; break;
      default: year = parts[i].trimmed().size() <= 2 ? twoDigitYear(values[i]) : values[i];
    }
  }
  const QDate date(year, month, day);
  if (!date.isValid()) return false;
  days = dateToDays(date);
  return true;
}

bool tryStrToTime(const QString& text, TDateTime& days) {
  // The regional time separator, and ':' in any case.
  const QString sep = QRegularExpression::escape(QString(formatSettings().timeSeparator));
  const QRegularExpression re(
      QStringLiteral("^(\\d{1,2})(?:(?::|%1)(\\d{1,2})(?:(?::|%1)(\\d{1,2}))?)?$").arg(sep));
  const QRegularExpressionMatch m = re.match(text.trimmed());
  if (!m.hasMatch()) return false;
  const QTime t(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  if (!t.isValid()) return false;
  days = timeToDays(t);
  return true;
}

bool tryStrToDateTime(const QString& text, TDateTime& days) {
  const QString s = text.trimmed();
  const int blank = s.indexOf(u' ');
  TDateTime date = 0, time = 0;
  if (!tryStrToDate(blank < 0 ? s : s.left(blank), date)) return false;
  if (blank >= 0 && !tryStrToTime(s.mid(blank + 1), time)) return false;
  days = date >= 0 ? date + time : date - time;
  return true;
}

// ---- working date and names

namespace {
TDatum datumVon(TDateTime datum) {
  TDatum d;
  d.datum = wholeDays(datum);
  d.text = dateToStr(d.datum);
  const QDate date = daysToDate(d.datum);
  d.jahr = quint16(date.year());
  d.monat = quint16(date.month());
  d.tag = quint16(date.day());
  d.kw = kalenderwoche(d.datum);
  return d;
}
}  // namespace

TDatum periode = datumVon(heute());

void arbeitsdatumSetzen(TDateTime datum) {
  periode = datumVon(datum);
}

void datumNamenInit() {
  NameTables& n = names();
  n.wochentage.clear();
  for (const char* name : kWochentage) n.wochentage << _(name);
  n.monate.clear();
  for (const char* name : kMonate) n.monate << _(name);
  n.fillKuerzel();
}

QString wochentagName(int tag) {
  return names().wochentage.value(tag - 1);
}

QString monatName(int monat) {
  return names().monate.value(monat - 1);
}

QString monatKuerzel(int monat) {
  return names().kuerzel.value(monat - 1);
}

const QStringList& uhrzeitTexte() {
  static const QStringList texts = [] {
    QStringList t;
    for (int q = 0; q < 96; ++q) t << QString::asprintf("%.2d:%.2d", q / 4, q % 4 * 15);
    for (int h = 0; h < 24; ++h) t << QString::asprintf("%.2d:00", h);
    return t;
  }();
  return texts;
}

const QStringList& dauerTexte() {
  static const QStringList texts = [] {
    QStringList t;
    for (int k = 1; k <= 48; ++k) {
      const int h = k * 15 / 60, m = k * 15 % 60;
      t << (m == 0 ? QString::asprintf("%dh", h) : QString::asprintf("%d.%.2dh", h, m));
    }
    return t;
  }();
  return texts;
}

// ---- holidays

TFeiertage feiertage;

TFeiertage feiertageFuer(int jahr, const QString& landCode) {
  TFeiertage t;
  auto set = [&](int slot, TDateTime datum, const QString& name) { t[size_t(slot)] = {datum, name}; };
  set(0, encodeDate(jahr, 1, 1), _("Neujahr"));
  set(1, encodeDate(jahr, 5, 1), _("Tag der Arbeit"));
  set(2, encodeDate(jahr, 10, 3), QStringLiteral("Nationalfeiertag"));
  set(3, encodeDate(jahr, 11, 1), _("Allerheiligen"));
  set(4, encodeDate(jahr, 12, 25), _("1. Weihnachtstag"));
  set(5, encodeDate(jahr, 12, 26), _("2. Weihnachtstag"));
  set(6, encodeDate(jahr, 8, 15), _("Mariä Himmelfahrt"));
  int tag = 0, monat = 0;
  osterSonntag(jahr, tag, monat);
  if (monat != 0) {  // outside the Easter table the movable feasts stay empty
    const TDateTime ostern = encodeDate(jahr, monat, tag);
    set(9, ostern, _("Ostersonntag"));
    set(10, datumPlusTage(-2, ostern), _("Karfreitag"));
    set(11, datumPlusTage(1, ostern), _("Ostermontag"));
    set(12, datumPlusTage(39, ostern), _("Christi Himmelfahrt"));
    set(13, datumPlusTage(49, ostern), _("Pfingstsonntag"));
    set(14, datumPlusTage(50, ostern), _("Pfingstmontag"));
    set(15, datumPlusTage(60, ostern), _("Fronleichnam"));
  }
  if (landCode == QLatin1String("I")) {
    set(2, encodeDate(jahr, 6, 2), QStringLiteral("Festa della Repubblica"));
    set(7, 0, {});
    set(8, encodeDate(jahr, 12, 8), QStringLiteral("Immacolata concezione"));
    set(10, 0, {});
    set(12, encodeDate(jahr, 4, 25), QStringLiteral("Festa della Liberazione"));
    set(15, 0, {});
  }
  return t;
}

void fuelleFeiertage(TDateTime datum, const QString& landCode) {
  feiertageLandCode = landCode;
  feiertage = feiertageFuer(daysToDate(datum).year(), landCode);
}

const QString& feiertageLand() {
  return feiertageLandCode;
}

bool istFeiertag(TDateTime datum, const TFeiertage& tabelle) {
  // The calendar day counts: 24 December in the evening is still no holiday.
  const qint64 day = split(datum).day;
  for (const TFeiertag& f : tabelle) {
    if (f.datum != 0 && split(f.datum).day == day) return true;
  }
  return false;
}

bool istFeiertag(TDateTime datum) {
  return istFeiertag(datum, feiertage);
}

void osterSonntag(int jahr, int& tag, int& monat) {
  tag = 0;
  monat = 0;
  if (jahr < 326 || jahr > 2498) return;
  int m = 0, n = 0;
  if (jahr <= 1582)
    m = 15;
  else if (jahr <= 1699)
    m = 22;
  else if (jahr <= 1899)
    m = 23;
  else if (jahr <= 2199)
    m = 24;
  else if (jahr <= 2299)
    m = 25;
  else if (jahr <= 2399)
    m = 26;
  else
    m = 25;
  if (jahr <= 1582)
    n = 6;
  else if (jahr <= 1699)
    n = 2;
  else if (jahr <= 1799)
    n = 3;
  else if (jahr <= 1899)
    n = 4;
  else if (jahr <= 2099)
    n = 5;
  else if (jahr <= 2199)
    n = 6;
  else if (jahr <= 2299)
    n = 0;
  else
    n = 1;
  const int d = (19 * (jahr % 19) + m) % 30;
  const int e = (2 * (jahr % 4) + 4 * (jahr % 7) + 6 * d + n) % 7;
  const int s = d + e;
  tag = s + 22;
  monat = 3;
  if (tag > 31) {
    tag = s - 9;
    monat = 4;
  }
  if (monat == 4 && tag == 26) tag = 19;
  if (monat == 4 && tag == 25 && jahr % 19 > 10 && d == 28 && jahr > 1582) tag = 18;
}

// ---- weeks and days

quint8 kalenderwoche(TDateTime datum) {
  const TDateTime t = wholeDays(datum);
  const int jahr = daysToDate(t).year();
  const TDateTime j = encodeDate(jahr, 1, 1);
  // Monday 7 .. Thursday 10, Friday 4, Saturday 5, Sunday 6
  static constexpr int kOffset[] = {0, 7, 8, 9, 10, 4, 5, 6};
  const int w = int(t - j + kOffset[wochentag(j)]) / 7;
  if (w == 0) return kalenderwoche(encodeDate(jahr - 1, 12, 31));
  if (w == 53) {
    const int last = wochentag(encodeDate(jahr, 12, 31));
    return last >= 4 && last <= 6 ? 53 : 1;
  }
  return quint8(w);
}

int wochentag(TDateTime datum) {
  return daysToDate(datum).dayOfWeek();
}

int wochentagYMD(int jahr, int monat, int tag) {
  return QDate(jahr, monat, tag).dayOfWeek();
}

int wochentagPeriode() {
  return wochentag(periode.datum);
}

int wochenanfang(TDateTime datum) {
  return int(split(datum).day) - (wochentag(datum) - 1);
}

bool schaltjahr(int jahr) {
  return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

quint8 tageImMonat(int jahr, int monat) {
  static constexpr quint8 kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (monat < 1 || monat > 12) return 0;
  return kTage[monat - 1] + (monat == 2 && schaltjahr(jahr) ? 1 : 0);
}

TDateTime tageAddieren(int jahr, int monat, int tag, int n) {
  if (n == 0 || monat < 1 || monat > 12) return encodeDate(jahr, monat, tag);
  int a = n + tag;
  if (a > 0) {
    while (a > tageImMonat(jahr, monat)) {
      a -= tageImMonat(jahr, monat);
      if (++monat > 12) {
        monat = 1;
        ++jahr;
      }
    }
  } else {
    while (a <= 0) {
      if (--monat < 1) {
        monat = 12;
        --jahr;
      }
      a += tageImMonat(jahr, monat);
    }
  }
  return encodeDate(jahr, monat, a);
}

TDateTime datumPlusTage(int n, TDateTime datum) {
  const QDate d = daysToDate(datum);
  return tageAddieren(d.year(), d.month(), d.day(), n);
}

qint64 datumsDifferenz(int einheit, TDateTime a, TDateTime b) {
  const DayParts pa = split(a), pb = split(b);
  const qint64 days = pb.day - pa.day;
  const qint64 secA = pa.ms / 1000, secB = pb.ms / 1000;
  const qint64 hours = secB / 3600 - secA / 3600;
  const qint64 minutes = secB / 60 % 60 - secA / 60 % 60;
  const qint64 seconds = secB % 60 - secA % 60;
  const QDate da = daysToDate(a), db = daysToDate(b);
  switch (einheit) {
    case deSekunden: return days * 86400 + hours * 3600 + minutes * 60 + seconds;
    case deMinuten: return days * 1440 + hours * 60 + minutes;
    case deStunden: return days * 24 + hours;
    case deTage: return days;
    case deWochen: return days / 7;
    case deMonate: return qint64(db.year() - da.year()) * 12 + (db.month() - da.month());
    case deJahre: return db.year() - da.year();
    default: return 0;
  }
}

// ---- texts

QString tagMonatText(TDateTime datum) {
  const QDate d = daysToDate(datum);
  return QString::asprintf("%.2d.%.2d.", d.day(), d.month());
}

namespace {
// Where the year stands in the short date format and how many digits it has.
int yearField(int& length) {
  const QString& f = formatSettings().shortDateFormat;
  length = 4;
  int pos = f.indexOf(QLatin1String("yyyy"));
  if (pos < 0) {
    length = 2;
    pos = f.indexOf(QLatin1String("yy"));
  }
  return pos;
}
}  // namespace

QString datumOhneJahr(TDateTime datum) {
  QString text = dateToStr(datum);
  int length = 0;
  const int pos = yearField(length);
  if (pos >= 0) text.remove(pos, length);
  return text;
}

QString mitAktuellemJahr(const QString& text) {
  int length = 0;
  const int pos = yearField(length);
  if (pos < 0) return text;
  const QString year = QString::number(QDate::currentDate().year()).right(length);
  QString result = text;
  result.insert(qMin(pos, int(result.size())), year);
  return result;
}

QString zeitstempel() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return QString::asprintf("%d-%.2d-%.2d-%2d-%2d-%2d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                           t.second());
}

QString zeitText(TDateTime zeit) {
  const QTime t = daysToTime(zeit);
  return QString::asprintf("%.2d:%.2d", t.hour(), t.minute());
}

QString sekundenMsText(TDateTime zeit) {
  const QTime t = daysToTime(zeit);
  return QString::asprintf("%d:%.*d", t.second(), 3, t.msec());
}

TDateTime strZuDatumFormat(const QString& text, const QString& format, bool* ok) {
  if (ok) *ok = false;
  int monthPos = format.indexOf(QLatin1String("MM"));
  if (monthPos < 0) monthPos = format.indexOf(QLatin1String("mm"));
  const int dayPos = format.indexOf(QLatin1String("dd"), 0, Qt::CaseInsensitive);
  const int yearPos = format.indexOf(QLatin1String("yyyy"), 0, Qt::CaseInsensitive);
  if (dayPos < 0 || monthPos < 0 || yearPos < 0) return 0;
  auto number = [&](int pos, int length, bool& good) {
    const QString part = text.mid(pos, length);
    if (part.size() != length) good = false;
    for (QChar c : part) good = good && c.isDigit();
    return part.toInt();
  };
  bool good = true;
  const int day = number(dayPos, 2, good);
  const int month = number(monthPos, 2, good);
  const int year = number(yearPos, 4, good);
  const QDate date(year, month, day);
  if (!good || !date.isValid()) return 0;
  if (ok) *ok = true;
  return dateToDays(date);
}

QString datumNormalisieren(const QString& text) {
  TDateTime days = 0;
  return tryStrToDateTime(text, days) ? dateToStr(wholeDays(days)) : text;
}

// ---- periods

void periodeSetzen(const QString& art, int jahr, int monat, TDatum& p) {
  p.monat = quint16((qBound(1, monat, 12) - 1) / 3 * 3 + 1);
  if (art == QLatin1String("ende")) {
    p.monat += 2;
    p.tag = tageImMonat(jahr, p.monat);
  } else {
    p.tag = 1;
  }
  p.jahr = quint16(jahr);
}

TDateTime periodeZuDatum(const TDatum& p) {
  return encodeDate(p.jahr, p.monat, p.tag);
}

void periodenPlatzhalter(const QString& muster, QString& text, QString& monatText) {
  text = muster;
  monatText.clear();
  const QString monat = QString::number(periode.monat);
  replaceFirst(text, QStringLiteral("{MM}"), monat);
  if (replaceFirst(text, QStringLiteral("{*MM}"), QStringLiteral("%s"))) monatText = monat;
  replaceFirst(text, QStringLiteral("{Q}"), romanQuarter((periode.monat + 2) / 3));
  const QString jahr = QString::number(periode.jahr);
  if (!replaceFirst(text, QStringLiteral("{JJ}"), jahr.right(2))) {
    replaceFirst(text, QStringLiteral("{JJJJ}"), jahr);
  }
}

QString monatKurz(const QString& name) {
  return name.size() < 5 ? name : name.left(3) + u'.';
}

// ---- month statistics

MonatsStatistik monatsStatistik(int jahr, int monat) {
  MonatsStatistik s;
  const int tage = tageImMonat(jahr, monat);
  int frei = 0;  // days off for any reason, each counted once
  QList<bool> bruecke(tage + 2, false);
  for (int d = 1; d <= tage; ++d) {
    const TDateTime day = encodeDate(jahr, monat, d);
    const int wt = wochentag(day);
    if (istFeiertag(day)) {
      ++s.feiertage;
      if (wt == 2 && d != 1 && !istFeiertag(day - 1)) bruecke[d - 1] = true;
      if (wt == 4 && d != tage && !istFeiertag(day + 1)) bruecke[d + 1] = true;
    }
    if (wt >= 6) ++s.wochenendtage;
  }
  for (int d = 1; d <= tage; ++d) {
    const TDateTime day = encodeDate(jahr, monat, d);
    if (bruecke[d]) ++s.brueckentage;
    if (bruecke[d] || istFeiertag(day) || wochentag(day) >= 6) ++frei;
  }
  s.arbeitstage = tage - frei;
  return s;
}

void monatsStatistikZeichnen(int jahr, int monat, QPaintDevice* image) {
  if (!image) return;
  const MonatsStatistik s = monatsStatistik(jahr, monat);
  QPainter p(image);
  p.fillRect(QRect(0, 0, image->width(), image->height()),
             QGuiApplication::palette().color(QPalette::Button));
  p.fillRect(QRect(10, 5, 10, 10), QColor(farbeFeiertag));
  p.fillRect(QRect(10, 25, 10, 10), QColor(farbeBrueckentag));
  p.fillRect(QRect(10, 45, 10, 10), QColor(farbeWochenende));
  // The number goes in by replacement: a catalogue's format text is never trusted as printf format.
  const auto line = [&](int y, const char* text, int n) {
    p.drawText(QRect(25, y, qMax(0, image->width() - 25), 20), Qt::AlignLeft | Qt::AlignTop,
               _(text).replace(QLatin1String("%d"), QString::number(n)));
  };
  line(5, "%d Feiertage", s.feiertage);
  line(25, "%d Brückentage", s.brueckentage);
  line(45, "%d Wochenendtage", s.wochenendtage);
  line(65, "%d Arbeitstage", s.arbeitstage);
}
