#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>

#include "datastore/uDB.h"
#include "datastore/uGlobals.h"
#include "datastore/ui/uGlobalsUi.h"
#include "frame/uSettings.h"
#include "support/TestDataSet.h"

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

namespace {
// The test data set as main database, and a small postcode database of its own.
class GlobalsDb : public testsupport::DataSetTest {
 protected:
  void TearDown() override { closeAndFree(dbPLZ); }
  void openPLZ() {
    dbPLZ = std::make_unique<TDBase>(dataSet_.dir().write("D_plz.db3", {}));
    dbPLZ->execSQL(
        "CREATE TABLE plz (plz TEXT, ort TEXT);"
        "INSERT INTO plz VALUES ('53343', 'Wachtberg'), ('53343', ''), ('53343', 'Niederbachem'), "
        "('53343', 'Pech'), ('50667', 'Köln'), ('1''2', 'Quote');");
  }
};
}  // namespace

TEST_F(GlobalsDb, CountsCustomersOutsideTheRecycleBin) {
  EXPECT_EQ(countBesitzer(), 0);
  DB->execSQL(
      "INSERT INTO Besitzer (id, name, papierkorb) VALUES (0, '', 0), (5, 'O''Brien', 0), (6, 'Muster', 1), "
      "(10000007, 'Zweiter PC', 0);");
  EXPECT_EQ(countBesitzer(), 2);
}

TEST_F(GlobalsDb, LastschriftPaymentType) {
  EXPECT_EQ(getLastschriftID(), "3");
  DB->execSQL("DELETE FROM zZahlungsart WHERE text = 'Lastschrift';");
  EXPECT_EQ(getLastschriftID(), "n/a");
  closeAndFree(DB);
  EXPECT_EQ(getLastschriftID(), "n/a");
  EXPECT_EQ(countBesitzer(), 0);
}

TEST_F(GlobalsDb, TownsOfAPostcode) {
  QStringList orte{"alt"};
  EXPECT_FALSE(orteZurPLZ("53343", orte));  // no postcode database
  EXPECT_EQ(orte, QStringList{"alt"});
  openPLZ();
  struct Case {
    QString plz;
    QStringList orte;
  } cases[] = {
      {"53343", {"Wachtberg", "Niederbachem", "Pech"}},
      {"50667", {"Köln"}},
      {"99999", {}},
      {"1'2", {"Quote"}},
      {"') OR ('1'='1", {}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(orteZurPLZ(c.plz, orte));
    EXPECT_EQ(orte, c.orte) << c.plz.toStdString();
  }
}

TEST_F(GlobalsDb, FillsTheTownComboFromThePostcode) {
  QComboBox combo;
  combo.addItems({"vorher"});
  fillOrtFromPLZ(&combo, "53343");  // without postcode database nothing changes
  EXPECT_EQ(combo.count(), 1);

  openPLZ();
  fillOrtFromPLZ(&combo, "50667");
  EXPECT_EQ(combo.count(), 1);
  EXPECT_EQ(combo.currentText(), "Köln");
  EXPECT_FALSE(combo.view()->isVisible());

  combo.show();
  fillOrtFromPLZ(&combo, "53343");
  EXPECT_EQ(combo.count(), 3);
  EXPECT_TRUE(combo.view()->isVisible());
  combo.hidePopup();

  testsupport::MessageRecorder rec;
  dbPLZ->execSQL("DROP TABLE plz;");
  fillOrtFromPLZ(&combo, "53343");
  ASSERT_EQ(rec.boxes().size(), 1u);
  EXPECT_EQ(rec.boxes()[0].kind, msg::Kind::Error);
  EXPECT_TRUE(rec.last().startsWith("Kann nicht auf PLZ-Datenbank zugreifen."));
}

TEST_F(GlobalsDb, NextDebtorAndCreditorNumbers) {
  const int savedDebitor = startDebitor, savedKreditor = startKreditor;
  struct Kind {
    const char* table;
    const char* column;
    int (*next)();
    int* start;
  } kinds[] = {
      {"Besitzer", "DebitorNr", nextDebitorNr, &startDebitor},
      {"Lieferant", "KreditorNr", nextKreditorNr, &startKreditor},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.table);
    const QString insert =
        QStringLiteral("INSERT INTO %1 (id, name, %2, papierkorb) VALUES ").arg(k.table, k.column);
    *k.start = 0;
    EXPECT_EQ(k.next(), 1);
    *k.start = 10000;
    EXPECT_EQ(k.next(), 10000);
    DB->execSQL(insert + "(1, 'O''Brien', 0, 0), (2, 'ohne', NULL, 0);");
    EXPECT_EQ(k.next(), 10000);  // nobody has a number yet
    DB->execSQL(insert + "(3, 'Alt', 10005, 1), (4, 'Neu', 10002, 0);");
    EXPECT_EQ(k.next(), 10006);  // the recycle bin counts too
    DB->execSQL(insert + "(5, 'leer', '', 0), (6, 'Text', '10009', 0);");
    EXPECT_EQ(k.next(), 10010);  // texts left by older versions neither hide nor break the highest
  }
  startDebitor = savedDebitor;
  startKreditor = savedKreditor;
}
