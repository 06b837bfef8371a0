#include <gtest/gtest.h>

#include "accounting/fibuU.h"
#include "datastore/uDB.h"
#include "support/TestDataSet.h"

namespace {

using Standardkonten = testsupport::DataSetTest;

TEST_F(Standardkonten, FirstRowOfTheChartOfAccounts) {
  DB->execSQL(QStringLiteral("DELETE FROM kontenrahmen"));
  DB->execSQL(
      QStringLiteral("INSERT INTO kontenrahmen (nid, standardkonto, standardkontobuchen, standardkontokasse) "
                     "VALUES (1, 8400, 1200, 1000), (2, 8300, 1210, 1010)"));
  standardkontenLaden();
  EXPECT_EQ(standardkonto, 8400);
  EXPECT_EQ(standardkontobuchen, 1200);
  EXPECT_EQ(standardkontokasse, 1000);

  DB->execSQL(QStringLiteral("UPDATE kontenrahmen SET standardkontobuchen = NULL WHERE nid = 1"));
  standardkontenLaden();
  EXPECT_EQ(standardkontobuchen, 0);
}

TEST_F(Standardkonten, EmptyChartGivesZero) {
  standardkonto = standardkontobuchen = standardkontokasse = 5;
  DB->execSQL(QStringLiteral("DELETE FROM kontenrahmen"));
  standardkontenLaden();
  EXPECT_EQ(standardkonto, 0);
  EXPECT_EQ(standardkontobuchen, 0);
  EXPECT_EQ(standardkontokasse, 0);
}

}  // namespace
