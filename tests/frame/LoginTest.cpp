#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <memory>

#include "WindowKit.h"
#include "datastore/uDB.h"
#include "datastore/uDB_Update.h"
#include "datastore/uDatum.h"
#include "datastore/uGlobals.h"
#include "frame/loginU.h"
#include "frame/uSettings.h"
#include "frame/ui/Login.h"
#include "frame/ui/uFormHelper.h"
#include "platform/IniFile.h"
#include "support/FakeDesktop.h"
#include "support/FakeShell.h"
#include "support/Support.h"
#include "support/TestDataSet.h"

namespace {

using testsupport::MessageRecorder;
using testsupport::TempDir;

const QString kUngueltig = QStringLiteral("Ungültiger Benutzername und/oder Passwort!\rkeine Zugriffsrechte");

// Program folder, data folder with its main ini, and a copy of the demo data set in its own
// database folder, as the start leaves them before the login.
class LoginTest : public ::testing::Test {
 protected:
  LoginTest() : dataSet_(testsupport::demoDataSetFile()) {
    resetGlobals();
    resetSettings();
    exeDir = programm_.path() + u'/';
    dataDir = daten_.path() + u'/';
    iniName = QStringLiteral("Zaumora.ini");
    versionText = QStringLiteral("9.1.0.7");
    rechnerIDText = QStringLiteral("Q7X2");
    plzAuto = blzAuto = 1;
    // The data set's folder comes from the main ini, as in a real start.
    dbPfad = dataSet_.dir().path() + u'/';
    dbName = QFileInfo(dataSet_.path()).fileName();
    ini().writeString("Allgemein", "db_pfad", dbPfad);
    ini().writeString("Allgemein", "db_name", dbName);
    closeAndFree(DB);
  }
  ~LoginTest() override {
    datenbankenSchliessen();
    setUpdateSteps(savedSteps_);
  }

  IniFile ini() const { return IniFile(dataDir + iniName); }
  QString heuteText() const { return dateToStr(heute()); }

  bool login(const QString& user, const QString& password, const TUpdateProgress& progress = {}) {
    return doLogin(heuteText(), user, password, progress);
  }

  // Runs SQL on the data set while no login holds it open.
  void aendereDatenbank(const QString& sql) {
    TDBase db(dataSet_.path());
    db.execSQL(sql);
  }

  testsupport::GermanFormat german_;
  TempDir programm_;
  TempDir daten_;
  testsupport::TestDataSet dataSet_;
  MessageRecorder boxes_;
  std::vector<UpdateStep> savedSteps_ = updateSteps();
};

TEST_F(LoginTest, CorrectLoginOpensTheDataSetWithTheJournalOn) {
  aendereDatenbank(
      "UPDATE settings SET autoaktuell=2, MwSt=7.5; UPDATE settings2 SET wert='Weide' WHERE var='W'");
  ini().writeString("Abrechnung", "RechKreis", "XY");
  setDBPfad();
  const TDateTime tag = encodeDate(2025, 3, 14);
  ASSERT_TRUE(doLogin(dateToStr(tag), "vexor", "", {}));

  ASSERT_TRUE(DB);
  EXPECT_EQ(QFileInfo(DB->dbFile()).canonicalFilePath(), QFileInfo(dataSet_.path()).canonicalFilePath());
  EXPECT_TRUE(DB->journalOn());
  EXPECT_TRUE(QFileInfo::exists(DB->journalFile()));
  EXPECT_FALSE(DB->readOnly());
  EXPECT_EQ(aktBenutzer, "vexor");
  EXPECT_EQ(progVersion, "9.1.0.7");
  EXPECT_EQ(periode.datum, tag);
  EXPECT_EQ(periode.jahr, 2025);
  EXPECT_EQ(periode.kw, 11);
  EXPECT_EQ(ini().readString("Allgemein", "Anmeldung_User"), "vexor");
  EXPECT_TRUE(boxes_.boxes().empty()) << boxes_.texts().join('\n').toStdString();
  // The settings of the data set and the main ini are loaded.
  EXPECT_TRUE(autoStaelle);
  EXPECT_EQ(mwSt, 7.5);
  EXPECT_EQ(programmNamen[0], "Weide");
  EXPECT_EQ(rechKreis, "XY");

  // From now on every change reaches the journal.
  DB->execSQL("UPDATE besitzer SET name='Journal' WHERE 0");
  QFile journal(DB->journalFile());
  ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
  const QByteArray zeilen = journal.readAll();
  EXPECT_TRUE(zeilen.startsWith("Rechner-ID=Q7X2_0\r\n"));
  EXPECT_TRUE(zeilen.contains("UPDATE besitzer SET name='Journal' WHERE 0"));
}

TEST_F(LoginTest, PasswordsAreComparedExactlyAndInjectionGetsNobodyIn) {
  aendereDatenbank(
      "UPDATE kennwort SET password='Geheim1' WHERE username='vexor';"
      "INSERT INTO kennwort (nid, username, password, rechte) VALUES (2, 'anna', 'pw12', 0);"
      "INSERT INTO kennwort (nid, username, password, rechte) VALUES (3, 'O''Brien', 'x\"y''z', 0)");
  setDBPfad();
  const struct {
    const char* user;
    const char* password;
    bool passes;
  } cases[] = {
      {"vexor", "Geheim1", true},
      {"vexor", "", false},  // his row makes his password count
      {"vexor", "geheim1", false},
      {"anna", "pw12", true},
      {"anna", "pw12 ", false},
      {"Anna", "pw12", false},
      {"bert", "", false},
      {"O'Brien", "x\"y'z", true},
      {"x\" OR \"1\"=\"1", "", false},
      {"x' OR '1'='1", "", false},
      {"x' OR '1'='1' --", "", false},
      {"anna' --", "", false},
      {"vexor\" OR \"1\"=\"1", "", false},
      {"anna", "' OR '1'='1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    aktBenutzer = "vorher";
    boxes_.clear();
    EXPECT_EQ(login(c.user, c.password), c.passes);
    if (c.passes) {
      EXPECT_EQ(aktBenutzer, c.user);
      EXPECT_TRUE(boxes_.boxes().empty());
    } else {
      EXPECT_EQ(aktBenutzer, "vorher");
      EXPECT_EQ(boxes_.last(), kUngueltig);
      EXPECT_EQ(boxes_.boxes().back().kind, msg::Kind::Error);
      EXPECT_FALSE(DB);
    }
    datenbankenSchliessen();
  }
}

TEST_F(LoginTest, AdministratorWithoutRowNeedsAnEmptyPassword) {
  aendereDatenbank("DELETE FROM kennwort");
  setDBPfad();
  EXPECT_FALSE(login("vexor", "beliebig"));
  EXPECT_EQ(boxes_.last(), kUngueltig);
  EXPECT_FALSE(login("nobody", ""));
  EXPECT_TRUE(login("vexor", ""));
}

TEST_F(LoginTest, WriteProtectedDataSetLogsInMarkedReadOnly) {
  // A write version above 2 in the file header: SQLite reads the file but never writes it.
  {
    QFile f(dataSet_.path());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(18));
    ASSERT_EQ(f.write("\x03", 1), 1);
  }
  setDBPfad();
  ASSERT_TRUE(login("vexor", ""));
  EXPECT_TRUE(DB->readOnly());
  EXPECT_TRUE(DB->journalOn());
  EXPECT_EQ(aktBenutzer, "vexor");
}

TEST_F(LoginTest, OldDataSetIsUpdatedOnlyAfterTheUserAgrees) {
  aendereDatenbank("UPDATE _dbversion SET db_version='8'");
  setUpdateSteps({{8.6f, [](const UpdateContext& ctx) {
                     DB->execSQL("CREATE TABLE schritt86 (x INTEGER)");
                     if (ctx.progress) ctx.progress(0, 1, 0, 0, 0);
                   }}});
  setDBPfad();
  auto tabelleDa = [this] {
    TDBase db(dataSet_.path());
    return !db.query("SELECT name FROM sqlite_master WHERE name='schritt86'").eof();
  };

  boxes_.answer(msg::Answer::No);
  EXPECT_FALSE(login("vexor", ""));
  EXPECT_FALSE(DB);
  EXPECT_FALSE(tabelleDa());
  ASSERT_FALSE(boxes_.boxes().empty());
  EXPECT_TRUE(boxes_.last().contains("Anpassung jetzt vornehmen?"));

  int fortschritt = 0;
  boxes_.answer(msg::Answer::Yes);
  EXPECT_TRUE(login("vexor", "", [&](quint8, quint16, quint16, quint16, quint16) { ++fortschritt; }));
  EXPECT_TRUE(DB->journalOn());
  datenbankenSchliessen();
  EXPECT_TRUE(tabelleDa());
  EXPECT_EQ(fortschritt, 1);
}

TEST_F(LoginTest, DataSetNameWithAnotherExtensionIsLookedForAsDb3) {
  setDBPfad();
  QFile::copy(dataSet_.path(), dbDir + "ALT.db3");

  dbName = "ALT.DB3";
  boxes_.answer(msg::Answer::Yes);
  EXPECT_TRUE(login("vexor", ""));
  EXPECT_EQ(dbName, "ALT.db3");
  EXPECT_EQ(boxes_.boxes().front().text, "Datenbank ALT.db3 als Standard setzen? (Ja)");
  EXPECT_EQ(ini().readString("Allgemein", "db_name"), "ALT.db3");

  boxes_.clear();
  dbName = "alt.sdb";
  EXPECT_FALSE(login("vexor", ""));
  EXPECT_EQ(boxes_.last(), "Falsches Datenbankformat (alt.sdb)");

  dbName = "fehlt.db3";
  EXPECT_FALSE(login("vexor", ""));
  EXPECT_EQ(boxes_.last(),
            "Datenbank nicht gefunden!\r\rPfad => " + QDir::toNativeSeparators(dbDir + "fehlt.db3"));
  EXPECT_FALSE(DB);
}

TEST_F(LoginTest, DamagedDataSetRaisesWithEverythingClosed) {
  setDBPfad();
  dbName = "kaputt.db3";
  QFile f(dbDir + dbName);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(4096, 'x'));
  f.close();
  EXPECT_THROW(login("vexor", ""), ESQLiteException);
  EXPECT_FALSE(DB);
  EXPECT_TRUE(aktBenutzer.isEmpty());
}

TEST_F(LoginTest, MissingPostcodeFileSwitchesItsOptionOffForGood) {
  ini().writeString("International", "Land", "A");
  QFile::copy(dataSet_.path(), exeDir + "A_blz.db3");
  setDBPfad();
  ASSERT_TRUE(login("vexor", ""));
  EXPECT_EQ(landCode, "A");
  EXPECT_FALSE(dbPLZ);
  EXPECT_EQ(plzAuto, 0);
  EXPECT_EQ(ini().readInteger("International", "PLZAuto", -1), 0);
  ASSERT_TRUE(dbBLZ);
  EXPECT_EQ(blzAuto, 1);
  // The failed open leaves the main database usable.
  EXPECT_FALSE(DB->query("SELECT * FROM kennwort").eof());
}

TEST_F(LoginTest, VersionActionsRunOncePerVersion) {
  versionText = "3.1.1.558";
  autoUpdatePruefen = false;
  checkVersionUpdate();
  EXPECT_TRUE(autoUpdatePruefen);
  EXPECT_EQ(ini().readInteger("Allgemein", "AutoCheckUpdateInternet", -1), 1);
  EXPECT_EQ(ini().readInteger("Update", "3.1.1.558", 0), 1);

  autoUpdatePruefen = false;
  ini().writeInteger("Allgemein", "AutoCheckUpdateInternet", 0);
  checkVersionUpdate();
  EXPECT_FALSE(autoUpdatePruefen);
  EXPECT_EQ(ini().readInteger("Allgemein", "AutoCheckUpdateInternet", -1), 0);
}

TEST_F(LoginTest, ChooserListsDataSetsButNoPostcodeOrBankFiles) {
  setDBPfad();
  for (const char* name : {"zweite.db3", "D_PLZ.db3", "at_Blz.db3", "notiz.txt"})
    QFile(dbDir + name).open(QIODevice::WriteOnly);
  QDir(dbDir).mkdir("ordner.db3");

  const DBListe liste = fillDBListe();
  QStringList namen = liste.namen;
  namen.sort();
  EXPECT_EQ(namen, QStringList({dbName, "zweite.db3"}));
  EXPECT_EQ(liste.namen.value(liste.auswahl), dbName);

  selectDBAusListe({}, true);
  EXPECT_EQ(dbName, QFileInfo(dataSet_.path()).fileName());
  selectDBAusListe("zweite.db3", false);
  EXPECT_EQ(dbName, "zweite.db3");
  EXPECT_EQ(ini().readString("Allgemein", "db_name"), QFileInfo(dataSet_.path()).fileName());
  selectDBAusListe("zweite.db3", true);
  EXPECT_EQ(ini().readString("Allgemein", "db_name"), "zweite.db3");
  EXPECT_EQ(fillDBListe().auswahl, static_cast<int>(liste.namen.indexOf("zweite.db3")));
}

TEST_F(LoginTest, AutomaticLoginAsAdministrator) {
  ini().writeString("Allgemein", "Anmeldung_User", "anna");
  ASSERT_TRUE(anmeldenOhneDialog()) << boxes_.last().toStdString();
  EXPECT_EQ(aktBenutzer, "vexor");
  EXPECT_EQ(periode.datum, heute());
  EXPECT_TRUE(DB->journalOn());
  datenbankenSchliessen();

  // A password for the administrator stops it; the caller shows the dialog then.
  aendereDatenbank("UPDATE kennwort SET password='Geheim1' WHERE username='vexor'");
  boxes_.clear();
  EXPECT_FALSE(anmeldenOhneDialog());
  EXPECT_EQ(boxes_.last(), kUngueltig);
  EXPECT_FALSE(DB);
}

// --- The dialog

class LoginDialogTest : public LoginTest {
 protected:
  LoginDialogTest() { setScreenDpi(96); }
  ~LoginDialogTest() override { setScreenDpi(0); }

  template <class T>
  T* find(const char* name) {
    T* w = dlg_->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(w) << name;
    return w;
  }
  void click(const char* name) { find<QAbstractButton>(name)->click(); }
  void zeigen() {
    dlg_->show();
    QApplication::processEvents();
  }

  std::unique_ptr<TfrmLogin> dlg_;
};

TEST_F(LoginDialogTest, PresetsFromTheMainIniAndLogsIn) {
  ini().writeString("Allgemein", "Anmeldung_User", "###");
  bBeenden = true;
  dlg_ = std::make_unique<TfrmLogin>();
  zeigen();
  EXPECT_TRUE(boxes_.boxes().empty());
  EXPECT_EQ(find<QLineEdit>("editBenutzer")->text(), "vexor");
  EXPECT_EQ(find<QLineEdit>("editPasswort")->echoMode(), QLineEdit::Password);
  EXPECT_EQ(find<QLineEdit>("editDatum")->text(), dateToStr(heute()));
  EXPECT_EQ(find<QLabel>("lblVersion")->text(), "Version 9.1.0.7");
  EXPECT_TRUE(find<QLabel>("lblDbEngine")->text().startsWith("DBEngine SQLite 3."));
  EXPECT_FALSE(find<QWidget>("pnlDatenbanken")->isVisible());
  EXPECT_EQ(find<QListWidget>("lstDatenbanken")->currentItem()->text(), dbName);

  click("btnOK");
  EXPECT_EQ(dlg_->result(), QDialog::Accepted);
  EXPECT_FALSE(bBeenden);
  EXPECT_TRUE(DB && DB->journalOn());
}

TEST_F(LoginDialogTest, RefusedLoginKeepsTheDialogOpenWithTheChooser) {
  dlg_ = std::make_unique<TfrmLogin>();
  zeigen();
  find<QLineEdit>("editBenutzer")->setText("x\" OR \"1\"=\"1");
  click("btnOK");
  EXPECT_EQ(boxes_.last(), kUngueltig);
  EXPECT_TRUE(dlg_->isVisible());
  EXPECT_TRUE(find<QWidget>("pnlDatenbanken")->isVisible());
  EXPECT_EQ(dlg_->width(), 629);
  EXPECT_FALSE(DB);

  // The next start presets the name typed last.
  EXPECT_EQ(ini().readString("Allgemein", "Anmeldung_User"), "x\" OR \"1\"=\"1");

  // A date that is none is reported and the dialog stays open.
  find<QLineEdit>("editBenutzer")->setText("vexor");
  find<QLineEdit>("editDatum")->setText("32.13.");
  boxes_.clear();
  click("btnOK");
  EXPECT_EQ(boxes_.boxes().size(), 1u);
  EXPECT_TRUE(dlg_->isVisible());
  EXPECT_FALSE(DB);
}

TEST_F(LoginDialogTest, ChooserPicksAnotherDataSetAndCanMakeItTheDefault) {
  setDBPfad();
  QFile::copy(dataSet_.path(), dbDir + "zweite.db3");
  dlg_ = std::make_unique<TfrmLogin>();
  zeigen();
  const int schmal = dlg_->width();
  click("btnDBRechts");
  EXPECT_TRUE(find<QWidget>("pnlDatenbanken")->isVisible());
  EXPECT_EQ(dlg_->width(), 629);
  click("btnDBLinks");
  EXPECT_FALSE(find<QWidget>("pnlDatenbanken")->isVisible());
  EXPECT_EQ(dlg_->width(), schmal);

  click("btnDBRechts");
  auto* liste = find<QListWidget>("lstDatenbanken");
  ASSERT_EQ(liste->count(), 2);
  liste->setCurrentItem(liste->findItems("zweite.db3", Qt::MatchExactly).value(0));
  find<QCheckBox>("chkDBStandard")->setChecked(true);
  emit liste->itemDoubleClicked(liste->currentItem());
  EXPECT_EQ(dlg_->result(), QDialog::Accepted);
  EXPECT_EQ(QFileInfo(DB->dbFile()).fileName(), "zweite.db3");
  EXPECT_EQ(ini().readString("Allgemein", "db_name"), "zweite.db3");
}

TEST_F(LoginDialogTest, AnotherFolderIsUsedButSavedOnlyAsDefault) {
  TempDir anderer;
  QFile::copy(dataSet_.path(), anderer.file("dort.db3"));
  testsupport::FakeFolderPicker picker;
  testsupport::FakeShell shell;
  picker.choose(anderer.path());
  dlg_ = std::make_unique<TfrmLogin>();
  zeigen();
  click("btnDBRechts");
  click("btnWaehleVerzeichnis");
  ASSERT_EQ(picker.requests.size(), 1u);
  EXPECT_EQ(picker.requests[0].title, "Datenbank-Verzeichnis wählen");
  EXPECT_EQ(QDir(picker.requests[0].preselect).canonicalPath(), QDir(dataSet_.dir().path()).canonicalPath());
  EXPECT_EQ(dbDir, anderer.path() + u'/');
  EXPECT_EQ(find<QLabel>("lblDatenbank")->toolTip(), QDir::toNativeSeparators(anderer.path() + u'/'));
  auto* liste = find<QListWidget>("lstDatenbanken");
  ASSERT_EQ(liste->count(), 1);
  click("btnVerzeichnis");
  ASSERT_EQ(shell.calls().size(), 1u);
  EXPECT_EQ(QDir(shell.calls()[0].url.toLocalFile()).canonicalPath(), QDir(anderer.path()).canonicalPath());

  liste->setCurrentRow(0);
  click("btnOK");
  EXPECT_EQ(dlg_->result(), QDialog::Accepted);
  EXPECT_EQ(DB->dbFile(), anderer.file("dort.db3"));
  EXPECT_EQ(ini().readString("Allgemein", "db_pfad"), dataSet_.dir().path() + u'/');
}

TEST_F(LoginDialogTest, MissingDataSetShowsTheChooserAtOnce) {
  ini().writeString("Allgemein", "db_name", "weg.db3");
  dlg_ = std::make_unique<TfrmLogin>();
  zeigen();
  EXPECT_TRUE(find<QWidget>("pnlDatenbanken")->isVisible());
  EXPECT_TRUE(boxes_.last().startsWith("Datenbank nicht gefunden!"));
  EXPECT_TRUE(find<QLabel>("lblDatenbank")->styleSheet().contains("red"));
}

TEST_F(LoginDialogTest, EscCancelsClosingEveryDatabaseAndStopsTheProgram) {
  setDBPfad();
  QFile::copy(dataSet_.path(), exeDir + "D_blz.db3");
  DB = std::make_unique<TDBase>(dataSet_.path());
  dbBLZ = std::make_unique<TDBase>(exeDir + "D_blz.db3");
  bBeenden = false;
  dlg_ = std::make_unique<TfrmLogin>();
  windowkit::showActive(dlg_.get());
  find<QLineEdit>("editPasswort")->setFocus();
  windowkit::pressKey(Qt::Key_Escape);
  EXPECT_EQ(dlg_->result(), QDialog::Rejected);
  EXPECT_FALSE(dlg_->isVisible());
  EXPECT_TRUE(bBeenden);
  EXPECT_FALSE(DB);
  EXPECT_FALSE(dbBLZ);
}

TEST_F(LoginDialogTest, SchemaUpdateShowsItsProgressInPlaceOfTheFields) {
  aendereDatenbank("UPDATE _dbversion SET db_version='8'");
  QStringList gesehen;
  TfrmLogin* dlg = nullptr;
  setUpdateSteps({{8.6f, [&](const UpdateContext& ctx) {
                     ctx.progress(0, 3, 0, 0, 0);
                     ctx.progress(1, 3, 2, 40, 0);
                     ctx.progress(2, 3, 2, 40, 25);
                     auto* bar = dlg->findChild<QProgressBar*>("pbFortschritt");
                     gesehen << dlg->findChild<QLabel*>("lblFortschritt")->text()
                             << QString::number(bar->maximum()) << QString::number(bar->value())
                             << QString::number(bar->isVisible())
                             << QString::number(dlg->findChild<QWidget*>("pnlUnten")->isVisible());
                   }}});
  dlg_ = std::make_unique<TfrmLogin>();
  dlg = dlg_.get();
  zeigen();
  boxes_.answer(msg::Answer::Yes);
  click("btnOK");
  EXPECT_EQ(gesehen, QStringList({"2 / 3", "40", "25", "1", "0"}));
  EXPECT_EQ(dlg_->result(), QDialog::Accepted);
}

}  // namespace
