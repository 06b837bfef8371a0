#include "frame/uStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include "datastore/uTranslate.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"

namespace {
QString mitTrenner(const QString& folder) {
  return folder.endsWith(u'/') ? folder : folder + u'/';
}

bool istDeutsch(const QString& langCode) {
  return langCode == QLatin1String("de");
}
}  // namespace

QString appDataOrdner() {
  const QString appData = qEnvironmentVariable("APPDATA");
  if (!appData.isEmpty()) return mitTrenner(appData);
  return mitTrenner(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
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

QString uebersetzungsDatei(const QString& exeDir, const QString& langCode) {
  return exeDir + QStringLiteral("locale/") + langCode + QStringLiteral("/LC_MESSAGES/default.mo");
}

bool pruefeUebersetzung(const QString& langCode, const QString& exeDir) {
  if (istDeutsch(langCode)) return true;
  const QString datei = uebersetzungsDatei(exeDir, langCode);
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

namespace {
// Copies through a temporary name, so a broken copy never looks like a data set.
bool kopiereBeschreibbar(const QString& from, const QString& to) {
  const QString tmp = to + QStringLiteral(".part");
  QFile::remove(tmp);
  if (!QFile::copy(from, tmp)) return false;
  QFile::setPermissions(tmp, QFile::permissions(tmp) | QFile::ReadOwner | QFile::WriteOwner);
  if (!QFile::rename(tmp, to)) {
    QFile::remove(tmp);
    return false;
  }
  return true;
}
}  // namespace

bool ersterStartKopieren(const QString& dbFolder, const QString& exeDir) {
  if (!datenbankDateien(dbFolder).isEmpty()) return true;
  QDir().mkpath(dbFolder);
  for (const QString& name : {leereDatenbank, demoDatenbank}) {
    const QString ziel = dbFolder + name;
    if (QFileInfo::exists(ziel)) continue;
    if (!kopiereBeschreibbar(exeDir + name, ziel)) {
      msg::error(_("Die mitgelieferte Datenbank konnte nicht kopiert werden:") + QStringLiteral("\r\r") +
                 QDir::toNativeSeparators(exeDir + name) + QStringLiteral(" => ") +
                 QDir::toNativeSeparators(ziel));
      return false;
    }
  }
  return true;
}
