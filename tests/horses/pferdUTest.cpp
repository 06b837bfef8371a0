#include <gtest/gtest.h>

#include "datastore/uDB.h"
#include "horses/pferdU.h"
#include "support/TestDataSet.h"

namespace {

class PferdU : public testsupport::DataSetTest {};

TEST_F(PferdU, StatusColourOrZero) {
  DB->execSQL(
      QStringLiteral("INSERT INTO zpferdestatus (nid, text, farbe) VALUES (10000004, 'Fohlen', 65535)"));
  EXPECT_EQ(pferdStatusFarbe(2), 32768);
  EXPECT_EQ(pferdStatusFarbe(10000004), 65535);
  EXPECT_EQ(pferdStatusFarbe(77), 0);
}

}  // namespace
