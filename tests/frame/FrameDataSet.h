#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "datastore/uDB.h"
#include "datastore/uGlobals.h"
#include "frame/uSettings.h"
#include "frame/ui/uFormHelper.h"
#include "support/Support.h"
#include "support/TestDataSet.h"

namespace frametest {

// A fresh test data set as DB, a temporary data folder holding the main ini, and the settings at
// their start values; everything program-wide is reset afterwards.
class FrameDataSet : public testsupport::DataSetTest {
 protected:
  void SetUp() override {
    resetGlobals();
    resetSettings();
    dataDir = daten_.path() + u'/';
    setMainIniPath(hauptIniPfad());
  }
  void TearDown() override {
    setMainIniPath(QString());
    resetSettings();
    resetGlobals();
  }

  static void sql(const QString& statement) { DB->execSQL(statement); }
  // Writes a file below the data folder (the main ini by default).
  QString schreibe(const QByteArray& text, const QString& name = QStringLiteral("Zaumora.ini")) const {
    return daten_.write(name, text);
  }
  QString datenDatei(const QString& name) const { return daten_.file(name); }

 private:
  testsupport::TempDir daten_;
};

}  // namespace frametest
