#pragma once

#include <gtest/gtest.h>

#include <QFile>

#include <ostream>

#include <sqlite3.h>

#include "datastore/uDB.h"
#include "datastore/uGlobals.h"
#include "support/Support.h"

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (const QString& s : l) *os << ' ' << '"' << s.toStdString() << '"';
  *os << " }";
}

// A small data set of its own in a temporary folder, opened as DB, with the counter table.
class DBFixture : public ::testing::Test {
 protected:
  static constexpr const char* kSchema =
      "CREATE TABLE besitzer (id INTEGER, name TEXT, vorname TEXT, ort TEXT, betrag REAL, "
      "geburt REAL, bild BLOB, [index] INTEGER, papierkorb INTEGER);"
      "CREATE TABLE pferd (nid INTEGER, name TEXT);"
      "CREATE TABLE \"_tblOffsets\" (tbl TEXT, idMax INTEGER);";

  void SetUp() override {
    idBasis = 0;
    useIniOffsets = false;
    rechnerIDText = QStringLiteral("PC-TEST");
    path_ = newDataSet(QStringLiteral("data.db3"));
    DB = std::make_unique<TDBase>(path_);
    dbDir = dir_.path() + u'/';
    clearFields();
  }
  void TearDown() override {
    closeAndFree(DB);
    idBasis = 0;
    useIniOffsets = false;
  }

  // A file with the schema, not opened.
  QString newDataSet(const QString& name) {
    const QString path = dir_.write(name, {});
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
  }

  // Runs a statement on a second connection, past the layer (what another program stores).
  void rawExec(const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  // The lines of DB's journal file.
  QStringList journalLines() const {
    QFile f(DB->journalFile());
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }

  // The first column of the first row as a number.
  static int scalar(const QString& sql) {
    const TDBTable t = DB->query(sql);
    return t.fieldAsInteger(t.columnName(0));
  }

  testsupport::TempDir dir_;
  testsupport::GermanFormat german_;
  QString path_;
};
