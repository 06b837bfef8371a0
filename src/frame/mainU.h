#pragma once

#include <QString>
#include <QVector>

#include "documents/mahnungU.h"

class IniFile;

// Start-up reading of the main window: what it counts, reads and shows before the first paint.

// Due vaccinations and worm cures in the working week, due fleet services in the working month;
// counted once when the main window is created. They colour the side menu.
extern int faelligeImpfungen;
extern int faelligeWartungen;

// The main window's caption: application title, version, build stamp and schema version.
QString baueTitel();

// Index of the status panel under x (panels laid out from the left with these widths); -1 beyond
// the last one.
int statusPanelBeiX(int x, const QVector<int>& breiten);

// Rights mask of aktBenutzer from table kennwort; a user without a row keeps the mask 0.
void leseBenutzerRechte();
// True when the rights mask locks the area (a BenutzerRecht bit) away.
bool rechtGesperrt(int bit);

// The tenant (row 1 of settingsmandant) as far as the main window shows it.
struct TMandantName {
  QString name;
  QString vorname;
};
TMandantName leseMandantName();
// True while the tenant still carries the name of the example tenant every new data set starts with.
bool istBeispielMandant(const TMandantName& m);

// Settings the main window takes from the main ini at start.
struct THauptfensterIni {
  bool offsetIni = false;  // [DB] bOffsetIni
  int idBasis = 0;         // [DB] idBASIS
  bool debug = false;      // [Allgemein] b_debug_win (not read under a debugger)
  bool ersteSchritte = false;
  QString fensterStatus = QStringLiteral("wsNormal");  // [Hauptfenster] maximiert
  int links = 100, oben = 50, breite = 990, hoehe = 650;
  int einfacheDarstellung = 0;
  int doppelklick = 0;
  int zweiteWaehrung = 1;
  QString fibu = QStringLiteral("DATEVCSV");
  int stdAuftragsTyp = 10;
  QString zahlungsartKasse;
  int nachkommastellen = 2;
  int nachkommaRunden = 0;
  QString zahlenBis;
  QString bezahltText;
  int zahlungszielTextErgaenzen = 1;
  QString mahngebuehrText;
};
// Reads the keys with their defaults. Fewer than 2 decimal places tell the user, become 2 and are
// written back.
THauptfensterIni leseHauptfensterIni(IniFile& ini, bool debuggerAktiv);
