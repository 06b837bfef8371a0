#include "frame/loginU.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include "datastore/uDB.h"
#include "datastore/uDB_Help.h"
#include "datastore/uDatum.h"
#include "datastore/uGlobals.h"
#include "datastore/uTranslate.h"
#include "frame/uSettings.h"
#include "frame/uStart.h"
#include "platform/Errors.h"
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"
#include "platform/LocaleSettings.h"
#include "platform/Messages.h"

QString hilfeDatei;

namespace {

const QString kAllgemein = QStringLiteral("Allgemein");
const QString kInternational = QStringLiteral("International");
const QString kDB3 = QStringLiteral(".db3");

IniFile hauptIni() {
  return IniFile(hauptIniPfad());
}

// The working date from a date text, as the status bar's date change takes it.
void arbeitsdatumAusText(const QString& datum) {
  TDateTime tag = 0;
  if (!tryStrToDate(datum.trimmed(), tag))
    throw EConvertError(QStringLiteral("'%1' ist kein gültiges Datum").arg(datum));
  arbeitsdatumSetzen(tag);
}

// A data set named with another extension is looked for as "*.db3". False (after the message) when
// there is none.
bool dateinameMitDB3() {
  if (dbName.endsWith(kDB3)) return true;
  const QString db3Name = dbName.left(qMax(0, dbName.size() - 4)) + kDB3;
  if (!QFileInfo::exists(dbDir + db3Name)) {
    msg::error(_("Falsches Datenbankformat (%s)").replace(QStringLiteral("%s"), dbName));
    return false;
  }
  dbName = db3Name;
  const QString frage = QStringLiteral("Datenbank %1 als Standard setzen? (Ja)").arg(dbName);
  if (msg::show({msg::Kind::Information, msg::Buttons::YesNo, {}, frage}) == msg::Answer::Yes)
    saveDBStandard();
  return true;
}

// A write that is rolled back at once: a data set SQLite cannot write to (file or folder
// write-protected) is marked read-only. A data set that another program has locked for the moment
// is not write-protected.
void schreibtest() {
  if (DB->readOnly()) return;
  try {
    TDBTransaction tx(*DB);
    TDBTable t = DB->query(QStringLiteral("PRAGMA user_version"));
    const QString version = t.eof() ? QStringLiteral("0") : t.fieldByIndex(0).toString();
    t.close();
    DB->execSQL(QStringLiteral("PRAGMA user_version=") + version);
  } catch (const ESQLiteException& e) {
    if (e.sqliteCode() == SQLITE_BUSY || e.sqliteCode() == SQLITE_LOCKED) return;
    DB->setReadOnly(true);
  }
}

void einstellungenLaden() {
  settingsLaden();
  settingsPlanerLaden();
  leseDatevIni();
  leseGripsIni();
  leseBananaIni();
  leseRechnungskreis(rechKreis, rechStart);
  leseEinstellungenIni();
  settings2Laden();
}

// Opens a postcode or bank-code database of the program folder; a file that cannot be opened
// switches its option off in the main ini for good.
void nachschlageDBOeffnen(std::unique_ptr<TDBase>& db, int& option, const QString& endung,
                          const QString& key) {
  if (option != 1) return;
  try {
    db = std::make_unique<TDBase>(exeDir + landCode + endung);
  } catch (const EProgramError&) {
    hauptIni().writeInteger(kInternational, key, 0);
    option = 0;
  }
}

// The change journal of the main database. A write-protected data set is never changed, so a
// journal that cannot be created there does not stop the login.
void journalEinschalten() {
  try {
    DB->setJournal(true);
  } catch (const EJournalError&) {
    if (!DB->readOnly()) throw;
  }
}

// Everything after the database file has been opened; false when the login is refused.
bool anmeldenAufDB(const QString& user, const QString& password, const TUpdateProgress& progress) {
  if (!checkDBUpdate(user, progress, kMinDBVersion)) return false;
  // After the schema check: an update opens the data set anew.
  schreibtest();
  einstellungenLaden();
  if (!passwortPruefen(user, password)) {
    msg::error(_("Ungültiger Benutzername und/oder Passwort!") + QStringLiteral("\rkeine Zugriffsrechte"));
    return false;
  }
  aktBenutzer = user;

  const IniFile ini = hauptIni();
  plzAuto = ini.readInteger(kInternational, QStringLiteral("PLZAuto"), 1);
  blzAuto = ini.readInteger(kInternational, QStringLiteral("BLZAuto"), 1);
  landCode = ini.readString(kInternational, QStringLiteral("Land"), QStringLiteral("D"));
  nachschlageDBOeffnen(dbPLZ, plzAuto, QStringLiteral("_plz.db3"), QStringLiteral("PLZAuto"));
  nachschlageDBOeffnen(dbBLZ, blzAuto, QStringLiteral("_blz.db3"), QStringLiteral("BLZAuto"));

  journalEinschalten();
  return true;
}

}  // namespace

bool loginInit() {
  readLocaleSettings();
  const IniFile ini = hauptIni();
  dbPfad = ini.readString(kAllgemein, QStringLiteral("db_pfad"));
  dbName = ini.readString(kAllgemein, QStringLiteral("db_name"), kStandardDBName);
  aktBenutzer = ini.readString(kAllgemein, QStringLiteral("Anmeldung_User"), kAdminBenutzer);
  hilfeDatei = exeDir + QStringLiteral("Zaumora.chm");
  arbeitsdatumSetzen(heute());
  return true;
}

QString datenbankFehltText(const QString& datei) {
  return _("Datenbank nicht gefunden!") + QStringLiteral("\r\r") + _("Pfad") + QStringLiteral(" => ") +
         QDir::toNativeSeparators(datei);
}

void setDBPfad() {
  dbDir = datenbankOrdner(dbPfad, dataDir);
}

DBListe fillDBListe() {
  DBListe liste;
  liste.namen = datenbankDateien(dbDir);
  liste.auswahl = static_cast<int>(liste.namen.indexOf(dbName));
  return liste;
}

void selectDBAusListe(const QString& eintrag, bool asDefault) {
  if (eintrag.isEmpty()) return;
  dbName = eintrag;
  if (asDefault) saveDBStandard();
}

void saveDBStandard() {
  IniFile ini = hauptIni();
  ini.writeString(kAllgemein, QStringLiteral("db_pfad"), dbDir);
  ini.writeString(kAllgemein, QStringLiteral("db_name"), dbName);
}

void checkVersionUpdate() {
  const QString update = QStringLiteral("Update");
  IniFile ini = hauptIni();
  if (ini.readInteger(update, versionText, 0) != 0) return;
  if (versionText == QLatin1String("3.1.1.558")) {
    autoUpdatePruefen = true;
    ini.writeInteger(kAllgemein, QStringLiteral("AutoCheckUpdateInternet"), 1);
  }
  ini.writeInteger(update, versionText, 1);
}

bool passwortPruefen(const QString& user, const QString& password) {
  TDBTable t = DB->query(QStringLiteral("SELECT password FROM kennwort WHERE username=") + sqlLiteral(user));
  if (t.eof()) return user == kAdminBenutzer && password.isEmpty();
  for (; !t.eof(); t.next()) {
    if (t.fieldAsString(QStringLiteral("password")) == password) return true;
  }
  return false;
}

bool doLogin(const QString& datum, const QString& user, const QString& password,
             const TUpdateProgress& progress) {
  // A login attempt starts from scratch: nothing of an earlier attempt stays open.
  datenbankenSchliessen();
  arbeitsdatumAusText(datum);
  hauptIni().writeString(kAllgemein, QStringLiteral("Anmeldung_User"), user);
  if (!dateinameMitDB3()) return false;
  checkVersionUpdate();

  const QString datei = dbDir + dbName;
  if (!QFileInfo::exists(datei)) {
    msg::error(datenbankFehltText(datei));
    return false;
  }

  DB = std::make_unique<TDBase>(datei);
  progVersion = versionText;
  try {
    if (anmeldenAufDB(user, password, progress)) return true;
  } catch (...) {
    datenbankenSchliessen();
    throw;
  }
  datenbankenSchliessen();
  return false;
}

bool anmeldenOhneDialog() {
  loginInit();
  setDBPfad();
  try {
    return doLogin(dateToStr(heute()), kAdminBenutzer, QString(), {});
  } catch (const std::exception& e) {
    msg::error(QString::fromStdString(e.what()));
    return false;
  }
}

void datenbankenSchliessen() {
  closeAndFree(dbPLZ);
  closeAndFree(dbBLZ);
  closeAndFree(DB);
}
