#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "datastore/uGlobals.h"
#include "datastore/uTranslate.h"
#include "frame/uStart.h"
#include "platform/Machine.h"
#include "support/FakeMachine.h"
#include "support/Support.h"

namespace {

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
    saved_ = qgetenv(name);
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  ~ScopedEnv() {
    if (had_)
      qputenv(name_, saved_);
    else
      qunsetenv(name_);
  }

 private:
  const char* name_;
  bool had_;
  QByteArray saved_;
};

TEST(StartFolders, DataFolderFollowsAppDataElseXdgDataHome) {
  testsupport::TempDir tmp;
  {
    ScopedEnv appData("APPDATA", tmp.path().toLocal8Bit());
    EXPECT_EQ(datenOrdner(), tmp.path() + "/Zaumora/");
  }
  ScopedEnv appData("APPDATA", QByteArray());
  ScopedEnv xdg("XDG_DATA_HOME", (tmp.path() + "/xdg").toLocal8Bit());
  EXPECT_EQ(datenOrdner(), tmp.path() + "/xdg/Zaumora/");
}

TEST(StartFolders, LanguageDecidesIniNameAndReportFolders) {
  struct Case {
    const char* code;
    const char* ini;
    const char* reports;
  } cases[] = {
      {"de", "Zaumora.ini", "reports"},
      {"en", "Zaumora_en.ini", "reports/en"},
      {"fr", "Zaumora_fr.ini", "reports/fr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(iniNameFuer(c.code), c.ini);
    EXPECT_EQ(reportsDirFuer(c.code), c.reports);
    EXPECT_EQ(reportsOriginalDirFuer(reportsDirFuer(c.code)), QString(c.reports) + "/original");
  }
  EXPECT_EQ(versionTextAus(3, 2, 0, 17), "3.2.0.17");
}

TEST(StartFolders, LangIniGivesLanguageAndDefaultsToGerman) {
  testsupport::TempDir tmp;
  const QString dir = tmp.path() + "/";
  Sprache s = leseSprache(dir);
  EXPECT_EQ(s.name, "deutsch");
  EXPECT_EQ(s.code, "de");

  tmp.write("lang.ini", "[allgemein]\r\nsprache=francais\r\nSPRACHEKURZ=fr\r\n");
  s = leseSprache(dir);
  EXPECT_EQ(s.name, "francais");
  EXPECT_EQ(s.code, "fr");
}

TEST(StartFolders, MissingCatalogueIsReportedOnceAndGermanNeedsNone) {
  testsupport::TempDir exe;
  const QString exeDir = exe.path() + "/";
  exe.write("locale/fr/LC_MESSAGES/default.mo", "x");
  testsupport::MessageRecorder rec;
  setMoProgrammOrdner(exeDir);

  EXPECT_TRUE(pruefeUebersetzung("de"));
  EXPECT_TRUE(pruefeUebersetzung("fr"));
  EXPECT_TRUE(rec.boxes().empty());

  EXPECT_FALSE(pruefeUebersetzung("en"));
  ASSERT_EQ(rec.boxes().size(), 1u);
  EXPECT_TRUE(rec.last().startsWith("Error! translation file not found:\r\r"));
  EXPECT_TRUE(rec.last().endsWith("locale/en/LC_MESSAGES/default.mo"));
  setMoProgrammOrdner({});
}

// --- Single instance

// Run as a child process: takes the instance lock of $ZAUMORA_LOCK_DIR, says so, and waits until its
// standard input closes. The tests below end it normally or kill it.
TEST(InstanceLockHolder, HoldsLockUntilStdinCloses) {
  const QString dir = qEnvironmentVariable("ZAUMORA_LOCK_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "helper for the instance tests";
  Einzelinstanz instanz;
  ASSERT_TRUE(instanz.erwerben(dir));
  std::fputs("locked\n", stdout);
  std::fflush(stdout);
  char buf[16];
  while (std::fgets(buf, sizeof buf, stdin)) {
  }
}

class InstanceTest : public ::testing::Test {
 protected:
  QString dataDir() const { return tmp_.path() + "/Zaumora/"; }

  // Starts a first instance in another process and waits until it holds the lock.
  void startFirstInstance() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZAUMORA_LOCK_DIR", dataDir());
    first_.setProcessEnvironment(env);
    first_.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=InstanceLockHolder.HoldsLockUntilStdinCloses"});
    ASSERT_TRUE(first_.waitForStarted(10000));
    while (!first_.readAllStandardOutput().contains("locked"))
      ASSERT_TRUE(first_.waitForReadyRead(10000)) << "first instance took no lock";
  }

  void TearDown() override {
    if (first_.state() != QProcess::NotRunning) {
      first_.kill();
      first_.waitForFinished();
    }
  }

  testsupport::TempDir tmp_;
  QProcess first_;
};

TEST_F(InstanceTest, SecondStartIsRefusedWhileFirstRunsAndAdmittedAfterItEnded) {
  startFirstInstance();
  EXPECT_FALSE(Einzelinstanz().erwerben(dataDir()));
  // A lock does not go stale by age while its instance runs (an instance may run for weeks).
  QFile lockFile(Einzelinstanz::lockDatei(dataDir()));
  ASSERT_TRUE(lockFile.open(QIODevice::Append));
  ASSERT_TRUE(
      lockFile.setFileTime(QDateTime::currentDateTime().addDays(-7), QFileDevice::FileModificationTime));
  lockFile.close();
  EXPECT_FALSE(Einzelinstanz().erwerben(dataDir()));

  first_.closeWriteChannel();
  ASSERT_TRUE(first_.waitForFinished(10000));
  EXPECT_EQ(first_.exitCode(), 0);
  EXPECT_FALSE(QFileInfo::exists(Einzelinstanz::lockDatei(dataDir())));

  Einzelinstanz again;
  EXPECT_TRUE(again.erwerben(dataDir()));
  EXPECT_TRUE(again.gehalten());
}

TEST_F(InstanceTest, LockOfCrashedInstanceDoesNotBlockTheStart) {
  startFirstInstance();
  first_.kill();
  ASSERT_TRUE(first_.waitForFinished(10000));
  ASSERT_TRUE(QFileInfo::exists(Einzelinstanz::lockDatei(dataDir()))) << "a crash leaves its lock behind";

  Einzelinstanz next;
  EXPECT_TRUE(next.erwerben(dataDir()));
  // ... and now holds it against a third start.
  EXPECT_FALSE(Einzelinstanz().erwerben(dataDir()));
}

TEST(InstanceText, AlreadyRunningInLanguageOfLangIni) {
  EXPECT_EQ(laeuftBereitsText("de"), "Die Anwendung läuft bereits!");
  EXPECT_EQ(laeuftBereitsText("en"), "Application already running!");
  EXPECT_EQ(laeuftBereitsText("fr"), "Application already running!");
}

// --- Data sets on the first start

class FirstStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    exeDir_ = exe_.path() + "/";
    exe_.write(leereDatenbank, "empty data set");
    exe_.write(demoDatenbank, "demo data set");
    // The program folder may be write-protected; the copies must not be.
    for (const QString& n : {leereDatenbank, demoDatenbank})
      QFile::setPermissions(exeDir_ + n, QFile::ReadOwner | QFile::ReadGroup);
    dbDir_ = data_.path() + "/Zaumora/";
  }

  testsupport::TempDir exe_;
  testsupport::TempDir data_;
  QString exeDir_;
  QString dbDir_;
};

TEST_F(FirstStartTest, CreatesFolderAndCopiesBothDataSetsWritable) {
  testsupport::MessageRecorder rec;
  ASSERT_TRUE(ersterStartKopieren(dbDir_, exeDir_));
  EXPECT_TRUE(rec.boxes().empty());
  for (const QString& n : {leereDatenbank, demoDatenbank}) {
    QFile f(dbDir_ + n);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << n.toStdString();
  }
  EXPECT_EQ(QFile(dbDir_ + demoDatenbank).size(), QString("demo data set").size());
  QStringList found = datenbankDateien(dbDir_);
  found.sort();
  EXPECT_EQ(found, QStringList({leereDatenbank, demoDatenbank}));
}

TEST_F(FirstStartTest, FolderWithDataSetStaysAsItIs) {
  testsupport::TempDir db;
  db.write("stall.db3", "mine");
  db.write("D_plz.db3", "postcodes");
  ASSERT_TRUE(ersterStartKopieren(db.path() + "/", exeDir_));
  EXPECT_EQ(datenbankDateien(db.path() + "/"), QStringList({"stall.db3"}));
}

TEST_F(FirstStartTest, PostcodeAndBankFilesAreNoDataSets) {
  testsupport::TempDir db;
  db.write("D_PLZ.db3", "");
  db.write("d_Blz.db3", "");
  db.write("notes.txt", "");
  EXPECT_TRUE(datenbankDateien(db.path()).isEmpty());
  ASSERT_TRUE(ersterStartKopieren(db.path() + "/", exeDir_));
  EXPECT_TRUE(QFileInfo::exists(db.file(demoDatenbank)));
}

TEST_F(FirstStartTest, MissingShippedFileIsReportedAndLeavesNoHalfCopy) {
  QFile::remove(exeDir_ + demoDatenbank);
  testsupport::MessageRecorder rec;
  EXPECT_FALSE(ersterStartKopieren(dbDir_, exeDir_));
  ASSERT_EQ(rec.boxes().size(), 1u);
  EXPECT_EQ(rec.boxes()[0].kind, msg::Kind::Error);
  EXPECT_FALSE(QFileInfo::exists(dbDir_ + demoDatenbank));
  EXPECT_FALSE(QFileInfo::exists(dbDir_ + demoDatenbank + ".part"));
}

TEST(StartFolders, DatabaseFolderIsConfiguredPathElseDataFolder) {
  EXPECT_EQ(datenbankOrdner("", "/home/u/Zaumora/"), "/home/u/Zaumora/");
  EXPECT_EQ(datenbankOrdner("   ", "/home/u/Zaumora/"), "/home/u/Zaumora/");
  EXPECT_EQ(datenbankOrdner("/srv/stall", "/home/u/Zaumora/"), "/srv/stall/");
  EXPECT_EQ(datenbankOrdner(" /srv/stall/ ", "/home/u/Zaumora/"), "/srv/stall/");
}

// --- The start sequence up to the login

class StartSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    exe_.write(leereDatenbank, "empty");
    exe_.write(demoDatenbank, "demo");
    resetGlobals();
  }
  void TearDown() override {
    resetGlobals();
    setMoProgrammOrdner({});
    setMoSprache({});
    moCodeSetzen();
  }

  QString dataFolder() const { return appData_.path() + "/Zaumora/"; }
  bool start(Einzelinstanz& instanz) { return startVorbereiten(instanz, exe_.path()); }
  QStringList filesInDataDir() const {
    QStringList out;
    QDirIterator it(dataFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    out.sort();
    return out;
  }

  testsupport::TempDir appData_;
  testsupport::TempDir exe_;
  ScopedEnv env_{"APPDATA", appData_.path().toLocal8Bit()};
  testsupport::FakeMachine machine_;
  testsupport::MessageRecorder rec_;
};

TEST_F(StartSequenceTest, FirstStartSetsUpDataFolderNamesAndDataSets) {
  Einzelinstanz instanz;
  ASSERT_TRUE(start(instanz));
  EXPECT_TRUE(rec_.boxes().empty());
  EXPECT_EQ(dataDir, dataFolder());
  EXPECT_EQ(exeDir, exe_.path() + "/");
  EXPECT_EQ(langName, "deutsch");
  EXPECT_EQ(langCode, "de");
  EXPECT_EQ(iniName, "Zaumora.ini");
  EXPECT_EQ(loginModus, 1);
  EXPECT_EQ(reportsDir, "reports");
  EXPECT_EQ(reportsOriginalDir, "reports/original");
  EXPECT_EQ(versionText,
            versionTextAus(versionNummern[0], versionNummern[1], versionNummern[2], versionNummern[3]));
  EXPECT_FALSE(bBeenden);
  EXPECT_FALSE(rechnerIDText.isEmpty());
  EXPECT_NE(rechnerIDText, getRechnerID()) << "kept scrambled";
  EXPECT_TRUE(QFileInfo::exists(dataFolder() + leereDatenbank));
  EXPECT_TRUE(QFileInfo::exists(dataFolder() + demoDatenbank));
}

TEST_F(StartSequenceTest, MissingCatalogueFallsBackToGerman) {
  appData_.write("Zaumora/lang.ini", "[Allgemein]\r\nSprache=english\r\nSpracheKurz=en\r\n");
  Einzelinstanz instanz;
  ASSERT_TRUE(start(instanz));
  EXPECT_EQ(rec_.boxes().size(), 1u);
  EXPECT_EQ(langName, "deutsch");
  EXPECT_EQ(langCode, "de");
  EXPECT_EQ(iniName, "Zaumora.ini");
  EXPECT_EQ(reportsDir, "reports");
}

TEST_F(StartSequenceTest, OtherLanguageHasItsOwnIniAndReportFolder) {
  appData_.write("Zaumora/lang.ini", "[Allgemein]\r\nSprache=francais\r\nSpracheKurz=fr\r\n");
  appData_.write("Zaumora/Zaumora_fr.ini", "[Allgemein]\r\nlogin=0\r\n");
  appData_.write("Zaumora/Zaumora.ini", "[Allgemein]\r\nlogin=1\r\n");
  exe_.write("locale/fr/LC_MESSAGES/default.mo", "x");
  Einzelinstanz instanz;
  ASSERT_TRUE(start(instanz));
  EXPECT_TRUE(rec_.boxes().empty());
  EXPECT_EQ(iniName, "Zaumora_fr.ini");
  EXPECT_EQ(loginModus, 0);
  EXPECT_EQ(reportsDir, "reports/fr");
  EXPECT_EQ(reportsOriginalDir, "reports/fr/original");
}

TEST_F(StartSequenceTest, DataSetsGoToTheConfiguredDatabaseFolder) {
  testsupport::TempDir db;
  appData_.write("Zaumora/Zaumora.ini", ("[Allgemein]\r\ndb_pfad=" + db.path() + "\r\n").toUtf8());
  Einzelinstanz instanz;
  ASSERT_TRUE(start(instanz));
  EXPECT_TRUE(QFileInfo::exists(db.file(demoDatenbank)));
  EXPECT_FALSE(QFileInfo::exists(dataFolder() + demoDatenbank));
}

TEST_F(StartSequenceTest, SecondStartIsRefusedInItsOwnLanguageAndWritesNothing) {
  Einzelinstanz first;
  ASSERT_TRUE(start(first));
  appData_.write("Zaumora/lang.ini", "[Allgemein]\r\nSprache=english\r\nSpracheKurz=en\r\n");
  QFile::remove(dataFolder() + demoDatenbank);
  const QStringList before = filesInDataDir();
  rec_.clear();

  Einzelinstanz second;
  EXPECT_FALSE(start(second));
  EXPECT_EQ(rec_.texts(), QStringList({"Application already running!"}));
  EXPECT_EQ(filesInDataDir(), before);
}

}  // namespace
