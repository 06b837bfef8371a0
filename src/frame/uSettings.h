#pragma once

#include <QString>

#include <array>

struct THauptfensterIni;

// Program settings: the settings tables of the main database, the main ini and the ini files of the
// accounting exports, loaded into program-wide values that every window reads. A window that
// changes a setting writes the stored value and the program-wide copy.

// A bank account of the tenant.
struct TBank {
  QString bank;  // bank name
  QString konto;
  QString blz;
  QString iban;
  QString bicSwift;
};

// The tenant's own data, heading every printed document.
struct TMandant {
  QString vorname;
  QString name;
  QString vollName;  // vorname + " " + name; name alone without first name
  QString bezeichnung;
  QString strasse;
  QString plzOrt;
  QString telefon;
  QString fax;
  QString mobil;
  QString email;
  QString ustIdNummer;
  QString steuernummer;
  QString webseite;
  TBank bank1;
  TBank bank2;
};

// The address block of letters and invoices.
struct tAdresse {
  int id = 0;  // customer (or supplier) id
  QString anrede;
  QString name;
  QString vorname;
  QString anzeigeName;  // name + ", " + vorname
  QString vollerName;   // vorname + " " + name
  QString zusatz;
  QString strasse;
  QString plzOrt;
  QString plz;
  QString ort;
  QString nummer;  // customer number, or a supplier's creditor number
  QString email;
};

// Payment terms: a discount by days with an amount or a percentage.
struct TZahlungskond {
  QString text;
  QString rechtext;  // printed on the invoice
  qint16 tage = 0;
  double betrag = 0;
  double prozent = 0;
};

// --- table settings (settingsLaden) ---
extern bool autoAktuell;  // open the today view at start
extern bool autoStaelle;  // open the stable overview at start
extern int listviewStyle;
extern int buttonStyle;
extern int autoDebitor;
extern int startDebitor;
extern int autoKreditor;
extern int startKreditor;
extern double euroFaktor1;
extern double euroFaktor1Seit;  // day number
extern double euroFaktor2;
extern double euroFaktor2Seit;  // day number
extern QString basisWaehrung;
extern quint8 hauptWaehrungEuro;  // nonzero: Euro is the main currency
extern QString hauptWaehrung;     // "EUR" or basisWaehrung
extern double mwSt;
extern double mwSt2;
extern std::array<int, 5> mahnstufeTage;  // levels 1..4; index 0 unused
extern int mahnBisZum;
extern std::array<float, 5> mahngebuehr;  // levels 1..4; index 0 unused
extern int mahngebuehrEin;
extern QString hufprotokollAufRechnung;
extern quint8 abrechnungsTyp;  // 0 net, 1 gross prices
extern bool belegNrAuto;

// --- table settingsplaner (settingsPlanerLaden) ---
extern int autoPlaner;
extern int planerAktivVon;
extern int planerAktivBis;
extern int planerZeiteinheit;  // minutes
extern int planerFarbe;

// --- table settings2 (settings2Laden): stable programmes W, L, R, S, F, V ---
extern std::array<QString, 6> programmNamen;
extern std::array<QString, 6> programmKuerzel;

// --- main ini (leseRechnungskreis, leseEinstellungenIni) ---
extern QString rechKreis;
extern int rechStart;
extern QString rechStartText;
extern int rechStartWert;
extern bool rechKreisNeu;
extern int rechNrAuto;
extern int rechNrWechsel;
extern bool offeneRechnungen;
extern quint8 laGruppeRechnung;
extern quint8 laReihenfolge;
extern quint8 rechnungPferdStall;
extern bool rechPostenBrutto;
extern QString infoZeile;
extern bool umsatzsteuerZeile;
extern std::array<QString, 7> summenTexte;  // lines 1..6; index 0 unused
extern QString belegPraefixE;
extern int belegStartE;
extern QString belegPraefixA;
extern int belegStartA;
extern int plzAuto;
extern int blzAuto;
extern int iniVersion;
extern QString logoDatei;
extern bool logoProportional;
extern bool autoUpdatePruefen;
extern bool notizPlainText;
extern quint8 schnelleingabeModus;

// --- main ini, read when the main window is created (leseHauptfensterIni) ---
extern int einfacheDarstellung;
extern int zweiteWaehrungAus;
extern int stdAuftragsTyp;
extern QString zahlungsartKasse;
extern int nachkommastellen;
extern int nachkommaRunden;
extern QString zahlenBisText;
extern QString bezahltText;
extern int zahlungszielTextErgaenzen;
extern QString mahngebuehrText;

// --- accounting-export ini files ---
extern QString gripsVerzeichnis;
extern QString gripsBuchungen;
extern QString gripsKonten;
extern QString gripsKostenstellen;
extern QString bananaVerzeichnis;
extern QString bananaBuchungen;
extern int rechInFiBu;
extern int kasseInFiBu;
extern int rechNrAlpha;

// The current tenant.
extern TMandant aktMandant;

// Gives every value above its start value (a new login, tests).
void resetSettings();

// Loaders. Database errors propagate as the database layer's exception; an empty table leaves the
// values as they were; a missing ini file or key gives the key's default.
void settingsLaden();
void settingsPlanerLaden();
void settings2Laden();
void leseRechnungskreis(QString& kreis, int& start);
void leseEinstellungenIni();
void iniMigration();
void leseDatevIni();
void leseGripsIni();
void leseBananaIni();
void leseMandant(int nMandant, TMandant& m);
// Takes the main-ini values the main window read at its creation.
void hauptfensterEinstellungenUebernehmen(const THauptfensterIni& h);

// Paths of the main ini and of the accounting-export ini files.
QString hauptIniPfad();
QString datevIniPfad();
QString gripsIniPfad();
QString bananaIniPfad();
