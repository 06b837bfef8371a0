#include <gtest/gtest.h>

#include "datastore/uDB.h"
#include "orders/artikelU.h"
#include "support/TestDataSet.h"

namespace {

class ArtikelU : public testsupport::DataSetTest {
 protected:
  static void sql(const QString& s) { DB->execSQL(s); }
};

TEST_F(ArtikelU, GroupStockCheck) {
  // Articles: 61 has 3 above its minimum, 62 is not watched, 63 has 0.5 above its minimum.
  sql("INSERT INTO artikel (id, bezeichnung, mindestmenge, lagerbestand) VALUES (61, 'Hafer', 2, 5)");
  sql("INSERT INTO artikel (id, bezeichnung, mindestmenge, lagerbestand) VALUES (62, 'Stroh', 0, -4)");
  sql("INSERT INTO artikel (id, bezeichnung, mindestmenge, lagerbestand) VALUES (63, 'Heu', 1, 1.5)");
  struct Mitglied {
    int artikel, typ;
    double anzahl;
  };
  struct Fall {
    const char* name;
    std::vector<Mitglied> mitglieder;
    bool ok;
  };
  const Fall faelle[] = {
      {"leer", {}, true},
      {"reicht genau", {{61, 1, 3}}, true},
      {"reicht nicht", {{61, 1, 3.5}}, false},
      {"ungezaehlt", {{62, 1, 100}}, true},
      {"Leistung gleicher id", {{61, 0, 50}}, true},
      {"halber Rest zaehlt nicht", {{63, 1, 0.5}}, false},
      {"ein Mitglied fehlt", {{61, 1, 1}, {63, 1, 1}}, false},
  };
  int gruppe = 100;
  int id = 1000;
  for (const Fall& f : faelle) {
    ++gruppe;
    for (const Mitglied& m : f.mitglieder)
      sql(QStringLiteral("INSERT INTO verbindleistgruppe (id, leistgruppeindex, [index], typ, anzahl) "
                         "VALUES (%1, %2, %3, %4, %5)")
              .arg(++id)
              .arg(gruppe)
              .arg(m.artikel)
              .arg(m.typ)
              .arg(m.anzahl));
    EXPECT_EQ(lagerbestandOK_Leistgruppe(gruppe), f.ok) << f.name;
  }
}

}  // namespace
