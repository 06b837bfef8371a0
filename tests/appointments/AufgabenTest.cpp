#include <gtest/gtest.h>

#include "appointments/ui/uAufgaben.h"
#include "datastore/uDB.h"
#include "frame/ui/NV_List.h"
#include "support/TestDataSet.h"

namespace {

using Aufgaben = testsupport::DataSetTest;

TEST_F(Aufgaben, ListsEveryTaskInItsOrder) {
  DB->execSQL(QStringLiteral("DELETE FROM aufgaben"));
  DB->execSQL(
      QStringLiteral("INSERT INTO aufgaben (nID, aufgabe, fertig, pos) VALUES "
                     "(7, 'Heu bestellen', 0, 2), (3, 'Zaun %1 flicken', 1, 1), (9, 'Tierarzt', 0, 3)"));
  TNV_List lst;
  lst.List.append({QStringLiteral("alt"), 1});
  fuelleAufgaben(&lst);
  EXPECT_EQ(lst.Caption, QStringLiteral("Aufgaben"));
  ASSERT_EQ(lst.List.size(), 3);
  EXPECT_EQ(lst.List[0].text, QStringLiteral("Zaun %1 flicken (3)"));
  EXPECT_EQ(lst.List[1].text, QStringLiteral("Heu bestellen (7)"));
  EXPECT_EQ(lst.List[2].text, QStringLiteral("Tierarzt (9)"));
  EXPECT_EQ(lst.List[2].value, 9);
}

}  // namespace
