#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>

#include "datastore/uDatum.h"
#include "datastore/ui/uDatumEdit.h"
#include "support/Support.h"

namespace {

TDateTime d(int y, int m, int day) {
  return encodeDate(y, m, day);
}

QString text(TDateTime days) {
  return dateToStr(days);
}

// Restores the working date and the holiday table after a test.
class SavedCalendar {
 public:
  SavedCalendar() : periode_(periode), feiertage_(feiertage), land_(feiertageLand()) {}
  ~SavedCalendar() {
    periode = periode_;
    fuelleFeiertage(d(periode.jahr, 1, 1), land_);
    feiertage = feiertage_;
  }

 private:
  TDatum periode_;
  TFeiertage feiertage_;
  QString land_;
};

// Easter after the anonymous Gregorian rule, to check the century tables against.
std::pair<int, int> gregorianEaster(int y) {
  const int a = y % 19, b = y / 100, c = y % 100, dd = b / 4, e = b % 4, f = (b + 8) / 25;
  const int g = (b - f + 1) / 3, h = (19 * a + b - dd - g + 15) % 30, i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
  return {(h + l - 7 * m + 114) % 31 + 1, (h + l - 7 * m + 114) / 31};
}

}  // namespace

TEST(Datum, DayNumbersRoundTrip) {
  EXPECT_EQ(dateToDays(QDate(1899, 12, 30)), 0);
  EXPECT_EQ(dateToDays(QDate(2000, 1, 1)), 36526);
  EXPECT_EQ(dateToDays(QDate(2024, 5, 3)), 45415);
  EXPECT_EQ(daysToDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
  const QDateTime cases[] = {
      {QDate(2024, 2, 29), QTime(0, 0)},   {QDate(2024, 2, 29), QTime(23, 59, 59)},
      {QDate(1900, 3, 1), QTime(0, 0)},    {QDate(1999, 12, 31), QTime(23, 59, 59)},
      {QDate(2100, 12, 31), QTime(12, 0)}, {QDate(1899, 12, 20), QTime(23, 59, 59)},
  };
  for (const QDateTime& dt : cases) {
    const TDateTime days = dateTimeToDays(dt);
    EXPECT_EQ(daysToDateTime(days), dt) << dt.toString().toStdString();
    EXPECT_EQ(daysToDate(days), dt.date());
    int h, mi, s, ms;
    decodeTime(days, h, mi, s, ms);
    EXPECT_EQ(QTime(h, mi, s, ms), dt.time());
  }
  // A hair before midnight rounds into the next day, not to 24:00.
  EXPECT_EQ(daysToDateTime(d(2024, 12, 31) + 0.99999999999), QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
}

TEST(Datum, EasterSunday) {
  const struct {
    int year, day, month;
  } cases[] = {
      {2024, 31, 3}, {2025, 20, 4}, {2019, 21, 4}, {2000, 23, 4}, {1900, 15, 4}, {2100, 28, 3},
      {1954, 18, 4}, {1981, 19, 4}, {2049, 18, 4}, {2076, 19, 4}, {325, 0, 0},   {2499, 0, 0},
  };
  for (const auto& c : cases) {
    int day, month;
    osterSonntag(c.year, day, month);
    EXPECT_EQ(std::make_pair(day, month), std::make_pair(c.day, c.month)) << c.year;
  }
  for (int year = 1583; year <= 2498; ++year) {
    int day, month;
    osterSonntag(year, day, month);
    ASSERT_EQ(std::make_pair(day, month), gregorianEaster(year)) << year;
  }
}

TEST(Datum, GermanHolidays) {
  SavedCalendar saved;
  const struct {
    int year;
    const char* karfreitag;
    const char* ostermontag;
    const char* himmelfahrt;
    const char* pfingstmontag;
    const char* fronleichnam;
  } cases[] = {
      {2024, "29.03.2024", "01.04.2024", "09.05.2024", "20.05.2024", "30.05.2024"},
      {2000, "21.04.2000", "24.04.2000", "01.06.2000", "12.06.2000", "22.06.2000"},
      {2025, "18.04.2025", "21.04.2025", "29.05.2025", "09.06.2025", "19.06.2025"},
      {2100, "26.03.2100", "29.03.2100", "06.05.2100", "17.05.2100", "27.05.2100"},
  };
  for (const auto& c : cases) {
    fuelleFeiertage(d(c.year, 7, 1), QStringLiteral("D"));
    EXPECT_EQ(text(feiertage[10].datum), c.karfreitag);
    EXPECT_EQ(text(feiertage[11].datum), c.ostermontag);
    EXPECT_EQ(text(feiertage[12].datum), c.himmelfahrt);
    EXPECT_EQ(text(feiertage[14].datum), c.pfingstmontag);
    EXPECT_EQ(text(feiertage[15].datum), c.fronleichnam);
    EXPECT_EQ(feiertage[15].name, "Fronleichnam");
  }
  fuelleFeiertage(d(2024, 1, 1), QStringLiteral("D"));
  EXPECT_EQ(feiertage[2].name, "Nationalfeiertag");
  EXPECT_TRUE(istFeiertag(d(2024, 10, 3)));
  EXPECT_TRUE(istFeiertag(d(2024, 12, 25) + 0.75));
  // The evening before a holiday is no holiday, whatever its time.
  EXPECT_FALSE(istFeiertag(d(2024, 12, 24) + 0.75));
  EXPECT_FALSE(istFeiertag(0));
  EXPECT_FALSE(istFeiertag(d(2025, 1, 1)));  // the table holds one year
  EXPECT_EQ(feiertage[7].datum, 0);
  EXPECT_TRUE(feiertage[16].name.isEmpty());
}

TEST(Datum, ItalianHolidays) {
  SavedCalendar saved;
  fuelleFeiertage(d(2024, 5, 1), QStringLiteral("I"));
  EXPECT_FALSE(istFeiertag(d(2024, 3, 29)));  // Good Friday
  EXPECT_FALSE(istFeiertag(d(2024, 5, 30)));  // Corpus Christi
  EXPECT_FALSE(istFeiertag(d(2024, 5, 9)));   // Ascension
  EXPECT_FALSE(istFeiertag(d(2024, 10, 3)));
  EXPECT_TRUE(istFeiertag(d(2024, 12, 8)));
  EXPECT_TRUE(istFeiertag(d(2024, 4, 25)));
  EXPECT_TRUE(istFeiertag(d(2024, 6, 2)));
  EXPECT_TRUE(istFeiertag(d(2024, 4, 1)));  // Easter Monday
  EXPECT_EQ(feiertage[8].name, "Immacolata concezione");
  EXPECT_EQ(feiertageLand(), "I");
}

TEST(Datum, WeekNumbers) {
  const struct {
    int y, m, day, week;
  } cases[] = {
      {2021, 1, 1, 53}, {2021, 1, 4, 1},    {2024, 12, 31, 1}, {2020, 12, 31, 53}, {2024, 1, 1, 1},
      {2016, 1, 1, 53}, {2016, 12, 31, 52}, {2000, 1, 1, 52},  {2026, 12, 31, 53}, {2027, 1, 1, 53},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kalenderwoche(d(c.y, c.m, c.day) + 0.5), c.week) << c.y << "-" << c.m << "-" << c.day;
  }
  for (QDate date(1901, 1, 1); date.year() < 2200; date = date.addDays(1)) {
    ASSERT_EQ(kalenderwoche(dateToDays(date)), date.weekNumber()) << date.toString().toStdString();
  }
  EXPECT_EQ(wochentag(d(2024, 5, 3)), 5);
  EXPECT_EQ(wochentagYMD(2024, 5, 5), 7);
  EXPECT_EQ(wochenanfang(d(2024, 5, 5) + 0.9), int(d(2024, 4, 29)));
}

TEST(Datum, CalendarArithmetic) {
  EXPECT_EQ(text(tageAddieren(2024, 1, 31, 30)), "01.03.2024");
  EXPECT_EQ(text(tageAddieren(2024, 3, 1, -31)), "30.01.2024");
  EXPECT_EQ(text(tageAddieren(2023, 12, 31, 1)), "01.01.2024");
  EXPECT_EQ(text(tageAddieren(2024, 1, 1, -1)), "31.12.2023");
  EXPECT_EQ(text(tageAddieren(2024, 1, 1, 366)), "01.01.2025");
  EXPECT_EQ(text(datumPlusTage(1, d(2024, 2, 28) + 0.5)), "29.02.2024");
  const struct {
    int year, february;
  } years[] = {{1900, 28}, {2000, 29}, {2023, 28}, {2024, 29}, {2100, 28}, {2400, 29}};
  for (const auto& y : years) EXPECT_EQ(tageImMonat(y.year, 2), y.february) << y.year;
  EXPECT_EQ(tageImMonat(2024, 13), 0);

  const TDateTime a = d(2024, 1, 31) + encodeTime(10, 30, 15);
  const TDateTime b = d(2024, 2, 1) + encodeTime(9, 15, 20, 900);
  const qint64 expected[] = {0, 81905, 1365, 23, 1, 0, 1, 0, 0};
  for (int unit = 0; unit <= 8; ++unit) EXPECT_EQ(datumsDifferenz(unit, a, b), expected[unit]) << unit;
  EXPECT_EQ(datumsDifferenz(deWochen, d(2024, 1, 20), d(2024, 1, 1)), -2);
  EXPECT_EQ(datumsDifferenz(deJahre, d(2023, 12, 31), d(2024, 1, 1)), 1);
}

TEST(Datum, Texts) {
  testsupport::GermanFormat german;
  EXPECT_EQ(tagMonatText(d(2024, 12, 24)), "24.12.");
  EXPECT_EQ(datumOhneJahr(d(2024, 3, 5)), "05.03.");
  EXPECT_EQ(mitAktuellemJahr(QStringLiteral("05.03.")),
            "05.03." + QString::number(QDate::currentDate().year()));
  formatSettings().shortDateFormat = QStringLiteral("yyyy-MM-dd");
  EXPECT_EQ(datumOhneJahr(d(2024, 3, 5)), "-03-05");
  formatSettings().shortDateFormat = QStringLiteral("dd/MM/yy");
  EXPECT_EQ(datumOhneJahr(d(2024, 3, 5)), "05/03/");
  setGermanFormatSettings();

  EXPECT_EQ(zeitText(encodeTime(9, 5, 59)), "09:05");
  EXPECT_EQ(sekundenMsText(encodeTime(0, 0, 7, 42)), "7:042");
  EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d-[ \\d]\\d-[ \\d]\\d-[ \\d]\\d$")
                  .match(zeitstempel())
                  .hasMatch())
      << zeitstempel().toStdString();

  ASSERT_EQ(uhrzeitTexte().size(), 120);
  EXPECT_EQ(uhrzeitTexte()[1], "00:15");
  EXPECT_EQ(uhrzeitTexte()[95], "23:45");
  EXPECT_EQ(uhrzeitTexte()[96], "00:00");
  EXPECT_EQ(uhrzeitTexte()[119], "23:00");
  ASSERT_EQ(dauerTexte().size(), 48);
  EXPECT_EQ(dauerTexte()[0], "0.15h");
  EXPECT_EQ(dauerTexte()[3], "1h");
  EXPECT_EQ(dauerTexte()[45], "11.30h");
  EXPECT_EQ(dauerTexte()[47], "12h");
  EXPECT_EQ(monatKuerzel(5), "Mai.");
  EXPECT_EQ(monatKuerzel(3), "Mär.");
  EXPECT_EQ(monatKurz(QStringLiteral("Juni")), "Juni");
  EXPECT_EQ(monatKurz(QStringLiteral("Oktober")), "Okt.");
  EXPECT_EQ(wochentagName(7), "Sonntag");
  EXPECT_EQ(monatName(13), "");
}

TEST(Datum, ReadingDates) {
  testsupport::GermanFormat german;
  const int year = QDate::currentDate().year();
  const struct {
    const char* in;
    const char* out;  // empty: no date
  } cases[] = {
      {"24.12.2024", "24.12.2024"},
      {"1.2.2024", "01.02.2024"},
      {" 1.2.24 ", "01.02.2024"},
      {"31.02.2024", ""},
      {"24.12.", nullptr},
      {"24-12-2024", ""},
      {"", ""},
      {"1.2.2024 13:45", "01.02.2024"},
  };
  for (const auto& c : cases) {
    TDateTime days = 0;
    const bool ok = tryStrToDateTime(QString::fromUtf8(c.in), days);
    const QString expected = c.out ? QString::fromUtf8(c.out) : QStringLiteral("24.12.%1").arg(year);
    EXPECT_EQ(ok ? text(days) : QString(), expected) << c.in;
  }
  EXPECT_EQ(datumNormalisieren(QStringLiteral("3.4.2024 10:00")), "03.04.2024");
  EXPECT_EQ(datumNormalisieren(QStringLiteral("morgen")), "morgen");

  bool ok = false;
  EXPECT_EQ(text(strZuDatumFormat(QStringLiteral("2024-12-24"), QStringLiteral("yyyy-mm-dd"), &ok)),
            "24.12.2024");
  EXPECT_TRUE(ok);
  EXPECT_EQ(text(strZuDatumFormat(QStringLiteral("24122024"), QStringLiteral("ddMMyyyy"), &ok)),
            "24.12.2024");
  EXPECT_EQ(strZuDatumFormat(QStringLiteral("2024-13-24"), QStringLiteral("yyyy-mm-dd"), &ok), 0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(strZuDatumFormat(QStringLiteral("24.12."), QStringLiteral("dd.mm.yyyy"), &ok), 0);
  EXPECT_FALSE(ok);
}

TEST(Datum, WorkingDateAndPeriods) {
  SavedCalendar saved;
  arbeitsdatumSetzen(d(2024, 5, 17) + 0.4);
  EXPECT_EQ(periode.datum, d(2024, 5, 17));
  EXPECT_EQ(periode.text, "17.05.2024");
  EXPECT_EQ(periode.jahr, 2024);
  EXPECT_EQ(periode.monat, 5);
  EXPECT_EQ(periode.tag, 17);
  EXPECT_EQ(periode.kw, 20);
  EXPECT_EQ(wochentagPeriode(), 5);

  QString out, monat;
  periodenPlatzhalter(QStringLiteral("RE{Q}/{JJ}-{JJ}"), out, monat);
  EXPECT_EQ(out, "REII/24-{JJ}");
  EXPECT_TRUE(monat.isEmpty());
  periodenPlatzhalter(QStringLiteral("{JJJJ}{*MM}-{MM}"), out, monat);
  EXPECT_EQ(out, "2024%s-5");
  EXPECT_EQ(monat, "5");

  TDatum p;
  periodeSetzen(QStringLiteral("ende"), 2024, 11, p);
  EXPECT_EQ(text(periodeZuDatum(p)), "31.12.2024");
  periodeSetzen(QStringLiteral("anfang"), 2023, 2, p);
  EXPECT_EQ(text(periodeZuDatum(p)), "01.01.2023");
  periodeSetzen(QStringLiteral("ende"), 2024, 1, p);
  EXPECT_EQ(text(periodeZuDatum(p)), "31.03.2024");

  QComboBox years;
  jahreInCombo(&years);
  ASSERT_EQ(years.count(), 1 + 15);
  EXPECT_EQ(years.itemText(0), "* Alle *");
  EXPECT_EQ(years.itemText(1), "2012");
  EXPECT_EQ(years.currentText(), "2024");
  EXPECT_EQ(years.currentIndex(), years.count() - 3);
}

TEST(Datum, MonthStatistics) {
  SavedCalendar saved;
  fuelleFeiertage(d(2025, 1, 1), QStringLiteral("D"));
  const struct {
    int month, holidays, bridges, weekend, working;
  } cases[] = {
      {4, 3, 0, 8, 20},  // Easter Sunday is a holiday and a weekend day, yet off only once
      {5, 2, 2, 9, 18},  // Thursday holidays on the 1st and the 29th make two bridge Fridays
      {6, 3, 1, 9, 18},  // Whit Sunday, Whit Monday, Corpus Christi on Thursday the 19th
      {12, 2, 0, 8, 21},
  };
  for (const auto& c : cases) {
    const MonatsStatistik s = monatsStatistik(2025, c.month);
    EXPECT_EQ(s.feiertage, c.holidays) << c.month;
    EXPECT_EQ(s.brueckentage, c.bridges) << c.month;
    EXPECT_EQ(s.wochenendtage, c.weekend) << c.month;
    EXPECT_EQ(s.arbeitstage, c.working) << c.month;
  }
  QImage image(200, 90, QImage::Format_RGB32);
  monatsStatistikZeichnen(2025, 5, &image);
  EXPECT_EQ(image.pixel(15, 10), QColor(farbeFeiertag).rgb());
  EXPECT_EQ(image.pixel(15, 30), QColor(farbeBrueckentag).rgb());
  EXPECT_EQ(image.pixel(15, 50), QColor(farbeWochenende).rgb());
}

TEST(Datum, TypedTimes) {
  testsupport::MessageRecorder rec;
  const struct {
    const char* typed;
    const char* result;
    bool valid;
  } cases[] = {
      {"9", "09:00:00", true}, {"14", "14:00:00", true}, {"9:5", "09:05:00", true}, {"", "", true},
      {"25", "25", false},     {"ab", "ab", false},      {"12:60", "12:60", false},
  };
  for (const auto& c : cases) {
    QLineEdit edit(QString::fromUtf8(c.typed));
    rec.clear();
    EXPECT_EQ(uhrzeitEditPruefen(&edit), c.valid) << c.typed;
    EXPECT_EQ(edit.text(), c.result);
    const QString message = '"' + QString::fromUtf8(c.typed) + "\" ist keine gültige Uhrzeit!";
    EXPECT_EQ(rec.texts(), c.valid ? QStringList{} : QStringList{message});
  }
}
