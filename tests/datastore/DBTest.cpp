#include <gtest/gtest.h>

#include <QFile>

#include "DBFixture.h"
#include "datastore/uDB.h"

namespace {

// The message of the ESQLiteException a call raises, or "no exception".
template <typename F>
QString errorOf(F&& f) {
  try {
    f();
  } catch (const ESQLiteException& e) {
    return e.message();
  }
  return QStringLiteral("no exception");
}

}  // namespace

TEST(DBOpen, MissingFileStopsWithAssertion) {
  testsupport::TempDir dir;
  try {
    TDBase db(dir.file("fehlt.db3"));
    FAIL() << "opened a missing file";
  } catch (const EAssertionFailed& e) {
    EXPECT_EQ(e.message(), "Datenbank-Datei nicht gefunden!");
  }
}

TEST(DBOpen, PragmasReadOnlyAndUtf8FileName) {
  testsupport::TempDir dir;
  const QString path = dir.write(QStringLiteral("Stall Müller.db3"), {});
  {
    TDBase db(path);
    EXPECT_FALSE(db.readOnly());
    TDBTable t = db.query("PRAGMA synchronous");
    EXPECT_EQ(t.fieldByIndex(0).toString(), "1");  // NORMAL
    t = db.query("PRAGMA temp_store");
    EXPECT_EQ(t.fieldByIndex(0).toString(), "2");  // MEMORY
    EXPECT_TRUE(db.getVersion().startsWith("SQLite 3."));
  }
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  TDBase ro(path);
  EXPECT_TRUE(ro.readOnly());
  EXPECT_FALSE(dbClosed);
}

TEST_F(DBFixture, ValuesByKindAndTheirTextForm) {
  rawExec(
      "INSERT INTO besitzer (id, name, betrag, geburt, bild) VALUES (7, 'Huber', 12.5, 45000, X'41FF00');"
      "INSERT INTO besitzer (id, name, betrag) VALUES (3000000000, NULL, 2);");
  TDBTable t = DB->query("SELECT id, name, betrag, geburt, bild, ort FROM besitzer ORDER BY id");
  ASSERT_EQ(t.count(), 2);
  EXPECT_EQ(t.fieldByName("ID").toString(), "7");
  EXPECT_EQ(t.fieldAsString("name"), "Huber");
  EXPECT_EQ(t.fieldByName("betrag").toString(), "12,5");  // German separator
  EXPECT_EQ(t.fieldAsInteger("betrag"), 12);
  EXPECT_DOUBLE_EQ(t.fieldAsDouble("betrag"), 12.5);
  EXPECT_EQ(t.fieldAsDateStr("geburt"), "15.03.2023");
  EXPECT_EQ(t.fieldAsBytes("bild"), QByteArray("A\xFF\0", 3));
  EXPECT_EQ(t.fieldAsString("ort"), "");
  EXPECT_TRUE(t.fieldIsNull("ort"));
  EXPECT_EQ(t.fieldAsInteger("ort"), 0);
  EXPECT_EQ(errorOf([&] { t.fieldAsInteger("name"); }), "Not an integer or numeric field");
  EXPECT_EQ(errorOf([&] { t.fieldAsDouble("bild"); }), "Not an integer or numeric field");
  ASSERT_TRUE(t.next());
  EXPECT_EQ(t.fieldAsString("id"), "3000000000");
  EXPECT_EQ(t.fieldAsString("betrag"), "2");
  EXPECT_EQ(t.fieldAsDateStr("geburt"), "");  // NULL is no date
  EXPECT_EQ(t.columnName(0), "ID");
  EXPECT_EQ(t.columnCount(), 6);
}

TEST_F(DBFixture, DeclaredTypesAndExpressionColumns) {
  DB->execSQL("CREATE TABLE k (i INTEGER, b BOOLEAN, r REAL, f FLOAT, t TEXT, v VARCHAR(9), l Boolean)");
  DB->execSQL("INSERT INTO k VALUES ('12', 1, '2.5', 3, 4, 5.5, 6)");
  TDBTable t = DB->query("SELECT i, b, r, f, t, v, l, COUNT(*) AS n, i * 1.5 AS e FROM k");
  const int types[] = {1, 0, 2, 0, 3, 0, 0, 0, 0};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(t.columnType(c), types[c]) << c;
  EXPECT_EQ(t.fieldAsInteger("i"), 12);  // stored as text, read as INTEGER
  EXPECT_EQ(t.fieldAsString("r"), "2,5");
  EXPECT_EQ(t.fieldAsString("f"), "3");
  EXPECT_EQ(t.fieldAsString("t"), "4");
  EXPECT_EQ(t.fieldAsString("v"), "5.5");  // a text column keeps SQLite's text
  EXPECT_EQ(errorOf([&] { t.fieldAsInteger("l"); }), "Not an integer or numeric field");  // text kind
  EXPECT_EQ(t.fieldAsInteger("n"), 1);
  EXPECT_EQ(t.fieldAsString("e"), "18");

  // An expression column keeps each value as SQLite gives it, whatever the first row held.
  TDBTable u = DB->query("SELECT NULL AS x UNION ALL SELECT 2 UNION ALL SELECT 2.75");
  std::vector<QString> seen;
  for (; !u.eof(); u.next()) seen.push_back(u.fieldAsString("x"));
  EXPECT_EQ(seen, (std::vector<QString>{"", "2", "2,75"}));
}

TEST_F(DBFixture, CursorAndFieldErrors) {
  DB->execSQL("INSERT INTO besitzer (id) VALUES (1), (2), (3)");
  TDBTable t = DB->query("SELECT id FROM besitzer ORDER BY id");
  EXPECT_EQ(t.count(), 3);
  EXPECT_TRUE(t.last());
  EXPECT_EQ(t.fieldAsInteger("id"), 3);
  EXPECT_TRUE(t.next());
  EXPECT_TRUE(t.eof());
  EXPECT_FALSE(t.next());
  EXPECT_EQ(t.count(), 0);  // past the last row
  EXPECT_EQ(errorOf([&] { t.fieldByName("id"); }), "Table is at End of File");
  EXPECT_TRUE(t.first());
  EXPECT_EQ(t.fieldAsInteger("id"), 1);
  EXPECT_EQ(errorOf([&] { t.fieldByName("nix"); }), "Field not found in dataset: nix");

  TDBTable empty = DB->query("SELECT id FROM besitzer WHERE id = 99");
  EXPECT_TRUE(empty.eof());
  EXPECT_EQ(empty.count(), 0);
  EXPECT_FALSE(empty.first());
  EXPECT_FALSE(empty.last());
  EXPECT_FALSE(empty.failed());
  EXPECT_EQ(errorOf([&] { empty.fieldByName("id"); }), "Field id Not found. Empty dataset");
  t.close();
  EXPECT_TRUE(t.eof());
}

TEST_F(DBFixture, RejectedSqlRaisesWithPhaseStatementAndMessage) {
  struct Case {
    bool read;
    const char* sql;
    const char* message;
  };
  const Case cases[] = {
      {true, "SELECT nix FROM besitzer",
       "Error executing SQL \"SELECT nix FROM besitzer\" : no such column: nix"},
      {true, "", "Could not prepare SQL statement \"\""},
      {false, "UPDATE fehlt SET a=1", "Error executing SQL \"UPDATE fehlt SET a=1\" : no such table: fehlt"},
      {false, "SELECT 1", "Error executing SQL statement \"SELECT 1\" : another row available"},
      {false, "   ", "Could not prepare SQL statement \"   \""},
  };
  for (const Case& c : cases) {
    const QString sql = QString::fromUtf8(c.sql);
    const QString got = c.read ? errorOf([&] { DB->query(sql); }) : errorOf([&] { DB->execSQL(sql); });
    EXPECT_EQ(got, QString::fromUtf8(c.message));
  }
  // Several statements run as a whole: the second fails, the first is undone.
  EXPECT_NE(
      errorOf([&] { DB->execSQL("INSERT INTO besitzer (id) VALUES (1); INSERT INTO fehlt VALUES (2);"); }),
      "no exception");
  EXPECT_EQ(DB->query("SELECT COUNT(*) AS n FROM besitzer").fieldAsInteger("n"), 0);
  DB->execSQL("INSERT INTO besitzer (id) VALUES (1); INSERT INTO besitzer (id) VALUES (2);");
  EXPECT_EQ(DB->query("SELECT COUNT(*) AS n FROM besitzer").fieldAsInteger("n"), 2);
  EXPECT_EQ(DB->changes(), 1);
  EXPECT_EQ(DB->lastInsertID(), 2);
}

TEST_F(DBFixture, ClosedFlagEmptiesQueriesAndNoReleasedConnectionIsUsed) {
  DB->execSQL("INSERT INTO besitzer (id) VALUES (1)");
  const QString second = dir_.write("zweite.db3", {});
  auto other = std::make_unique<TDBase>(second);

  other->close();
  EXPECT_TRUE(dbClosed);
  TDBTable t = DB->query("SELECT id FROM besitzer");  // every object comes up empty
  EXPECT_TRUE(t.failed());
  EXPECT_TRUE(t.eof());
  EXPECT_EQ(t.count(), 0);
  DB->execSQL("INSERT INTO besitzer (id) VALUES (2)");  // its own connection is still open

  // A later open clears the flag; the closed object still never touches its released connection.
  auto third = std::make_unique<TDBase>(dir_.write("dritte.db3", {}));
  EXPECT_FALSE(dbClosed);
  EXPECT_TRUE(other->query("SELECT 1").failed());
  EXPECT_TRUE(errorOf([&] { other->execSQL("CREATE TABLE x (a)"); }).startsWith("Database is closed"));
  EXPECT_EQ(other->lastInsertID(), 0);
  other->close();  // a second close is harmless and sets the flag again
  EXPECT_TRUE(DB->query("SELECT id FROM besitzer").failed());

  // Closing one object after another releases each object's own connection.
  third->close();
  EXPECT_FALSE(third->isOpen());
  DB->close();
  EXPECT_FALSE(DB->isOpen());
  closeAndFree(other);
  EXPECT_EQ(other, nullptr);
  EXPECT_TRUE(dbClosed);
}

TEST_F(DBFixture, Windows1252TextsReadBack) {
  // "Müller" and "Grüße €" in Windows-1252 bytes, stored by another program.
  rawExec(
      "INSERT INTO besitzer (id, name, vorname) VALUES (1, CAST(X'4DFC6C6C6572' AS TEXT), "
      "CAST(X'4772FCDF652080' AS TEXT))");
  DB->execSQL(QStringLiteral("INSERT INTO besitzer (id, name) VALUES (2, 'Müller')"));
  TDBTable t = DB->query("SELECT name, vorname FROM besitzer ORDER BY id");
  EXPECT_EQ(t.fieldAsString("name"), QStringLiteral("Müller"));
  EXPECT_EQ(t.fieldAsString("vorname"), QStringLiteral("Grüße €"));
  t.next();
  EXPECT_EQ(t.fieldAsString("name"), QStringLiteral("Müller"));
  EXPECT_EQ(t.fieldAsBytes("name"), QByteArray("M\xC3\xBCller"));  // written as UTF-8
}

TEST_F(DBFixture, TypedTextsSurviveValueListInsertAndUpdate) {
  const QString nasty[] = {
      QStringLiteral("name"), QStringLiteral("O'Brien \"Bob\""),
      QStringLiteral("a+!b"), QStringLiteral("zwei\r\nZeilen"),
      QStringLiteral("x; y"), QStringLiteral("'); DROP TABLE besitzer; --"),
      QStringLiteral("''"),   QStringLiteral("%s und %s"),
  };
  DB->execSQL("INSERT INTO besitzer (id, name, vorname, ort) VALUES (1, 'Alt', 'Alt', 'Ort 1')");
  for (const QString& v : nasty) {
    // New record through the value list.
    clearFields();
    addField("id", "2");
    addTextField("name", v);
    addTextField("vorname", v + v);
    DB->execSQL("INSERT INTO besitzer (" + replaceStr(sFelder, "%s", ",") + ") VALUES (" +
                unmaskQuotesSQL(sWerte) + ");");
    // Changed record through formatSQL.
    clearFields();
    addTextField("name", v);
    addField("[index]", "5");
    addTextField("vorname", v);
    DB->execSQL("UPDATE besitzer SET " + formatSQL(replaceStr(sFelder + "%s", "%s", "=%s"), sWerte) +
                " WHERE id=1");

    TDBTable t = DB->query("SELECT id, name, vorname, ort, [index] FROM besitzer ORDER BY id");
    ASSERT_EQ(t.count(), 2) << v.toStdString();
    EXPECT_EQ(t.fieldAsString("name"), v);
    EXPECT_EQ(t.fieldAsString("vorname"), v);
    EXPECT_EQ(t.fieldAsString("ort"), "Ort 1");
    EXPECT_EQ(t.fieldAsInteger("index"), 5);
    t.next();
    EXPECT_EQ(t.fieldAsString("name"), v);
    EXPECT_EQ(t.fieldAsString("vorname"), v + v);
    DB->execSQL("DELETE FROM besitzer WHERE id=2");
  }
}

TEST_F(DBFixture, ColumnsOfATable) {
  QStringList names;
  EXPECT_EQ(DB->getColumns("besitzer", names), 9);
  EXPECT_EQ(names.first(), "id");
  EXPECT_EQ(names.at(7), "index");
  EXPECT_TRUE(columnExists("BESITZER", "Vorname"));
  EXPECT_FALSE(columnExists("besitzer", "strasse"));
  EXPECT_EQ(DB->getColumns("fehlt", names), 0);
}

TEST_F(DBFixture, LiteralHelpersRunInSqlite) {
  DB->execSQL(
      "INSERT INTO besitzer (id, name, geburt) VALUES (1, '50% Rabatt', 45000.75), (2, '500 Rabatt', 0)");
  TDBTable t = DB->query("SELECT id FROM besitzer WHERE name LIKE " + likeLiteral("50%", false, true));
  ASSERT_EQ(t.count(), 1);
  EXPECT_EQ(t.fieldAsInteger("id"), 1);
  t = DB->query("SELECT " + sqlMonth("geburt") + " AS m, " + sqlYear("geburt") +
                " AS y FROM besitzer WHERE id=1");
  EXPECT_EQ(t.fieldAsString("m"), "03");
  EXPECT_EQ(t.fieldAsString("y"), "2023");
  t = DB->query("SELECT id FROM besitzer WHERE name = " + sqlLiteral("'); DROP TABLE besitzer; --"));
  EXPECT_EQ(t.count(), 0);
  // Older statements with double-quoted texts still run.
  DB->execSQL("UPDATE besitzer SET ort=\"Bonn\" WHERE id=2");
  EXPECT_EQ(DB->query("SELECT ort FROM besitzer WHERE id=2").fieldAsString("ort"), "Bonn");
}
