#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "support/Support.h"

namespace testsupport {

// The shipped data sets as the build wrote them into the program folder.
QString emptyDataSetFile();
QString demoDataSetFile();

// A file of the data-set sources (resources/data), such as the column list.
QString dataSourceFile(const QString& name);

// A fresh copy of a shipped data set in a temporary folder, opened as DB while the object lives
// (dbDir and dbName point at the copy); closed again when the object goes. Throws when the data
// set has not been built.
class TestDataSet {
 public:
  explicit TestDataSet(const QString& source = emptyDataSetFile());
  ~TestDataSet();
  TestDataSet(const TestDataSet&) = delete;
  TestDataSet& operator=(const TestDataSet&) = delete;

  QString path() const { return path_; }
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
  QString path_;
};

// Fixture of the database tests: every test starts on its own copy of the empty data set.
class DataSetTest : public ::testing::Test {
 protected:
  TestDataSet dataSet_;
};

}  // namespace testsupport
