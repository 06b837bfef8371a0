#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

// The program start before the login: folders, language, file names, the single-instance guard and
// the first-start copy of the shipped data sets. Folders end with '/'.

// Main ini [Allgemein] login: 1 shows the login dialog, anything else logs in automatically.
extern int loginModus;
// The decimal separator in force after the login applied the regional settings; windows that change
// the separator for a while go back to it.
extern QChar startDezimaltrenner;

// The user's application-data folder: the environment variable APPDATA when set, else the XDG
// data home (~/.local/share).
QString appDataOrdner();
// The per-user data folder "Zaumora" in the application-data folder.
QString datenOrdner();

// User-interface language from "lang.ini" in the data folder, [Allgemein] Sprache and SpracheKurz.
// A missing file or key gives German.
struct Sprache {
  QString name = QStringLiteral("deutsch");
  QString code = QStringLiteral("de");
};
Sprache leseSprache(const QString& dataDir);

// Name of the main ini in the data folder: "Zaumora.ini" for German, else "Zaumora_<code>.ini".
QString iniNameFuer(const QString& langCode);
// Report layout folder relative to the data folder ("reports", "reports/fr"), and its factory copies.
QString reportsDirFuer(const QString& langCode);
QString reportsOriginalDirFuer(const QString& reportsDir);
// "%d.%d.%d.%d" of the program's version numbers.
QString versionTextAus(int major, int minor, int release, int build);

// True for German, or when the catalogue of the language exists below the program folder of the
// translation (setMoProgrammOrdner); otherwise shows the plain message "Error! translation file not
// found:" with the path and returns false.
bool pruefeUebersetzung(const QString& langCode);

// The one running instance per user: a lock file in the data folder. A lock left behind by an
// instance that crashed is taken over; a lock held by a running instance refuses the start.
class Einzelinstanz {
 public:
  Einzelinstanz();
  ~Einzelinstanz();
  Einzelinstanz(const Einzelinstanz&) = delete;
  Einzelinstanz& operator=(const Einzelinstanz&) = delete;

  // Creates the data folder when missing and takes the lock. False only when another running
  // instance holds it; a folder that cannot hold a lock lets the start go on unguarded.
  bool erwerben(const QString& dataDir);
  bool gehalten() const;

  static QString lockDatei(const QString& dataDir);

 private:
  std::unique_ptr<QLockFile> lock_;
};

// The message a second start shows, in the language of its own lang.ini (not translated).
QString laeuftBereitsText(const QString& langCode);

// The data sets of a folder: every "*.db3" file whose name holds neither "plz" nor "blz" (in any
// letter case), in the order the file system returns them.
QStringList datenbankDateien(const QString& folder);
// The database folder: the configured db_pfad when it is not blank, else the data folder; with a
// trailing '/'.
QString datenbankOrdner(const QString& dbPfad, const QString& dataDir);

// The shipped data sets: the empty one and the demo.
inline const QString leereDatenbank = QStringLiteral("trabolux_d.db3");
inline const QString demoDatenbank = QStringLiteral("trabolux_demo.db3");

// First start: when the database folder holds no data set, creates it and copies the shipped
// data sets from the program folder into it, writable for the user. Existing files are never
// overwritten. Returns false (after an error message) when a copy failed; true otherwise.
bool ersterStartKopieren(const QString& dbFolder, const QString& exeDir);

// Everything the start decides before the login, in order: the computer identifier, the data
// folder and lang.ini, the single-instance guard, the program folder, the catalogue test (falling
// back to German), the main ini name and loginModus, the report folders, the translation, the
// version text, the stop flag and the date names; on a first start the shipped data sets are
// copied into the database folder. False when another instance runs: its message has been shown
// and the program ends without touching any file.
bool startVorbereiten(Einzelinstanz& instanz, const QString& programmOrdner);
