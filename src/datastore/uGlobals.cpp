#include "datastore/uGlobals.h"

#include "datastore/uDB.h"
#include "frame/uSettings.h"

QString exeDir;
QString dataDir;
QString iniName;
QString reportsDir;
QString reportsOriginalDir;
std::array<quint16, 4> versionNummern;
QString versionText;
QString rechnerIDText;
QString langName;
QString langCode;
QString landCode;

bool bBeenden;
bool bDebug;
bool bErsterStart;
int nDoppelklick;

QString aktBenutzer;
quint16 benutzerRechte;

int aktKundeID;
QString aktKundeName;
QString besitzerListeModus;
int aktAuftragID;
bool neuFuerAktKunde;
bool verbindeMitAktKunde;

std::vector<aDruckList> druckListe;
int druckKontext;
int druckFormularNr;

QString lastschriftNid;

const std::array<QString, 4> positionsArten{QStringLiteral("< Lst.gruppe >"), QStringLiteral("< Leistung >"),
                                            QStringLiteral("< Artikel >"), QStringLiteral("< manuell >")};
const std::array<QString, 4> positionsArtenKurz{QStringLiteral("L.grp"), QStringLiteral("Lst."),
                                                QStringLiteral("Art."), QStringLiteral("man.")};
const std::array<THufStellung, 5> hufStellungVorne{{
    {QStringLiteral("regelmäßig"), QStringLiteral("VO_NORMAL")},
    {QStringLiteral("bodenweit"), QStringLiteral("VO_BODENWEIT")},
    {QStringLiteral("bodeneng"), QStringLiteral("VO_BODENENG")},
    {QStringLiteral("zehenweit"), QStringLiteral("VO_ZEHENWEIT")},
    {QStringLiteral("zeheneng"), QStringLiteral("VO_ZEHENENG")},
}};
const std::array<THufStellung, 5> hufStellungHinten{{
    {QStringLiteral("regelmäßig"), QStringLiteral("HI_NORMAL")},
    {QStringLiteral("bodenweit"), QStringLiteral("HI_BODENWEIT")},
    {QStringLiteral("bodeneng"), QStringLiteral("HI_BODENENG")},
    {QStringLiteral("zeheneng"), QStringLiteral("HI_ZEHENENG")},
    {QStringLiteral("kuhhessig"), QStringLiteral("HI_KUHHESSIG")},
}};

void resetGlobals() {
  exeDir.clear();
  dataDir.clear();
  iniName = QStringLiteral("Zaumora.ini");
  reportsDir = QStringLiteral("reports");
  reportsOriginalDir = QStringLiteral("reports/original");
  versionNummern = {0, 0, 0, 0};
  versionText.clear();
  rechnerIDText.clear();
  langName = QStringLiteral("deutsch");
  langCode = QStringLiteral("de");
  landCode = QStringLiteral("D");

  bBeenden = startAbbrechen;
  bDebug = false;
  bErsterStart = true;
  nDoppelklick = 0;

  aktBenutzer.clear();
  benutzerRechte = 0;

  aktKundeID = 0;
  aktKundeName.clear();
  besitzerListeModus.clear();
  aktAuftragID = 0;
  neuFuerAktKunde = false;
  verbindeMitAktKunde = false;

  druckListe.clear();
  druckKontext = 0;
  druckFormularNr = 0;

  lastschriftNid.clear();
}

namespace {
// The start values hold from the first moment of the run.
const bool globalsReady = (resetGlobals(), true);
}  // namespace

namespace {
// The highest number of a column + 1, or start while no row holds a number; at least 1. A text an
// older version left in the column counts by its number, so it can neither hide the highest
// number nor break the reading.
int nextNumber(const QString& table, const QString& column, int start) {
  TDBTable t = DB->query(QStringLiteral("SELECT MAX(CAST(%1 AS INTEGER)) AS nr FROM %2").arg(column, table));
  const int highest = t.eof() ? 0 : t.fieldAsInteger(QStringLiteral("nr"));
  return std::max(1, highest == 0 ? start : highest + 1);
}
}  // namespace

int nextDebitorNr() {
  return nextNumber(QStringLiteral("besitzer"), QStringLiteral("debitornr"), startDebitor);
}

int nextKreditorNr() {
  return nextNumber(QStringLiteral("lieferant"), QStringLiteral("kreditornr"), startKreditor);
}

int countBesitzer() {
  if (!DB) return 0;
  TDBTable t =
      DB->query(QStringLiteral("SELECT count(*) AS anz FROM Besitzer WHERE (id <> 0) AND (papierkorb = 0)"));
  return t.eof() ? 0 : t.fieldAsInteger(QStringLiteral("anz"));
}

QString getLastschriftID() {
  if (!DB) return QStringLiteral("n/a");
  TDBTable t = DB->query(QStringLiteral("SELECT nid FROM zzahlungsart WHERE text=") +
                         sqlLiteral(QStringLiteral("Lastschrift")));
  return t.eof() ? QStringLiteral("n/a") : t.fieldAsString(QStringLiteral("nid"));
}

bool orteZurPLZ(const QString& plz, QStringList& orte) {
  if (!dbPLZ || !dbPLZ->isOpen()) return false;
  TDBTable t = dbPLZ->query(QStringLiteral("SELECT * FROM plz WHERE (plz = ") + sqlLiteral(plz) + u')');
  orte.clear();
  for (; !t.eof(); t.next()) {
    const QString ort = t.fieldAsString(QStringLiteral("ort"));
    if (!ort.isEmpty()) orte << ort;
  }
  return true;
}
