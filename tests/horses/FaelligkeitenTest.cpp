#include <gtest/gtest.h>

#include "datastore/uDB.h"
#include "horses/fuhrparkU.h"
#include "horses/pferdImpfungU.h"
#include "support/TestDataSet.h"

namespace {

using Faelligkeiten = testsupport::DataSetTest;

// Wednesday, 15 April 2026; its week runs from Monday the 13th to Sunday the 19th.
const TDateTime mittwoch = encodeDate(2026, 4, 15);

TEST_F(Faelligkeiten, VaccinationsOfTheWeekCountOncePerRow) {
  const TDateTime montag = encodeDate(2026, 4, 13);
  DB->execSQL(
      QStringLiteral("INSERT INTO pferdimpfung (id, impfung1, impfung2, impfung3, impfung4, impfung5, "
                     "wk_jan, wk_aprilmai, wk_junijuli, wk_augsept, wk_oktnov) VALUES "
                     "(1, %1, %1, %1, %1, %1, %1, %1, %1, %1, %2)")
          .arg(montag)
          .arg(montag + 6.75));  // Sunday evening
  struct Fall {
    const char* spalte;
    TDateTime datum;
  };
  const Fall faelle[] = {
      {"wk_oktnov", montag + 7},    // next Monday: outside
      {"impfung3", montag - 0.25},  // Sunday before: outside
      {"wk_junijuli", montag + 3},  // inside
  };
  int id = 2;
  for (const Fall& f : faelle)
    DB->execSQL(QStringLiteral("INSERT INTO pferdimpfung (id, %1) VALUES (%2, %3)")
                    .arg(QLatin1String(f.spalte))
                    .arg(id++)
                    .arg(f.datum));
  EXPECT_EQ(anzFaelligeImpfungen(mittwoch), 2);
  EXPECT_EQ(anzFaelligeImpfungen(montag + 7), 1);
}

TEST_F(Faelligkeiten, ServicesOfTheMonthCountDeletedVehiclesToo) {
  struct Fall {
    TDateTime naewartung;
    TDateTime hu;
    int papierkorb;
  };
  const Fall faelle[] = {
      {encodeDate(2026, 4, 1), 0, 0},                        // first day
      {0, encodeDate(2026, 4, 30) + 0.9, 0},                 // last day, evening
      {encodeDate(2026, 4, 20), 0, 1},                       // in the recycle bin
      {encodeDate(2026, 5, 1), encodeDate(2026, 3, 31), 0},  // both outside
  };
  int id = 1;
  for (const Fall& f : faelle)
    DB->execSQL(
        QStringLiteral("INSERT INTO fuhrpark (id, naewartung, hu, papierkorb) VALUES (%1, %2, %3, %4)")
            .arg(id++)
            .arg(f.naewartung)
            .arg(f.hu)
            .arg(f.papierkorb));
  EXPECT_EQ(anzFaelligeWartungen(mittwoch), 3);
  EXPECT_EQ(anzFaelligeWartungen(encodeDate(2026, 5, 31)), 1);
  EXPECT_EQ(anzFaelligeWartungen(encodeDate(2026, 6, 1)), 0);
}

}  // namespace
