#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <map>

#include "DBFixture.h"
#include "datastore/uDB.h"

namespace {

int insertRecordOf(const QString& table, const QString& idColumn, const std::map<QString, QString>& texts) {
  clearFields();
  for (const auto& [name, text] : texts) addTextField(name, text);
  sWerte = unmaskQuotesSQL(sWerte);
  return DB->insertRecord(table, idColumn);
}

// Every row of a table from the given ID on, as text.
QStringList rowsOf(const QString& table, const QString& idColumn, int fromId) {
  QStringList out;
  TDBTable t = DB->query("SELECT * FROM " + table + " WHERE " + idColumn + " >= " + QString::number(fromId) +
                         " ORDER BY " + idColumn);
  for (; !t.eof(); t.next()) {
    QStringList fields;
    for (int c = 0; c < t.columnCount(); ++c) fields << t.fieldByIndex(c).toString();
    out << fields.join(u'|');
  }
  return out;
}

void appendRaw(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write(bytes);
}

}  // namespace

TEST_F(DBFixture, JournalFileHeaderLinesAndRecovery) {
  EXPECT_EQ(DB->journalFile(), "undef.");
  DB->execSQL("INSERT INTO besitzer (id) VALUES (1)");  // journaling off
  EXPECT_FALSE(QFile::exists(dir_.file("data.sql")));

  idBasis = 20000000;
  DB->setJournal(true);
  EXPECT_EQ(DB->journalFile(), dir_.file("data.sql"));
  EXPECT_EQ(journalLines(), QStringList{"Rechner-ID=PC-TEST_20000000"});

  DB->execSQL("UPDATE besitzer SET name='zwei\r\nZeilen' -- Notiz\nWHERE id=1");
  EXPECT_THROW(DB->execSQL("UPDATE fehlt SET a=1"), ESQLiteException);
  DB->journal("");
  EXPECT_EQ(journalLines().mid(1),
            QStringList{"UPDATE besitzer SET name=('zwei'||char(13)||char(10)||'Zeilen')  WHERE id=1"});

  // A journal moved away while journaling is on is created again with its header.
  QFile::remove(DB->journalFile());
  DB->execSQL("DELETE FROM besitzer WHERE id=2");
  EXPECT_EQ(journalLines(), QStringList({"Rechner-ID=PC-TEST_20000000", "DELETE FROM besitzer WHERE id=2"}));

  // Half a line left by a crash is dropped, never completed into a statement.
  appendRaw(DB->journalFile(), "DELETE FROM besitzer WHE");
  DB->execSQL("DELETE FROM besitzer WHERE id=3");
  EXPECT_EQ(journalLines().mid(1),
            QStringList({"DELETE FROM besitzer WHERE id=2", "DELETE FROM besitzer WHERE id=3"}));

  DB->setJournal(false);
  DB->execSQL("DELETE FROM besitzer WHERE id=4");
  EXPECT_EQ(journalLines().size(), 3);
}

TEST_F(DBFixture, TransactionsJournalOnlyWhatTheyCommit) {
  DB->setJournal(true);
  {
    TDBTransaction tx(*DB);
    DB->execSQL("INSERT INTO besitzer (id, name) VALUES (1, 'a')");
    EXPECT_EQ(insertRecordOf("pferd", "nid", {{"name", "Blitz"}}), 1);
    {
      TDBTransaction inner(*DB);
      DB->execSQL("INSERT INTO besitzer (id, name) VALUES (2, 'b')");
      inner.rollback();
    }
    {
      TDBTransaction inner(*DB);
      DB->execSQL("INSERT INTO besitzer (id, name) VALUES (3, 'c')");
      inner.commit();
    }
    EXPECT_EQ(journalLines().size(), 1);  // nothing before the commit
    tx.commit();
  }
  const QStringList committed = {"Rechner-ID=PC-TEST_0", "INSERT INTO besitzer (id, name) VALUES (1, 'a')",
                                 "INSERT INTO pferd (name) VALUES ('Blitz');",
                                 "UPDATE pferd SET nid=1 WHERE rowid=%d;",
                                 "INSERT INTO besitzer (id, name) VALUES (3, 'c')"};
  EXPECT_EQ(journalLines(), committed);
  EXPECT_EQ(rowsOf("besitzer", "id", 0).size(), 2);

  // Rolled back, by the guard going out of scope or by statements: nothing changed anywhere.
  try {
    TDBTransaction tx(*DB);
    DB->execSQL("DELETE FROM besitzer");
    insertRecordOf("pferd", "nid", {{"name", "Sturm"}});
    DB->execSQL("UPDATE fehlt SET a=1");
    tx.commit();
  } catch (const ESQLiteException&) {
  }
  DB->execSQL("BEGIN TRANSACTION;");
  DB->execSQL("DELETE FROM pferd");
  DB->execSQL("ROLLBACK;");
  EXPECT_EQ(journalLines(), committed);
  EXPECT_EQ(rowsOf("besitzer", "id", 0).size(), 2);
  EXPECT_EQ(rowsOf("pferd", "nid", 0), QStringList{"1|Blitz"});
  EXPECT_EQ(scalar("SELECT idMax FROM \"_tblOffsets\" WHERE tbl='pferd'"), 1);
  EXPECT_FALSE(DB->inTransaction());

  DB->execSQL("BEGIN");
  DB->execSQL("DELETE FROM besitzer WHERE id=3");
  DB->execSQL("END TRANSACTION");
  EXPECT_EQ(journalLines().last(), "DELETE FROM besitzer WHERE id=3");

  // A journal that cannot be written: the change is refused, not kept without its journal line.
  QFile::remove(DB->journalFile());
  QDir().mkdir(DB->journalFile());
  {
    TDBTransaction tx(*DB);
    DB->execSQL("DELETE FROM besitzer");
    EXPECT_THROW(tx.commit(), EJournalError);
  }
  EXPECT_THROW(insertRecordOf("pferd", "nid", {{"name", "Sturm"}}), EJournalError);
  EXPECT_EQ(rowsOf("besitzer", "id", 0).size(), 1);
  EXPECT_EQ(rowsOf("pferd", "nid", 0).size(), 1);
  EXPECT_FALSE(DB->inTransaction());
}

TEST_F(DBFixture, JournalOfAnotherDataSetReplaysToTheSameRowsAndIds) {
  // The first computer already has rows of its own, so rowids differ.
  rawExec(
      "INSERT INTO besitzer (id, name) VALUES (1, 'Eigene'), (2, 'Zweite'); INSERT INTO pferd VALUES (1, "
      "'x');");
  closeAndFree(DB);

  // The second computer works with ID base 10000000 and journals.
  DB = std::make_unique<TDBase>(newDataSet("pc2.db3"));
  idBasis = 10000000;
  DB->setJournal(true);
  const int a = insertRecordOf(
      "besitzer", "id", {{"name", "O'Brien \"Bob\""}, {"vorname", "zwei\r\nZeilen"}, {"ort", "a+!b; c"}});
  const int b = insertRecordOf("besitzer", "id", {{"name", "'); DROP TABLE besitzer; --"}});
  insertRecordOf("pferd", "nid", {{"name", "Blitz"}});
  clearFields();
  addTextField("name", "Neu\nName");
  addField("betrag", "12.5");
  ASSERT_TRUE(DB->updateSQL("UPDATE besitzer SET " +
                                formatSQL(replaceStr(sFelder + "%s", "%s", "=%s"), sWerte) +
                                " WHERE id=" + QString::number(b),
                            "besitzer", "id", b));
  const int c = DB->copyRecord("besitzer", "id", {"id"}, a);
  DB->execSQL("DELETE FROM besitzer -- weg damit\n WHERE id=" + QString::number(a));
  {
    TDBTransaction tx(*DB);
    insertRecordOf("besitzer", "id", {{"name", "verworfen"}});
  }
  EXPECT_EQ(c, 10000003);
  const QStringList besitzer = rowsOf("besitzer", "id", 10000000);
  const QStringList pferde = rowsOf("pferd", "nid", 10000000);
  const QString journal = DB->journalFile();
  closeAndFree(DB);

  // Replayed on the first computer.
  idBasis = 0;
  DB = std::make_unique<TDBase>(path_);
  DB->setJournal(true);
  testsupport::MessageRecorder boxes;
  int failed = -1;
  EXPECT_EQ(applyJournal(journal, false, &failed), 10);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(boxes.texts(), QStringList{"Fertig! 10 Änderungen aus Journal übernommen."});
  EXPECT_EQ(rowsOf("besitzer", "id", 10000000), besitzer);
  EXPECT_EQ(rowsOf("pferd", "nid", 10000000), pferde);
  EXPECT_EQ(rowsOf("besitzer", "id", 0).size(), besitzer.size() + 2);
  EXPECT_EQ(journalLines().size(), 1);  // replayed statements are not journaled again
  EXPECT_TRUE(DB->journalOn());
}

TEST_F(DBFixture, ReplayEdgeCases) {
  DB->execSQL("CREATE UNIQUE INDEX pferd_nid ON pferd (nid)");
  const QByteArray header = "Rechner-ID=PC2_10000000\r\n";
  struct Case {
    const char* name;
    QByteArray journal;
    int applied;
    int failed;
    QStringList rows;  // pferd after the replay
  };
  const Case cases[] = {
      {"header only", header, 0, 0, {}},
      {"no header",
       "INSERT INTO pferd VALUES (1, 'a');\r\nINSERT INTO pferd VALUES (2, 'b');\r\n",
       2,
       0,
       {"1|a", "2|b"}},
      {"single statement line", "INSERT INTO pferd VALUES (1, 'a');\r\n", 0, 0, {}},
      {"idBasis header line",
       header + "idBasis=10000000\n" + "INSERT INTO pferd VALUES (3, 'c');\n",
       1,
       0,
       {"3|c"}},
      {"failed insert skips its ID line",
       header + "INSERT INTO pferd (name) VALUES ('d');\r\nUPDATE pferd SET nid=5 WHERE rowid=%d;\r\n"
                "INSERT INTO fehlt (name) VALUES ('e');\r\nUPDATE pferd SET nid=6 WHERE rowid=%d;\r\n",
       2,
       2,
       {"5|d"}},
      {"interrupted last line",
       header + "INSERT INTO pferd VALUES (7, 'f');\r\nDELETE FROM pferd",
       1,
       0,
       {"7|f"}},
      {"journal's own transaction",
       header + "BEGIN TRANSACTION;\r\nINSERT INTO pferd VALUES (8, 'g');\r\nROLLBACK;\r\nCOMMIT;\r\n"
                "INSERT INTO pferd VALUES (9, 'h');\r\n",
       4,
       1,
       {"9|h"}},
      {"line that rolls back everything",
       header + "INSERT INTO pferd VALUES (1, 'i');\r\nINSERT OR ROLLBACK INTO pferd VALUES (1, 'j');\r\n"
                "INSERT INTO pferd VALUES (2, 'k');\r\n",
       2,
       1,
       {"1|i", "2|k"}},
      {"older literals and code page",
       header + "INSERT INTO pferd VALUES (1, \"alt\");\r\n" +
           "INSERT INTO pferd VALUES (2, 'M\xFCller');\r\n",
       2,
       0,
       {"1|alt", QStringLiteral("2|Müller")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DB->execSQL("DELETE FROM pferd");
    const QString file = dir_.write("journal.sql", c.journal);
    int failed = -1;
    EXPECT_EQ(applyJournal(file, true, &failed), c.applied);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(rowsOf("pferd", "nid", 0), c.rows);
    EXPECT_FALSE(DB->inTransaction());
  }

  testsupport::MessageRecorder boxes;
  EXPECT_EQ(applyJournal(dir_.file("fehlt.sql"), false), 0);
  EXPECT_EQ(applyJournal(dir_.write("leer.sql", {}), true), 0);
  EXPECT_EQ(applyJournal(dir_.write("kaputt.sql", header + "INSERT INTO fehlt VALUES (1);\r\n"), false), 0);
  EXPECT_EQ(boxes.texts(), QStringList({"Keine Änderungen vorhanden.",
                                        "Fertig! 0 Änderungen aus Journal übernommen.\n"
                                        "1 Änderungen konnten nicht übernommen werden."}));
}
