#include "frame/uSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "datastore/uDB.h"
#include "datastore/uGlobals.h"
#include "datastore/uTranslate.h"
#include "frame/mainU.h"
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"

bool autoAktuell;
bool autoStaelle;
int listviewStyle;
int buttonStyle;
int autoDebitor;
int startDebitor;
int autoKreditor;
int startKreditor;
double euroFaktor1;
double euroFaktor1Seit;
double euroFaktor2;
double euroFaktor2Seit;
QString basisWaehrung;
quint8 hauptWaehrungEuro;
QString hauptWaehrung;
double mwSt;
double mwSt2;
std::array<int, 5> mahnstufeTage;
int mahnBisZum;
std::array<float, 5> mahngebuehr;
int mahngebuehrEin;
QString hufprotokollAufRechnung;
quint8 abrechnungsTyp;
bool belegNrAuto;
int autoPlaner;
int planerAktivVon;
int planerAktivBis;
int planerZeiteinheit;
int planerFarbe;
std::array<QString, 6> programmNamen;
std::array<QString, 6> programmKuerzel;
QString rechKreis;
int rechStart;
QString rechStartText;
int rechStartWert;
bool rechKreisNeu;
int rechNrAuto;
int rechNrWechsel;
bool offeneRechnungen;
quint8 laGruppeRechnung;
quint8 laReihenfolge;
quint8 rechnungPferdStall;
bool rechPostenBrutto;
QString infoZeile;
bool umsatzsteuerZeile;
std::array<QString, 7> summenTexte;
QString belegPraefixE;
int belegStartE;
QString belegPraefixA;
int belegStartA;
int plzAuto;
int blzAuto;
int iniVersion;
QString logoDatei;
bool logoProportional;
bool autoUpdatePruefen;
bool notizPlainText;
quint8 schnelleingabeModus;
int einfacheDarstellung;
int zweiteWaehrungAus;
int stdAuftragsTyp;
QString zahlungsartKasse;
int nachkommastellen;
int nachkommaRunden;
QString zahlenBisText;
QString bezahltText;
int zahlungszielTextErgaenzen;
QString mahngebuehrText;
QString gripsVerzeichnis;
QString gripsBuchungen;
QString gripsKonten;
QString gripsKostenstellen;
QString bananaVerzeichnis;
QString bananaBuchungen;
int rechInFiBu;
int kasseInFiBu;
int rechNrAlpha;
TMandant aktMandant;

namespace {

const char* const kProgrammBuchstaben[6] = {"W", "L", "R", "S", "F", "V"};

const char* const kSummenTexte[7] = {"",
                                     "Nettobetrag",
                                     "Umsatzsteuer",
                                     "Rechnungsbetrag",
                                     "Rechnungsbetrag minus Skonto",
                                     "Stornobetrag",
                                     "Rechnungsbetrag mit Kredit"};

QString imDatenordner(const QString& relativ) {
  return QDir(dataDir).filePath(relativ);
}

// Paths stored by the Windows version use backslashes.
QString pfadAusIni(const QString& pfad) {
  QString p = pfad;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return p;
}

}  // namespace

void resetSettings() {
  autoAktuell = false;
  autoStaelle = false;
  listviewStyle = 0;
  buttonStyle = 0;
  autoDebitor = 0;
  startDebitor = 0;
  autoKreditor = 0;
  startKreditor = 0;
  euroFaktor1 = 1.0;
  euroFaktor1Seit = 0;
  euroFaktor2 = 0;
  euroFaktor2Seit = 0;
  basisWaehrung = {};
  hauptWaehrungEuro = 0;
  hauptWaehrung = {};
  mwSt = 0;
  mwSt2 = 0;
  mahnstufeTage = {};
  mahnBisZum = 0;
  mahngebuehr = {};
  mahngebuehrEin = 0;
  hufprotokollAufRechnung = {};
  abrechnungsTyp = 0;
  belegNrAuto = false;
  autoPlaner = 0;
  planerAktivVon = 0;
  planerAktivBis = 0;
  planerZeiteinheit = 30;
  planerFarbe = 0;
  programmNamen = {};
  programmKuerzel = {};
  rechKreis = QStringLiteral("RECH");
  rechStart = 10000;
  rechStartText = QStringLiteral("10000");
  rechStartWert = 10000;
  rechKreisNeu = false;
  rechNrAuto = 1;
  rechNrWechsel = 0;
  offeneRechnungen = true;
  laGruppeRechnung = 0;
  laReihenfolge = 0;
  rechnungPferdStall = 1;
  rechPostenBrutto = false;
  infoZeile = {};
  umsatzsteuerZeile = true;
  for (int i = 0; i < 7; ++i) summenTexte[i] = QString::fromUtf8(kSummenTexte[i]);
  belegPraefixE = QStringLiteral("E");
  belegStartE = 1;
  belegPraefixA = QStringLiteral("A");
  belegStartA = 1000;
  plzAuto = 1;
  blzAuto = 1;
  iniVersion = 0;
  logoDatei = {};
  logoProportional = false;
  autoUpdatePruefen = true;
  notizPlainText = false;
  schnelleingabeModus = 0;
  einfacheDarstellung = 0;
  zweiteWaehrungAus = 1;
  stdAuftragsTyp = 10;
  zahlungsartKasse = {};
  nachkommastellen = 2;
  nachkommaRunden = 0;
  zahlenBisText = QStringLiteral("Bitte zahlen Sie innerhalb von %d Tagen ab Rechnungsdatum zum %s");
  bezahltText = QStringLiteral("Betrag erhalten.");
  zahlungszielTextErgaenzen = 1;
  mahngebuehrText = QStringLiteral("inkl. %s Mahngebühren");
  gripsVerzeichnis = {};
  gripsBuchungen = {};
  gripsKonten = {};
  gripsKostenstellen = {};
  bananaVerzeichnis = {};
  bananaBuchungen = {};
  rechInFiBu = 1;
  kasseInFiBu = 1;
  rechNrAlpha = 0;
  aktMandant = {};
}

namespace {
// Every value starts with its start value.
[[maybe_unused]] const bool startwerteGesetzt = (resetSettings(), true);
}  // namespace

QString hauptIniPfad() {
  return imDatenordner(iniName);
}
QString datevIniPfad() {
  return imDatenordner(QStringLiteral("fibu/datev/trabolux_datev.ini"));
}
QString gripsIniPfad() {
  return imDatenordner(QStringLiteral("fibu/grips/trabolux_grips.ini"));
}
QString bananaIniPfad() {
  return imDatenordner(QStringLiteral("fibu/banana/trabolux_banana.ini"));
}

void settingsLaden() {
  TDBTable t = DB->query(QStringLiteral("SELECT * FROM settings"));
  if (!t.eof()) {
    const int aktuell = t.fieldAsInteger(QStringLiteral("autoaktuell"));
    autoAktuell = aktuell == 1;
    autoStaelle = aktuell == 2;
    listviewStyle = t.fieldAsInteger(QStringLiteral("Listviewstyle"));
    buttonStyle = t.fieldAsInteger(QStringLiteral("Buttonstyle"));
    autoDebitor = t.fieldAsInteger(QStringLiteral("AutoDebitor"));
    startDebitor = t.fieldAsInteger(QStringLiteral("StartDebitor"));
    autoKreditor = t.fieldAsInteger(QStringLiteral("AutoKreditor"));
    startKreditor = t.fieldAsInteger(QStringLiteral("StartKreditor"));
    euroFaktor1 = t.fieldAsDouble(QStringLiteral("Eurofaktor1"));
    euroFaktor1Seit = t.fieldAsDouble(QStringLiteral("Eurofaktor1seit"));
    euroFaktor2 = t.fieldAsDouble(QStringLiteral("Eurofaktor2"));
    euroFaktor2Seit = t.fieldAsDouble(QStringLiteral("Eurofaktor2seit"));
    if (euroFaktor1 == 0) euroFaktor1 = 1.0;
    if (euroFaktor2 == 0) euroFaktor2 = 1.0;
    basisWaehrung = t.fieldAsString(QStringLiteral("Basiswaehrung"));
    hauptWaehrungEuro = static_cast<quint8>(t.fieldAsInteger(QStringLiteral("Hauptwaehrung")));
    hauptWaehrung = hauptWaehrungEuro != 0 ? QStringLiteral("EUR") : basisWaehrung;
    mwSt = t.fieldAsDouble(QStringLiteral("MwSt"));
    mwSt2 = t.fieldAsDouble(QStringLiteral("MwSt2"));
    for (int i = 1; i <= 4; ++i) {
      mahnstufeTage[i] = t.fieldAsInteger(QStringLiteral("Mahnstufe%1").arg(i));
      mahngebuehr[i] = static_cast<float>(t.fieldAsDouble(QStringLiteral("mahngebuehr%1").arg(i)));
    }
    mahnBisZum = t.fieldAsInteger(QStringLiteral("mahnbiszum"));
    mahngebuehrEin = t.fieldAsInteger(QStringLiteral("mahngebuehrein"));
    hufprotokollAufRechnung = t.fieldAsString(QStringLiteral("hufprotokollaufrechnung"));
    abrechnungsTyp = static_cast<quint8>(t.fieldAsInteger(QStringLiteral("nabrechnungstyp")));
    belegNrAuto = t.fieldAsInteger(QStringLiteral("nBelegAuto")) == 1;
  }
}

void settingsPlanerLaden() {
  TDBTable t = DB->query(QStringLiteral("SELECT * FROM settingsplaner"));
  if (!t.eof()) {
    autoPlaner = t.fieldAsInteger(QStringLiteral("nautoplaner"));
    planerAktivVon = t.fieldAsInteger(QStringLiteral("naktivvon"));
    planerAktivBis = t.fieldAsInteger(QStringLiteral("naktivbis"));
    planerZeiteinheit = t.fieldAsInteger(QStringLiteral("nzeiteinheit"));
    planerFarbe = t.fieldAsInteger(QStringLiteral("nfarbe"));
  }
  if (planerAktivVon < 0) planerAktivVon = 0;
  if (planerAktivBis < planerAktivVon) planerAktivBis = planerAktivVon;
}

void settings2Laden() {
  TDBTable t = DB->query(QStringLiteral("SELECT * FROM settings2"));
  for (; !t.eof(); t.next()) {
    const QString var = t.fieldAsString(QStringLiteral("var"));
    for (int i = 0; i < 6; ++i) {
      if (var != QLatin1String(kProgrammBuchstaben[i])) continue;
      programmNamen[i] = t.fieldAsString(QStringLiteral("wert"));
      programmKuerzel[i] = t.fieldAsString(QStringLiteral("kuerzel"));
    }
  }
}

void leseRechnungskreis(QString& kreis, int& start) {
  const IniFile ini(hauptIniPfad());
  kreis = ini.readString(QStringLiteral("Abrechnung"), QStringLiteral("RechKreis"), QStringLiteral("RE"));
  start = ini.readInteger(QStringLiteral("Abrechnung"), QStringLiteral("RechStart"), 10000);
}

void iniMigration() {
  if (iniVersion >= 1) return;
  IniFile ini(hauptIniPfad());
  ini.eraseSection(QStringLiteral("frmMahnung.lstvMahnungen"));
  if (ini.writeInteger(QStringLiteral("Allgemein"), QStringLiteral("iniVersion"), 1)) iniVersion = 1;
}

void leseEinstellungenIni() {
  const IniFile ini(hauptIniPfad());
  const QString abr = QStringLiteral("Abrechnung");
  iniVersion = ini.readInteger(QStringLiteral("Allgemein"), QStringLiteral("iniVersion"), 0);
  iniMigration();

  rechStartText = QString::number(rechStart);
  rechStartWert = rechStartText.toInt();

  rechKreisNeu = ini.readBool(abr, QStringLiteral("bRechKreisNeu"), false);
  rechNrAuto = ini.readInteger(abr, QStringLiteral("RechNrAuto"), 1);
  rechNrWechsel = ini.readInteger(abr, QStringLiteral("RechNrWechsel"), 0);
  offeneRechnungen = ini.readInteger(abr, QStringLiteral("offeneRechnungen"), -1) != 0;
  laGruppeRechnung = static_cast<quint8>(ini.readInteger(abr, QStringLiteral("LAGruppeRechnung"), 0));
  laReihenfolge = static_cast<quint8>(ini.readInteger(abr, QStringLiteral("LAReihenfolge"), 0));
  rechnungPferdStall = static_cast<quint8>(ini.readInteger(abr, QStringLiteral("PferdStall"), 1));
  rechPostenBrutto = ini.readBool(abr, QStringLiteral("RechpostenBrutto"), false);
  infoZeile = ini.readString(abr, QStringLiteral("InfoZeile"));
  umsatzsteuerZeile = ini.readBool(abr, QStringLiteral("Umsatzsteuer"), true);
  for (int i = 1; i <= 6; ++i)
    summenTexte[i] =
        _(ini.readString(abr, QStringLiteral("Summe%1").arg(i), QString::fromUtf8(kSummenTexte[i])));

  const QString kasse = QStringLiteral("Kasse");
  belegPraefixE = ini.readString(kasse, QStringLiteral("sBelegPraefixE"), belegPraefixE);
  belegStartE = ini.readInteger(kasse, QStringLiteral("nBelegStartE"), belegStartE);
  belegPraefixA = ini.readString(kasse, QStringLiteral("sBelegPraefixA"), belegPraefixA);
  belegStartA = ini.readInteger(kasse, QStringLiteral("nBelegStartA"), belegStartA);

  plzAuto = ini.readInteger(QStringLiteral("International"), QStringLiteral("PLZAuto"), 1);
  blzAuto = ini.readInteger(QStringLiteral("International"), QStringLiteral("BLZAuto"), 1);

  // A logo path that names no file is taken as relative to the data folder.
  const QString allg = QStringLiteral("Allgemein");
  logoDatei = pfadAusIni(ini.readString(
      allg, QStringLiteral("Logo"), QDir(imDatenordner(reportsDir)).filePath(QStringLiteral("Zaumora.bmp"))));
  if (!QFileInfo::exists(logoDatei) && QFileInfo(logoDatei).isRelative())
    logoDatei = imDatenordner(logoDatei);

  logoProportional = ini.readBool(allg, QStringLiteral("LogoProportional"), false);
  autoUpdatePruefen = ini.readBool(allg, QStringLiteral("AutoCheckUpdateInternet"), true);
  notizPlainText = ini.readBool(allg, QStringLiteral("Notiz_ist_PlainText"), false);
  schnelleingabeModus =
      static_cast<quint8>(ini.readInteger(QStringLiteral("Anzeige"), QStringLiteral("Schnelleingabe"), 0));
}

void hauptfensterEinstellungenUebernehmen(const THauptfensterIni& h) {
  einfacheDarstellung = h.einfacheDarstellung;
  nDoppelklick = h.doppelklick;
  zweiteWaehrungAus = h.zweiteWaehrung;
  stdAuftragsTyp = h.stdAuftragsTyp;
  zahlungsartKasse = h.zahlungsartKasse;
  nachkommastellen = h.nachkommastellen;
  nachkommaRunden = h.nachkommaRunden;
  zahlenBisText = h.zahlenBis;
  bezahltText = h.bezahltText;
  zahlungszielTextErgaenzen = h.zahlungszielTextErgaenzen;
  mahngebuehrText = h.mahngebuehrText;
}

void leseDatevIni() {
  const IniFile ini(datevIniPfad());
  const QString allg = QStringLiteral("Allgemein");
  rechInFiBu = ini.readInteger(allg, QStringLiteral("RechInFiBu"), 1);
  kasseInFiBu = ini.readInteger(allg, QStringLiteral("KasseInFiBu"), 1);
  rechNrAlpha = ini.readInteger(allg, QStringLiteral("RechNrAlpha"), 0);
}

void leseGripsIni() {
  const IniFile ini(gripsIniPfad());
  const QString allg = QStringLiteral("Allgemein");
  const QString zero = imDatenordner(QStringLiteral("fibu/grips/Zero"));
  gripsVerzeichnis = ini.readString(allg, QStringLiteral("Verzeichnis"), zero);
  gripsBuchungen = ini.readString(allg, QStringLiteral("Buchungen"),
                                  QDir(zero).filePath(QStringLiteral("trb_buchung.txt")));
  gripsKonten =
      ini.readString(allg, QStringLiteral("Konten"), QDir(zero).filePath(QStringLiteral("trb_konto.txt")));
  gripsKostenstellen = ini.readString(allg, QStringLiteral("Kostenstellen"),
                                      QDir(zero).filePath(QStringLiteral("trb_kost.txt")));
}

void leseBananaIni() {
  const IniFile ini(bananaIniPfad());
  const QString allg = QStringLiteral("Allgemein");
  const QString ordner = imDatenordner(QStringLiteral("fibu/banana"));
  bananaVerzeichnis = ini.readString(allg, QStringLiteral("Verzeichnis"), ordner);
  // A new file name at each call: date and time with the characters a file name cannot hold replaced.
  const FormatSettings& fs = formatSettings();
  QString zeit =
      QDateTime::currentDateTime().toString(fs.shortDateFormat + QStringLiteral(" hh") + fs.timeSeparator +
                                            QStringLiteral("mm") + fs.timeSeparator + QStringLiteral("ss"));
  for (QChar c : {QChar(u':'), QChar(u'/'), QChar(u'\\')}) zeit.replace(c, QLatin1Char('.'));
  bananaBuchungen = ini.readString(allg, QStringLiteral("Buchungen"),
                                   QDir(ordner).filePath(zeit + QStringLiteral("-trabolux.txt")));
}

void leseMandant(int nMandant, TMandant& m) {
  TDBTable t = DB->query(QStringLiteral("SELECT * FROM settingsmandant WHERE nid=%1").arg(nMandant));
  if (!t.eof()) {
    auto f = [&t](const char* spalte) { return t.fieldAsString(QString::fromLatin1(spalte)); };
    m.name = f("name");
    m.vorname = f("vorname");
    m.vollName = m.vorname.isEmpty() ? m.name : m.vorname + QLatin1Char(' ') + m.name;
    m.bezeichnung = f("bezeichnung");
    m.strasse = f("strasse");
    m.plzOrt = f("plz") + QLatin1Char(' ') + f("ort");
    m.telefon = f("telefon");
    m.fax = f("fax");
    m.mobil = f("mobil");
    m.email = f("email");
    m.ustIdNummer = f("ustidnummer");
    m.steuernummer = f("steuernummer");
    m.webseite = f("webseite");
    for (int i = 1; i <= 2; ++i) {
      TBank& b = i == 1 ? m.bank1 : m.bank2;
      auto g = [&](const char* spalte) {
        return t.fieldAsString(QString::fromLatin1(spalte) + QString::number(i));
      };
      b.konto = g("konto");
      b.bank = g("bank");
      b.blz = g("blz");
      b.iban = g("iban");
      b.bicSwift = g("bicswift");
    }
  }
}
