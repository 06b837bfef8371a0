#pragma once

// The login: opens the data set the user works in, brings its schema up to date, loads the
// settings, checks user and password against the users table, opens the postcode and bank-code
// databases and switches the change journal on. The login dialog (frame/ui/Login.h) and the
// automatic login at start both go through doLogin.
//
// Program-wide state written here: dbPfad, dbName, dbDir (datastore/uDB.h), aktBenutzer and
// landCode (datastore/uGlobals.h), periode (datastore/uDatum.h), plzAuto and blzAuto
// (frame/uSettings.h).

#include <QString>
#include <QStringList>

#include "datastore/uDB_Update.h"

// The built-in administrator. He may log in without a row in the users table, then only with an
// empty password.
inline const QString kAdminBenutzer = QStringLiteral("vexor");
// The oldest schema the program works with; older data sets are updated at login.
inline constexpr double kMinDBVersion = 8.5;
// The data set opened when the main ini names none.
inline const QString kStandardDBName = QStringLiteral("trabolux_demo.db3");

// Help file of the program, set by loginInit.
extern QString hilfeDatei;

// Takes the regional settings, reads db_pfad, db_name and Anmeldung_User from the main ini, sets
// the help file and makes today the working date. Always true.
bool loginInit();
// dbDir := dbPfad when it is not blank, else the data folder; with a trailing separator.
void setDBPfad();

// The data sets offered in the chooser: every "*.db3" file of dbDir whose name holds neither "plz"
// nor "blz" (any case), in the order of the file system; auswahl is the index of dbName, or -1.
struct DBListe {
  QStringList namen;
  int auswahl = -1;
};
DBListe fillDBListe();
// The chosen entry becomes dbName (an empty entry changes nothing); asDefault saves it.
void selectDBAusListe(const QString& eintrag, bool asDefault);
// Main ini [Allgemein] db_pfad := dbDir, db_name := dbName.
void saveDBStandard();
// One-time actions of a new program version, run once per version ([Update] <version> = 1).
void checkVersionUpdate();

// The login itself. datum is the working date as text in the short date format; progress shows a
// schema update (may be empty). True when the user is logged in: DB open with journaling on,
// settings loaded, aktBenutzer set. False after the reason has been shown; the main database is
// then closed. Errors of the database layer reach the caller, with the main database closed.
bool doLogin(const QString& datum, const QString& user, const QString& password,
             const TUpdateProgress& progress);

// Whether user and password may log in to the open DB. Name and password are compared exactly;
// the built-in administrator without a row in the users table passes with an empty password.
bool passwortPruefen(const QString& user, const QString& password);

// The login without dialog (main ini [Allgemein] login other than 1): the built-in administrator
// with an empty password, today's date and no progress display. An error of the database layer is
// shown and gives false, so that the caller can fall back to the dialog.
bool anmeldenOhneDialog();

// The message for a data set file that does not exist.
QString datenbankFehltText(const QString& datei);

// Closes the main, postcode and bank-code databases (cancelled login, end of program).
void datenbankenSchliessen();
