#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "datastore/uDB.h"
#include "datastore/uDB_Update.h"
#include "datastore/uGlobals.h"
#include "platform/Errors.h"
#include "support/Support.h"
#include "support/TestDataSet.h"

namespace {

TEST(DBUpdateFormats, StoredVersionTextAndBackupTimeStamp) {
  EXPECT_EQ(dbVersionText(2.0f), "2");
  EXPECT_EQ(dbVersionText(8.5f), "8.5");
  EXPECT_EQ(dbVersionText(5.1f), "5.09999990463257");
  EXPECT_EQ(dbVersionText(8.6f), "8.60000038146973");

  EXPECT_EQ(sicherungsZeitstempel(QDateTime(QDate(2016, 3, 1), QTime(14, 5, 9))), "2016-03-01-14- 5- 9");
  EXPECT_EQ(sicherungsZeitstempel(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))), "2024-12-31-23-59-59");
  EXPECT_EQ(sicherungsZeitstempel(QDateTime(QDate(2024, 1, 2), QTime(0, 0, 0))), "2024-01-02- 0- 0- 0");
}

TEST(DBUpdateFormats, VersionPassesWithinTolerance) {
  struct Case {
    double version;
    bool passes;
  } cases[] = {
      {8.5, true},  {8.49, true}, {8.48, false}, {8.6, true}, {static_cast<double>(8.6f), true},
      {1.0, false}, {0.0, false}, {6.2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(dbVersionReicht(c.version, 8.5), c.passes);
  }
  // A version read back from its stored form still counts as the version it was written for.
  EXPECT_TRUE(dbVersionReicht(5.09999990463257, 5.1));
}

const char* const kVersionTable =
    "CREATE TABLE IF NOT EXISTS \"_dbversion\" ([nID] INTEGER, [db_version] TEXT, [prog_version] TEXT, "
    "[changedate] REAL, "
    "[user] TEXT, [rechnerid] TEXT, [rechnerid2] TEXT, [rechnerid3] TEXT, [rechnerid4] TEXT, [rechnerid5] "
    "TEXT)";

// A small data set with a log table that the test steps write into, and a set of registered steps.
class DBUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = tmp_.write("stall.db3", "");
    DB = std::make_unique<TDBase>(file_);
    DB->execSQL("CREATE TABLE lauf (v TEXT)");
    progVersion = "3.2.0.1";
    rechnerIDText = "PC-EINS";
    dbVersion = 0;
    saved_ = setUpdateSteps({logStep(2.0f, kVersionTable), logStep(5.1f), logStep(6.2f),
                             logStep(7.0f, "CREATE TABLE neu70 (id INTEGER)"),
                             logStep(8.6f, "ALTER TABLE neu70 ADD COLUMN name TEXT")});
  }
  void TearDown() override {
    setUpdateSteps(std::move(saved_));
    closeAndFree(DB);
  }

  // A step that logs its version and runs one more statement.
  static UpdateStep logStep(float v, const QString& sql = {}) {
    return {v, [v, sql](const UpdateContext&) {
              DB->execSQL("INSERT INTO lauf (v) VALUES ('" + dbVersionText(v) + "')");
              if (!sql.isEmpty()) DB->execSQL(sql);
            }};
  }

  void withVersions(const QStringList& versions) {
    DB->execSQL(kVersionTable);
    for (const QString& v : versions) DB->execSQL("INSERT INTO _dbversion (db_version) VALUES ('" + v + "')");
  }

  QStringList column(const QString& sql) {
    QStringList out;
    for (TDBTable t = DB->query(sql); !t.eof(); t.next()) out << t.fieldByIndex(0).toString();
    return out;
  }
  QStringList stepsRun() { return column("SELECT v FROM lauf ORDER BY rowid"); }
  QStringList backups() const {
    return QDir(tmp_.file("savebase")).entryList(QDir::Files | QDir::NoDotAndDotDot);
  }

  testsupport::TempDir tmp_;
  QString file_;
  std::vector<UpdateStep> saved_;
};

TEST_F(DBUpdateTest, ReadsVersionFromTheVersionTable) {
  EXPECT_EQ(leseDBVersion(), 1.0) << "no table";
  withVersions({});
  EXPECT_EQ(leseDBVersion(), 0.0) << "no row";
  withVersions({"2", "8.5", "5.09999990463257"});
  EXPECT_DOUBLE_EQ(leseDBVersion(), 8.5);
  withVersions({"8.60000038146973"});
  EXPECT_DOUBLE_EQ(leseDBVersion(), static_cast<double>(8.6f)) << "under German separators too";
  DB->execSQL("DELETE FROM _dbversion");
  withVersions({"kaputt"});
  EXPECT_THROW(leseDBVersion(), EConvertError);
}

TEST_F(DBUpdateTest, NewEnoughDataSetPassesWithoutCopyOrQuestion) {
  for (const char* v : {"8.5", "8.49", "8.60000038146973"}) {
    SCOPED_TRACE(v);
    DB->execSQL("DROP TABLE IF EXISTS _dbversion");
    withVersions({v});
    testsupport::MessageRecorder rec;
    EXPECT_TRUE(checkDBUpdate("vexor", {}, 8.5));
    EXPECT_TRUE(rec.boxes().empty());
    EXPECT_TRUE(stepsRun().isEmpty());
    EXPECT_TRUE(backups().isEmpty());
  }
}

TEST_F(DBUpdateTest, OldDataSetIsBackedUpAskedAndUpdatedStepByStep) {
  withVersions({"2", "6.19999980926514"});
  const QByteArray before = [&] {
    QFile f(file_);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  testsupport::MessageRecorder rec;
  rec.answer(msg::Answer::Yes);

  EXPECT_TRUE(checkDBUpdate("anna", {}, 8.5));

  ASSERT_EQ(rec.boxes().size(), 1u);
  EXPECT_EQ(rec.boxes()[0].kind, msg::Kind::Information);
  EXPECT_EQ(rec.boxes()[0].buttons, msg::Buttons::YesNo);
  EXPECT_EQ(rec.last(),
            "Datenbank-Version = 6.20; mind. Version 8.50 erforderlich!\r\rAnpassung jetzt vornehmen?");

  EXPECT_EQ(stepsRun(), QStringList({"7", "8.60000038146973"}));
  EXPECT_EQ(column("SELECT name FROM pragma_table_info('neu70') WHERE name='name'"), QStringList({"name"}));
  EXPECT_DOUBLE_EQ(dbVersion, static_cast<double>(8.6f));

  TDBTable rows =
      DB->query("SELECT rowid AS r, * FROM _dbversion WHERE prog_version IS NOT NULL ORDER BY rowid");
  ASSERT_EQ(rows.rowCount(), 2);
  for (QString v : {"7", "8.60000038146973"}) {
    EXPECT_EQ(rows.fieldAsString("db_version"), v);
    EXPECT_EQ(rows.fieldAsInteger("nID"), rows.fieldAsInteger("r"));
    EXPECT_EQ(rows.fieldAsString("prog_version"), "3.2.0.1");
    EXPECT_EQ(rows.fieldAsString("user"), "anna");
    EXPECT_EQ(rows.fieldAsString("rechnerid"), "PC-EINS");
    EXPECT_GT(rows.fieldAsDouble("changedate"), 40000.0);
    rows.next();
  }

  // The backup holds the file as it was before the update.
  const QStringList copies = backups();
  ASSERT_EQ(copies.size(), 1);
  EXPECT_TRUE(copies[0].endsWith("_stall.db3"));
  EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\d-[ \d]\d-[ \d]\d-[ \d]\d_stall\.db3$)")
                  .match(copies[0])
                  .hasMatch());
  QFile copy(tmp_.file("savebase/" + copies[0]));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), before);

  // The next check finds the data set up to date.
  rec.clear();
  EXPECT_TRUE(checkDBUpdate("anna", {}, 8.5));
  EXPECT_TRUE(rec.boxes().empty());
}

TEST_F(DBUpdateTest, StepsRunFromTheVersionTheFileHas) {
  struct Case {
    QStringList versions;  // empty list: table without rows; {"-"}: no table
    QStringList run;
  } cases[] = {
      {{"-"}, {"2", "5.09999990463257", "6.19999980926514", "7", "8.60000038146973"}},
      {{}, {"2", "5.09999990463257", "6.19999980926514", "7", "8.60000038146973"}},
      {{"5.09999990463257"}, {"6.19999980926514", "7", "8.60000038146973"}},
      {{"8.48"}, {"8.60000038146973"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.versions.join(",").toStdString());
    DB->execSQL("DROP TABLE IF EXISTS _dbversion");
    DB->execSQL("DROP TABLE IF EXISTS neu70");
    DB->execSQL("DELETE FROM lauf");
    if (c.versions != QStringList({"-"})) withVersions(c.versions);
    if (c.versions == QStringList({"8.48"})) DB->execSQL("CREATE TABLE neu70 (id INTEGER)");
    testsupport::MessageRecorder rec;
    ASSERT_TRUE(checkDBUpdate("vexor", {}, 8.5));
    EXPECT_EQ(stepsRun(), c.run);
  }
}

TEST_F(DBUpdateTest, DecliningLeavesTheCopyAndAnUnchangedUsableDataSet) {
  withVersions({"6.19999980926514"});
  testsupport::MessageRecorder rec;
  rec.answer(msg::Answer::No);

  EXPECT_FALSE(checkDBUpdate("vexor", {}, 8.5));
  EXPECT_EQ(rec.boxes().size(), 1u);
  EXPECT_EQ(backups().size(), 1);
  ASSERT_TRUE(DB && DB->isOpen());
  EXPECT_TRUE(stepsRun().isEmpty());
  EXPECT_EQ(column("SELECT db_version FROM _dbversion"), QStringList({"6.19999980926514"}));
}

TEST_F(DBUpdateTest, NoUpdateWithoutBackup) {
  withVersions({"6.19999980926514"});
  tmp_.write("savebase", "a file where the backup folder should be");
  testsupport::MessageRecorder rec;

  EXPECT_FALSE(checkDBUpdate("vexor", {}, 8.5));
  ASSERT_EQ(rec.boxes().size(), 1u) << "an error, and no question";
  EXPECT_EQ(rec.boxes()[0].kind, msg::Kind::Error);
  ASSERT_TRUE(DB && DB->isOpen());
  EXPECT_TRUE(stepsRun().isEmpty());
  EXPECT_EQ(column("SELECT db_version FROM _dbversion"), QStringList({"6.19999980926514"}));
}

TEST_F(DBUpdateTest, FailingStepLeavesTheVersionBeforeItAndTheNextRunResumes) {
  withVersions({"6.19999980926514"});
  std::vector<UpdateStep> steps = updateSteps();
  steps.back() = {8.6f, [](const UpdateContext&) {
                    DB->execSQL("INSERT INTO lauf (v) VALUES ('8.6')");
                    DB->execSQL("CREATE TABLE halb (id INTEGER)");
                    DB->execSQL("ALTER TABLE gibtsnicht ADD COLUMN x TEXT");
                  }};
  setUpdateSteps(steps);
  testsupport::MessageRecorder rec;

  EXPECT_THROW(checkDBUpdate("vexor", {}, 8.5), ESQLiteException);
  EXPECT_EQ(stepsRun(), QStringList({"7"})) << "step 7 stays, step 8.6 left nothing";
  EXPECT_TRUE(column("SELECT name FROM sqlite_master WHERE name='halb'").isEmpty());
  EXPECT_EQ(column("SELECT db_version FROM _dbversion ORDER BY rowid"),
            QStringList({"6.19999980926514", "7"}));
  EXPECT_DOUBLE_EQ(dbVersion, 7.0);

  steps.back() = logStep(8.6f);
  setUpdateSteps(steps);
  rec.answer(msg::Answer::Yes);
  EXPECT_TRUE(checkDBUpdate("vexor", {}, 8.5));
  EXPECT_EQ(stepsRun(), QStringList({"7", "8.60000038146973"}));
}

TEST_F(DBUpdateTest, UpdateStatementsNeverReachTheJournal) {
  withVersions({"7"});
  DB->execSQL("CREATE TABLE neu70 (id INTEGER)");
  dbVersion = 7.0;
  DB->setJournal(true);
  DB->execSQL("INSERT INTO lauf (v) VALUES ('vorher')");

  EXPECT_TRUE(updateDB("vexor", {}));
  EXPECT_TRUE(DB->journalOn()) << "journaling back on afterwards";
  DB->execSQL("INSERT INTO lauf (v) VALUES ('nachher')");

  QFile journal(DB->journalFile());
  ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
  const QByteArray text = journal.readAll();
  EXPECT_TRUE(text.contains("'vorher'"));
  EXPECT_TRUE(text.contains("'nachher'"));
  EXPECT_FALSE(text.contains("8.6")) << text.toStdString();
  EXPECT_FALSE(text.contains("_dbversion"));
}

TEST(DBUpdateShipped, ShippedDataSetIsUpToDate) {
  testsupport::TestDataSet ds;
  testsupport::MessageRecorder rec;
  EXPECT_TRUE(checkDBUpdate("vexor", {}, 8.5));
  EXPECT_DOUBLE_EQ(dbVersion, static_cast<double>(8.6f));
  EXPECT_TRUE(rec.boxes().empty());
  EXPECT_FALSE(QFileInfo::exists(ds.dir().file("savebase")));
}

}  // namespace

TEST_F(DBUpdateTest, StepsThatStopShortOfTheMinimumRefuseTheDataSet) {
  setUpdateSteps({logStep(2.0f, kVersionTable), logStep(5.1f)});
  withVersions({"2"});
  testsupport::MessageRecorder rec;
  rec.answer(msg::Answer::Yes);
  EXPECT_FALSE(checkDBUpdate("vexor", {}, 8.5));
  EXPECT_EQ(stepsRun(), QStringList({"5.09999990463257"}));
  ASSERT_EQ(rec.boxes().size(), 2u);
  EXPECT_EQ(rec.boxes()[1].kind, msg::Kind::Error);
  EXPECT_TRUE(rec.last().contains("8.50"));
}
