#include <gtest/gtest.h>

#include "FrameDataSet.h"
#include "frame/uDB_Puffer.h"

using frametest::FrameDataSet;

namespace {

class Puffer : public FrameDataSet {
 protected:
  void TearDown() override {
    puffer_freePersonentypen();
    FrameDataSet::TearDown();
  }
};

// Ids as the four computers of a synchronised group hand them out, and far beyond the old limits.
const int kIds[] = {9, 24, 25, 30, 49, 50, 150, 10000001, 20000049, 30000150};

TEST_F(Puffer, StaffColoursForIdsOfEveryIdBase) {
  for (int id : kIds)
    sql(QStringLiteral("INSERT INTO mitarbeiter (id, name, farbe) VALUES (%1, 'M%1', %2)")
            .arg(id)
            .arg(id % 1000 + 1));
  sql("INSERT INTO mitarbeiter (id, name, farbe) VALUES (0, 'niemand', 255)");
  puffer_mitarbeiterfarben();
  for (int id : kIds) EXPECT_EQ(puffer_getMitarbeiterfarbe(id + 1), id % 1000 + 1) << id;
  // Index 1 is staff id 0 (nobody), index 0 no id at all: white whatever the rows say.
  EXPECT_EQ(puffer_getMitarbeiterfarbe(1), kPufferWeiss);
  EXPECT_EQ(puffer_getMitarbeiterfarbe(0), kPufferWeiss);
  for (int unbekannt : {-5, 5, 27, 10000000, 40000000})
    EXPECT_EQ(puffer_getMitarbeiterfarbe(unbekannt), kPufferWeiss) << unbekannt;
}

TEST_F(Puffer, RhythmsAndPaymentTypesForIdsOfEveryIdBase) {
  for (int id : kIds) {
    sql(QStringLiteral("INSERT INTO zbeschlagsrhythmus (nid, text, tage) VALUES (%1, 'R%1', %2)")
            .arg(id)
            .arg(id % 300));
    sql(QStringLiteral("INSERT INTO zzahlungsart (nid, text) VALUES (%1, 'Z%1')").arg(id));
  }
  puffer_beschlagsrhythmus();
  puffer_zahlungsarten();
  for (int id : kIds) {
    EXPECT_EQ(puffer_getBeschlagsTage(id), id % 300) << id;
    EXPECT_EQ(puffer_getZahlungsart(id), QStringLiteral("Z%1").arg(id)) << id;
  }
  EXPECT_EQ(puffer_getBeschlagsTage(1), 28);  // seed rows
  EXPECT_EQ(puffer_getZahlungsart(3), "Lastschrift");
  for (int unbekannt : {-1, 99, 10000000}) {
    EXPECT_EQ(puffer_getBeschlagsTage(unbekannt), 0) << unbekannt;
    EXPECT_EQ(puffer_getZahlungsart(unbekannt), "") << unbekannt;
  }
}

TEST_F(Puffer, HorseStatusColoursCanBeChanged) {
  sql("INSERT INTO zpferdestatus (nid, text, farbe) VALUES (20000003, 'Fohlen', 65535)");
  puffer_pferdestatus();
  EXPECT_EQ(puffer_getPferdestatusFarbe(2), "32768");
  EXPECT_EQ(puffer_getPferdestatusFarbe(20000003), "65535");
  EXPECT_EQ(puffer_getPferdestatusFarbe(77), "");
  puffer_setPferdestatusFarbe(2, QStringLiteral("255"));
  EXPECT_EQ(puffer_getPferdestatusFarbe(2), "255");
}

TEST_F(Puffer, PersonTypes) {
  puffer_personentypen();
  ASSERT_NE(puffer_getPersonentyp(3), nullptr);
  EXPECT_EQ(puffer_getPersonentyp(3)->text, "Tierarzt");
  EXPECT_EQ(puffer_getPersonentyp(3)->farbe, 128);
  EXPECT_EQ(puffer_getPersonentyp(99), nullptr);

  sql("INSERT INTO zpersonentypen (nid, text, farbe) VALUES (3, 'Tierärztin', 64)");
  sql("INSERT INTO zpersonentypen (nid, text, farbe) VALUES (30000007, 'Stallhilfe', 1)");
  puffer_personentypen();
  EXPECT_EQ(puffer_getPersonentyp(3)->text, "Tierärztin");  // the last of two rows
  EXPECT_EQ(puffer_getPersonentyp(30000007)->text, "Stallhilfe");

  sql("DELETE FROM zpersonentypen");
  puffer_personentypen();
  EXPECT_EQ(puffer_getPersonentyp(1), nullptr);
}

TEST_F(Puffer, ReloadForgetsDeletedRows) {
  sql("INSERT INTO mitarbeiter (id, name, farbe) VALUES (40, 'weg', 123)");
  puffer_mitarbeiterfarben();
  EXPECT_EQ(puffer_getMitarbeiterfarbe(41), 123);
  sql("DELETE FROM mitarbeiter WHERE id=40");
  puffer_mitarbeiterfarben();
  EXPECT_EQ(puffer_getMitarbeiterfarbe(41), kPufferWeiss);
}

}  // namespace
