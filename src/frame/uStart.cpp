#include "frame/uStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "datastore/uDB.h"
#include "datastore/uDatum.h"
#include "datastore/uGlobals.h"
#include "datastore/uStr.h"
#include "datastore/uTranslate.h"
#include "platform/FileCopy.h"
#include "platform/IniFile.h"
#include "platform/Machine.h"
#include "platform/Messages.h"
#include "platform/SpecialFolders.h"

int loginModus = 1;
QChar startDezimaltrenner = u',';

namespace {
// How far the computer identifier is shifted in its stored form (journal header, version rows).
constexpr int rechnerIDVerschiebung = 7;

QString mitTrenner(const QString& folder) {
  return folder.endsWith(u'/') ? folder : folder + u'/';
}

bool istDeutsch(const QString& langCode) {
  return langCode == QLatin1String("de");
}
}  // namespace

QString appDataOrdner() {
  return mitTrenner(getAppDataDir());
}

QString datenOrdner() {
  return appDataOrdner() + QStringLiteral("Zaumora/");
}

Sprache leseSprache(const QString& dataDir) {
  const IniFile ini(dataDir + QStringLiteral("lang.ini"));
  Sprache s;
  s.name = ini.readString(QStringLiteral("Allgemein"), QStringLiteral("Sprache"), s.name);
  s.code = ini.readString(QStringLiteral("Allgemein"), QStringLiteral("SpracheKurz"), s.code);
  return s;
}

QString iniNameFuer(const QString& langCode) {
  if (istDeutsch(langCode)) return QStringLiteral("Zaumora.ini");
  return QStringLiteral("Zaumora_") + langCode + QStringLiteral(".ini");
}

QString reportsDirFuer(const QString& langCode) {
  if (istDeutsch(langCode)) return QStringLiteral("reports");
  return QStringLiteral("reports/") + langCode;
}

QString reportsOriginalDirFuer(const QString& reportsDir) {
  return reportsDir + QStringLiteral("/original");
}

QString versionTextAus(int major, int minor, int release, int build) {
  return QString::asprintf("%d.%d.%d.%d", major, minor, release, build);
}

bool pruefeUebersetzung(const QString& langCode) {
  if (istDeutsch(langCode)) return true;
  const QString datei = moDateiName(langCode);
  if (QFileInfo::exists(datei)) return true;
  // Shown before any catalogue is loaded, so never translated.
  msg::information(QStringLiteral("Error! translation file not found:\r\r") +
                   QDir::toNativeSeparators(datei));
  return false;
}

// --- Single instance

Einzelinstanz::Einzelinstanz() = default;
Einzelinstanz::~Einzelinstanz() = default;

QString Einzelinstanz::lockDatei(const QString& dataDir) {
  return dataDir + QStringLiteral("Zaumora.lock");
}

bool Einzelinstanz::erwerben(const QString& dataDir) {
  if (gehalten()) return true;
  QDir().mkpath(dataDir);
  auto lock = std::make_unique<QLockFile>(lockDatei(dataDir));
  // Age alone never makes a lock stale: a running instance may hold it for weeks. A lock whose
  // process is gone is stale and taken over.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    lock_ = std::move(lock);
    return true;
  }
  if (lock->error() == QLockFile::LockFailedError) return false;
  qWarning("Zaumora: no instance lock in %s", qPrintable(dataDir));
  return true;
}

bool Einzelinstanz::gehalten() const {
  return lock_ && lock_->isLocked();
}

QString laeuftBereitsText(const QString& langCode) {
  return istDeutsch(langCode) ? QStringLiteral("Die Anwendung läuft bereits!")
                              : QStringLiteral("Application already running!");
}

// --- Data sets

QStringList datenbankDateien(const QString& folder) {
  const QDir dir(folder);
  QStringList result;
  for (const QString& name :
       dir.entryList({QStringLiteral("*.db3")}, QDir::Files | QDir::Hidden, QDir::Unsorted)) {
    const QString lower = name.toLower();
    if (lower.contains(QLatin1String("plz")) || lower.contains(QLatin1String("blz"))) continue;
    result << name;
  }
  return result;
}

QString datenbankOrdner(const QString& dbPfad, const QString& dataDir) {
  const QString pfad = dbPfad.trimmed();
  return pfad.isEmpty() ? mitTrenner(dataDir) : mitTrenner(pfad);
}

bool ersterStartKopieren(const QString& dbFolder, const QString& exeDir) {
  if (!datenbankDateien(dbFolder).isEmpty()) return true;
  QDir().mkpath(dbFolder);
  for (const QString& name : {leereDatenbank, demoDatenbank}) {
    const QString ziel = dbFolder + name;
    if (QFileInfo::exists(ziel)) continue;
    if (!copyFileReplacing(exeDir + name, ziel)) {
      msg::error(_("Die mitgelieferte Datenbank konnte nicht kopiert werden:") + QStringLiteral("\r\r") +
                 QDir::toNativeSeparators(exeDir + name) + QStringLiteral(" => ") +
                 QDir::toNativeSeparators(ziel));
      return false;
    }
  }
  return true;
}

// --- The start sequence

bool startVorbereiten(Einzelinstanz& instanz, const QString& programmOrdner) {
  rechnerIDText = shiftAlnum(getRechnerID(), rechnerIDVerschiebung);

  dataDir = datenOrdner();
  const Sprache sprache = leseSprache(dataDir);
  langName = sprache.name;
  langCode = sprache.code;

  if (!instanz.erwerben(dataDir)) {
    // Plain and untranslated: no catalogue is loaded yet.
    msg::information(laeuftBereitsText(langCode));
    return false;
  }

  exeDir = mitTrenner(programmOrdner);
  setMoProgrammOrdner(exeDir);
  if (!pruefeUebersetzung(langCode)) {
    langName = QStringLiteral("deutsch");
    langCode = QStringLiteral("de");
  }

  iniName = iniNameFuer(langCode);
  const IniFile mainIni(dataDir + iniName);
  loginModus = mainIni.readInteger(QStringLiteral("Allgemein"), QStringLiteral("login"), 1);

  reportsDir = reportsDirFuer(langCode);
  reportsOriginalDir = reportsOriginalDirFuer(reportsDir);

  setMoSprache(langName);
  moCodeSetzen();
  msg::setButtonTranslator([](const QString& text) { return _(text); });

  getVersionInfo(versionNummern[0], versionNummern[1], versionNummern[2], versionNummern[3]);
  versionText = versionTextAus(versionNummern[0], versionNummern[1], versionNummern[2], versionNummern[3]);

  bBeenden = startAbbrechen;
  datumNamenInit();

  // So that the login has something to open.
  ersterStartKopieren(
      datenbankOrdner(mainIni.readString(QStringLiteral("Allgemein"), QStringLiteral("db_pfad")), dataDir),
      exeDir);
  return true;
}
