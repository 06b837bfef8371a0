#pragma once

#include <gtest/gtest.h>

#include <QFile>

#include <sqlite3.h>

#include "datastore/uDB.h"
#include "support/Support.h"

// A small data set of its own in a temporary folder, opened as DB.
class DBFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.write(QStringLiteral("data.db3"), {});
    DB = std::make_unique<TDBase>(path_);
    dbDir = dir_.path() + u'/';
    clearFields();
    DB->execSQL(
        "CREATE TABLE besitzer (id INTEGER, name TEXT, vorname TEXT, ort TEXT, betrag REAL, "
        "geburt REAL, bild BLOB, [index] INTEGER, papierkorb INTEGER)");
  }
  void TearDown() override { closeAndFree(DB); }

  // Runs a statement on a second connection, past the layer (what another program stores).
  void rawExec(const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  testsupport::TempDir dir_;
  testsupport::GermanFormat german_;
  QString path_;
};
