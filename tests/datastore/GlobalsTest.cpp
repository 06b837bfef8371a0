#include <gtest/gtest.h>

#include "datastore/uGlobals.h"

TEST(Globals, ResetGivesTheStartValues) {
  bBeenden = true;
  bErsterStart = false;
  landCode = "A";
  aktKundeID = 4711;
  aktKundeName = "Muster, Anna";
  druckListe.push_back({17, "Rechnung"});
  benutzerRechte = rechtFinanzen | rechtStall;
  resetGlobals();
  EXPECT_FALSE(bBeenden);
  EXPECT_TRUE(bErsterStart);
  EXPECT_EQ(landCode, "D");
  EXPECT_EQ(langCode, "de");
  EXPECT_EQ(iniName, "Zaumora.ini");
  EXPECT_EQ(reportsOriginalDir, "reports/original");
  EXPECT_EQ(aktKundeID, 0);
  EXPECT_TRUE(aktKundeName.isEmpty());
  EXPECT_TRUE(druckListe.empty());
  EXPECT_EQ(benutzerRechte, 0);
}
