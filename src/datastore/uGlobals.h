#pragma once

// The program-wide state that every window reads: folders and names fixed at start, the language,
// the version, the logged-in user and his rights, the current customer and order, the print list,
// and the shared constant tables. Folders end with a separator. resetGlobals() gives every value its
// start value again (tests, a new login).
//
// Kept elsewhere: the settings values and the tenant in frame/uSettings.h, the working date
// `periode` in datastore/uDatum.h, the database objects and folder in datastore/uDB.h.

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// --- set at start ---
extern QString exeDir;              // program folder
extern QString dataDir;             // the user's data folder: "Zaumora" in the application-data folder
extern QString iniName;             // main ini file name in dataDir
extern QString reportsDir;          // report layout folder below dataDir, "reports" or "reports/<code>"
extern QString reportsOriginalDir;  // reportsDir + "/original": the factory layouts
extern std::array<quint16, 4> versionNummern;  // major, minor, release, build
extern QString versionText;                    // "%d.%d.%d.%d" of versionNummern
extern QString rechnerIDText;                  // the per-machine identifier, scrambled
extern QString langName;                       // user-interface language, "deutsch"
extern QString langCode;                       // its code, "de"
extern QString landCode;                       // country code, main ini [International] Land

// --- run state ---
// Start value of bBeenden.
inline constexpr bool startAbbrechen = false;
extern bool bBeenden;      // the program is stopping, or no login has succeeded yet
extern bool bDebug;        // debug trace on
extern bool bErsterStart;  // the main window has not been shown yet in this run
extern int nDoppelklick;   // main ini [Allgemein] Doppelklick: 0 opens details, 1 takes into the order

// --- the logged-in user ---
extern QString aktBenutzer;  // user name, written into erstelltvon columns
// Rights bits of the logged-in user: a set bit locks the area away (0 = everything open).
enum BenutzerRecht : quint16 {
  rechtPferde = 1,
  rechtAdressen = 2,
  rechtStall = 4,
  rechtAbrechnung = 8,
  rechtFinanzen = 16,
};
extern quint16 benutzerRechte;

// --- current records, handed between windows ---
extern int aktKundeID;              // current customer, 0 = none
extern QString aktKundeName;        // its list caption, ", " and first name; empty when none
extern QString besitzerListeModus;  // "Pfd": the next customer list shows the current horse's owners
extern int aktAuftragID;            // current order
extern bool neuFuerAktKunde;        // the horse or stable window creates a record for the customer
extern bool verbindeMitAktKunde;    // ... or picks one and links it to the customer

// --- print hand-over ---
struct aDruckList {
  int id = 0;  // record (order) to print
  QString caption;
};
extern std::vector<aDruckList> druckListe;
extern int druckKontext;     // which catalogue the print dialog lists
extern int druckFormularNr;  // the entry to preselect

// --- looked up at the main window's start ---
extern QString lastschriftNid;  // nid of the payment type "Lastschrift", "n/a" when there is none

// --- constant tables ---
// Order-position kinds 0..3.
extern const std::array<QString, 4> positionsArten;
extern const std::array<QString, 4> positionsArtenKurz;
// Hoof positions of the hoof protocols: caption and stored key.
struct THufStellung {
  QString caption;
  QString key;
};
extern const std::array<THufStellung, 5> hufStellungVorne;
extern const std::array<THufStellung, 5> hufStellungHinten;

// Gives every value above its start value.
void resetGlobals();

// --- small helpers over the databases ---
// Customers that are neither the empty row (id 0) nor in the recycle bin.
int countBesitzer();
// The next free debtor number: the highest stored one + 1 over all customers (recycle bin
// included); the configured start number (startDebitor) while no customer has one; at least 1.
int nextDebitorNr();
// The next free creditor number of the suppliers, by the same rule with startKreditor.
int nextKreditorNr();
// nid of the payment type "Lastschrift" as text, "n/a" when there is none.
QString getLastschriftID();
// The non-empty towns of a postcode from the postcode database, in the stored order. False (orte
// untouched) when that database is not open; a database error raises.
bool orteZurPLZ(const QString& plz, QStringList& orte);
