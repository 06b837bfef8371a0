#include <gtest/gtest.h>

#include "datastore/uDB.h"
#include "documents/mahnungU.h"
#include "support/TestDataSet.h"

namespace {

const TMahnstufen stufen{14, 28, 42, 56};
const TDateTime arbeitstag = 46000.0;  // the working date of these cases

TMahnRechnung rechnung(int tageGedruckt, std::array<int, 4> briefeVorTagen = {}) {
  TMahnRechnung r;
  r.gedrucktam = arbeitstag - tageGedruckt;
  for (int n = 0; n < 4; ++n)
    r.mahnstufeDruck[n] = briefeVorTagen[n] > 0 ? arbeitstag - briefeVorTagen[n] : 0;
  r.betrag = 100;
  return r;
}

TEST(Mahnstufen, ThresholdsAreStrict) {
  const std::pair<int, int> faelle[] = {{14, 0}, {15, 1}, {28, 1}, {29, 2}, {56, 3}, {57, 4}, {400, 4}};
  for (const auto& [tage, stufe] : faelle) EXPECT_EQ(erreichteMahnstufe(tage, stufen), stufe) << tage;
  // The time of day plays no part in the day count.
  EXPECT_EQ(tageUeberfaellig(45985.9, 46000.1), 15);
}

TEST(Mahnstufen, ChainGivesNextLetterAndDueState) {
  struct Fall {
    const char* was;
    TMahnRechnung r;
    int stufe;
    bool faellig;
  };
  const Fall faelle[] = {
      {"not overdue", rechnung(10), 0, false},
      {"overdue, no letter yet, skips no level", rechnung(60), 1, true},
      {"letter 1 too recent", rechnung(30, {10}), 1, false},
      {"letter 1 old enough", rechnung(30, {15}), 2, true},
      {"all four letters, last one old enough", rechnung(200, {100, 80, 60, 20}), 4, true},
      {"all four letters, last one too recent", rechnung(200, {100, 80, 60, 10}), 4, false},
      {"letters 1 and 3 only, letter 1 old", rechnung(200, {100, 0, 30}), 2, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    bool faellig = false;
    EXPECT_EQ(naechsteMahnstufe(f.r, stufen, arbeitstag, faellig), f.stufe);
    EXPECT_EQ(faellig, f.faellig);
  }
}

TEST(Mahnstufen, AgeOfALetterRoundsHalfToEven) {
  TMahnRechnung r = rechnung(30);
  bool faellig = true;
  r.mahnstufeDruck[0] = arbeitstag - 14.5;  // rounds to 14: not more than the gap of 14
  EXPECT_TRUE(mahnstufeGedruckt(1, r, stufen, arbeitstag, faellig));
  EXPECT_FALSE(faellig);
  faellig = true;
  r.mahnstufeDruck[0] = arbeitstag - 15.5;  // rounds to 16
  EXPECT_FALSE(mahnstufeGedruckt(1, r, stufen, arbeitstag, faellig));
  EXPECT_TRUE(faellig);
}

TEST(Mahnstufen, ZeroThresholdsNeverHoldALetterBack) {
  const TMahnstufen null{0, 0, 0, 0};
  EXPECT_TRUE(mahnungFaellig(rechnung(1, {1}), null, arbeitstag));
  EXPECT_FALSE(mahnungFaellig(rechnung(0), null, arbeitstag));
}

TEST(Mahnstufen, PaidOrEmptyInvoicesAreNeverDue) {
  TMahnRechnung r = rechnung(60);
  EXPECT_TRUE(mahnungFaellig(r, stufen, arbeitstag));
  r.betrag = 0;
  EXPECT_FALSE(mahnungFaellig(r, stufen, arbeitstag));
  r.betrag = 100;
  r.bezahlt = -1;
  EXPECT_FALSE(mahnungFaellig(r, stufen, arbeitstag));
}

class MahnungenZaehlen : public testsupport::DataSetTest {
 protected:
  // A billed invoice printed 60 days ago, with one column changed.
  void rechnungAnlegen(int id, const QString& spalte = {}, const QString& wert = {}) {
    DB->execSQL(QStringLiteral("INSERT INTO auftrag (id, abgerechnet, auftragstyp, rechbetrag2, gedrucktam) "
                               "VALUES (%1, -1, 10, 100.0, %2)")
                    .arg(id)
                    .arg(arbeitstag - 60));
    if (!spalte.isEmpty())
      DB->execSQL(QStringLiteral("UPDATE auftrag SET %1 = %2 WHERE id = %3").arg(spalte, wert).arg(id));
  }
};

TEST_F(MahnungenZaehlen, CountsOpenInvoicesAndThoseDue) {
  rechnungAnlegen(1);                                                      // due
  rechnungAnlegen(2, QStringLiteral("rechbetrag2"), QStringLiteral("0"));  // open, never due
  rechnungAnlegen(3, QStringLiteral("mahnstufe1druck"),
                  QString::number(arbeitstag - 3));  // open, letter too recent
  rechnungAnlegen(4, QStringLiteral("bezahlt"), QStringLiteral("-1"));
  rechnungAnlegen(5, QStringLiteral("storniert"), QStringLiteral("1"));
  rechnungAnlegen(6, QStringLiteral("auftragstyp"), QStringLiteral("-99"));
  rechnungAnlegen(7, QStringLiteral("papierkorb"), QStringLiteral("1"));
  rechnungAnlegen(8, QStringLiteral("abgerechnet"), QStringLiteral("0"));
  rechnungAnlegen(9, QStringLiteral("gedrucktam"), QStringLiteral("0"));  // never printed

  anzahlOffeneRechnungen = anzahlMahnungen = 99;
  mahnungenZaehlen(stufen, arbeitstag);
  EXPECT_EQ(anzahlOffeneRechnungen, 3);
  EXPECT_EQ(anzahlMahnungen, 1);
}

}  // namespace
