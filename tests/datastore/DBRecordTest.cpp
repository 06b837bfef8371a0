#include <gtest/gtest.h>

#include <QFile>

#include "DBFixture.h"
#include "datastore/uDB.h"
#include "platform/IniFile.h"

namespace {

int insertHorse(const QString& name) {
  clearFields();
  addTextField("name", name);
  sWerte = unmaskQuotesSQL(sWerte);
  return DB->insertRecord("pferd", "nid");
}

}  // namespace

TEST_F(DBFixture, IdsAreBasePlusCounterInBothStores) {
  IniFile ini(dir_.file("tbloffset.ini"));
  for (bool inIni : {false, true}) {
    for (int base : {0, 10000000, 20000000, 30000000}) {
      SCOPED_TRACE((inIni ? "ini " : "table ") + std::to_string(base));
      idBasis = base;
      useIniOffsets = inIni;
      DB->execSQL("DELETE FROM \"_tblOffsets\"");
      DB->execSQL("INSERT INTO \"_tblOffsets\" VALUES ('Pferd', 41)");
      ini.writeInteger("idMax", "pferd", 41);

      EXPECT_EQ(insertHorse("Blitz"), base + 42);
      EXPECT_EQ(getNewId("PFERD"), base + 43);
      const int counter = inIni ? ini.readInteger("IDMAX", "Pferd", 0)
                                : scalar("SELECT idMax FROM \"_tblOffsets\" WHERE tbl='Pferd'");
      EXPECT_EQ(counter, 43);
      EXPECT_EQ(scalar("SELECT nid FROM pferd WHERE name='Blitz'"), base + 42);
      DB->execSQL("DELETE FROM pferd");
    }
  }
}

TEST_F(DBFixture, TableWithoutCounterContinuesAfterItsHighestOwnId) {
  idBasis = 20000000;
  // The empty table starts at 1 in both stores; the ini file is created with the key.
  EXPECT_EQ(insertHorse("Erster"), 20000001);
  EXPECT_EQ(scalar("SELECT idMax FROM \"_tblOffsets\" WHERE tbl='pferd'"), 1);
  useIniOffsets = true;
  EXPECT_FALSE(QFile::exists(dir_.file("tbloffset.ini")));
  DB->execSQL("CREATE TABLE stall (id INTEGER, name TEXT)");
  EXPECT_EQ(getNewId("stall"), 20000001);
  EXPECT_EQ(IniFile(dir_.file("tbloffset.ini")).readInteger("idMax", "stall", 0), 1);

  // Rows from before (and from other computers) but no counter: never an ID twice.
  DB->execSQL("INSERT INTO besitzer (id) VALUES (20000005), (30000009), (7)");
  for (bool inIni : {false, true}) {
    useIniOffsets = inIni;
    EXPECT_EQ(getNewId("besitzer"), 20000006);
    EXPECT_EQ(getNewId("besitzer"), 20000007);
  }
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM \"_tblOffsets\" WHERE tbl='besitzer'"), 1);
}

TEST_F(DBFixture, InsertJournalsTheInsertAndTheIdLine) {
  idBasis = 20000000;
  DB->execSQL("INSERT INTO \"_tblOffsets\" VALUES ('pferd', 41)");
  DB->setJournal(true);
  ASSERT_EQ(journalLines().size(), 1);
  const int id = insertHorse("O'Neill");
  EXPECT_EQ(id, 20000042);
  EXPECT_EQ(journalLines().mid(1), QStringList({"INSERT INTO pferd (name) VALUES ('O''Neill');",
                                                "UPDATE pferd SET nid=20000042 WHERE rowid=%d;"}));
  EXPECT_TRUE(DB->journalOn());

  // The caller's INSERT: the same pair; a failing one raises, journals nothing, leaves no
  // transaction open and journaling on.
  EXPECT_EQ(DB->insertSQL("INSERT INTO pferd (name) VALUES ('Zweiter')", "pferd", "nid"), 20000043);
  EXPECT_EQ(journalLines().size(), 5);
  EXPECT_THROW(DB->insertSQL("INSERT INTO fehlt (name) VALUES ('x')", "fehlt", "id"), ESQLiteException);
  EXPECT_EQ(journalLines().size(), 5);
  EXPECT_TRUE(DB->journalOn());
  EXPECT_FALSE(DB->inTransaction());
  EXPECT_EQ(scalar("SELECT idMax FROM \"_tblOffsets\" WHERE tbl='pferd'"), 43);

  // An insert that inserts nothing gets no ID and renumbers nothing.
  DB->execSQL("CREATE UNIQUE INDEX pferd_name ON pferd (name)");
  const qsizetype lines = journalLines().size();
  EXPECT_EQ(DB->insertSQL("INSERT OR IGNORE INTO pferd (name) VALUES ('Zweiter')", "pferd", "nid"), 0);
  EXPECT_EQ(scalar("SELECT nid FROM pferd WHERE name='Zweiter'"), 20000043);
  EXPECT_EQ(journalLines().size(), lines);
}

TEST_F(DBFixture, UpdateDiffHoldsOnlyChangedColumns) {
  DB->execSQL(
      "INSERT INTO besitzer (id, name, vorname, ort, betrag, geburt) "
      "VALUES (1, 'Alt', 'O''Hara', 'say \"hi\", ok', 12.5, NULL)");
  struct Case {
    const char* field;
    QString literal;
    bool changed;
  };
  const QString marker(1, kQuoteMarker);
  const Case cases[] = {
      {"name", "'Alt'", false},
      {"name", "'alt'", true},
      {"vorname", "'O" + marker + "Hara'", false},
      {"ort", "'say \"hi\", ok'", false},
      {"betrag", "12.5", false},  // compared with '.', whatever the region says
      {"betrag", "12.50", true},
      {"geburt", "null", true},  // a stored NULL reads as the empty text
      {"[index]", "null", true},
  };
  for (const Case& c : cases) {
    clearFields();
    addField("id", "1");
    addField(c.field, c.literal);
    const QString diff = DB->buildUpdateDiff("besitzer", "id", 1);
    const QString expected = c.changed ? "UPDATE besitzer SET " + QString(c.field) + "=" +
                                             unmaskQuotesSQL(c.literal) + " WHERE id = 1"
                                       : QString();
    EXPECT_EQ(diff, expected) << c.field << " " << c.literal.toStdString();
  }
  EXPECT_EQ(DB->buildUpdateDiff("besitzer", "id", 99), "");
}

TEST_F(DBFixture, UpdateSqlJournalsTheDiffAndNeverRaises) {
  DB->execSQL("INSERT INTO besitzer (id, name, vorname, betrag) VALUES (1, 'Alt', 'Eva', 3)");
  DB->setJournal(true);
  const auto update = [] {
    return DB->updateSQL(
        "UPDATE besitzer SET " + formatSQL(replaceStr(sFelder + "%s", "%s", "=%s"), sWerte) + " WHERE id=1",
        "besitzer", "id", 1);
  };
  clearFields();
  addTextField("name", "Alt");
  addTextField("vorname", "Eva");
  addField("betrag", "3");
  EXPECT_TRUE(update());
  EXPECT_EQ(journalLines().size(), 1);  // nothing changed, nothing journaled

  clearFields();
  addTextField("name", "Neu's");
  addTextField("vorname", "Eva");
  addField("betrag", "3");
  EXPECT_TRUE(update());
  EXPECT_EQ(journalLines().value(1), "UPDATE besitzer SET name='Neu''s' WHERE id = 1");
  EXPECT_EQ(DB->query("SELECT name FROM besitzer").fieldAsString("name"), "Neu's");

  // Failures give false and leave data and journal as they were.
  clearFields();
  addTextField("name", "Dritter");
  EXPECT_FALSE(DB->updateSQL("UPDATE besitzer SET nix='Dritter' WHERE id=1", "besitzer", "id", 1));
  addField("nix", "1");
  EXPECT_FALSE(update());
  EXPECT_EQ(journalLines().size(), 2);
  EXPECT_EQ(DB->query("SELECT name FROM besitzer").fieldAsString("name"), "Neu's");
  EXPECT_FALSE(DB->inTransaction());
}

TEST_F(DBFixture, UpdateWhileClosedFlagIsSetFailsInsteadOfLosingTheJournalLine) {
  DB->execSQL("INSERT INTO besitzer (id, name) VALUES (1, 'Alt')");
  DB->setJournal(true);
  TDBase(dir_.write("andere.db3", {})).close();  // sets the program-wide flag
  ASSERT_TRUE(dbClosed);
  clearFields();
  addTextField("name", "Neu");
  EXPECT_FALSE(DB->updateSQL("UPDATE besitzer SET name='Neu' WHERE id=1", "besitzer", "id", 1));
  EXPECT_THROW(insertHorse("x"), ESQLiteException);
  EXPECT_EQ(journalLines().size(), 1);
}

TEST_F(DBFixture, CopyRecordKeepsEveryValue) {
  idBasis = 10000000;
  DB->setJournal(true);
  EXPECT_EQ(DB->copyRecord("besitzer", "id", {"id"}, 5), 0);
  EXPECT_EQ(journalLines().size(), 1);

  DB->execSQL(
      "INSERT INTO besitzer (id, name, vorname, betrag, geburt, bild, [index], papierkorb) VALUES "
      "(5, 'Say \"hi\" O''Hara', 'zwei\nZeilen', 0.1, 45000.5, X'00FF27', 3, NULL)");
  const int copy = DB->copyRecord("besitzer", "id", {"ID"}, 5);
  EXPECT_EQ(copy, 10000001);
  const QString cols = "name, vorname, betrag, geburt, hex(bild) AS b, [index], papierkorb IS NULL AS leer";
  TDBTable a = DB->query("SELECT " + cols + " FROM besitzer WHERE id=5");
  TDBTable b = DB->query("SELECT " + cols + " FROM besitzer WHERE id=" + QString::number(copy));
  ASSERT_EQ(b.count(), 1);
  for (int c = 0; c < a.columnCount(); ++c)
    EXPECT_EQ(b.fieldByIndex(c).toString(), a.fieldByIndex(c).toString()) << a.columnName(c).toStdString();
  EXPECT_EQ(b.fieldAsInteger("leer"), 1);  // NULL stays NULL
  EXPECT_EQ(journalLines().size(), 4);     // header, the INSERT above and the pair, one line each

  // A table whose id column is nid is copied by it.
  DB->execSQL("INSERT INTO pferd (nid, name) VALUES (8, 'Blitz')");
  EXPECT_EQ(DB->copyRecord("pferd", "nid", {"nid"}, 8), 10000001);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM pferd WHERE name='Blitz'"), 2);
}
