#include "frame/mainU.h"

#include "datastore/uDB.h"
#include "datastore/uGlobals.h"
#include "datastore/uTranslate.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"

int faelligeImpfungen = 0;
int faelligeWartungen = 0;

namespace {
// Build stamp of the caption.
const QString buildStempel = QStringLiteral("15.10.'17-08:30");
// The example tenant of the shipped data sets.
const TMandantName beispielMandant{QStringLiteral("Brückner"), QStringLiteral("Marlene")};
}  // namespace

QString baueTitel() {
  return _("Zaumora") + u' ' + versionText + u'/' + buildStempel + QStringLiteral(", ") +
         QStringLiteral("DB-v") + QString::asprintf("%.1f", dbVersion);
}

int statusPanelBeiX(int x, const QVector<int>& breiten) {
  int rechts = 0;
  for (int i = 0; i < breiten.size(); ++i) {
    rechts += breiten[i];
    if (x < rechts) return i;
  }
  return -1;
}

void leseBenutzerRechte() {
  TDBTable q = DB->query(QStringLiteral("SELECT * FROM kennwort WHERE username=") + sqlLiteral(aktBenutzer));
  if (!q.eof()) benutzerRechte = quint16(q.fieldAsInteger(QStringLiteral("rechte")));
}

bool rechtGesperrt(int bit) {
  return (benutzerRechte & bit) != 0;
}

TMandantName leseMandantName() {
  TDBTable q = DB->query(QStringLiteral("SELECT name, vorname FROM settingsmandant WHERE nid=1"));
  if (q.eof()) return {};
  return {q.fieldAsString(QStringLiteral("name")), q.fieldAsString(QStringLiteral("vorname"))};
}

bool istBeispielMandant(const TMandantName& m) {
  return m.name == beispielMandant.name && m.vorname == beispielMandant.vorname;
}

THauptfensterIni leseHauptfensterIni(IniFile& ini, bool debuggerAktiv) {
  const QString allg = QStringLiteral("Allgemein");
  const QString haupt = QStringLiteral("Hauptfenster");
  const QString abr = QStringLiteral("Abrechnung");
  THauptfensterIni h;
  h.offsetIni = ini.readBool(QStringLiteral("DB"), QStringLiteral("bOffsetIni"), false);
  h.idBasis = ini.readInteger(QStringLiteral("DB"), QStringLiteral("idBASIS"), 0);
  h.debug = debuggerAktiv || ini.readBool(allg, QStringLiteral("b_debug_win"), false);
  h.ersteSchritte = ini.readBool(allg, QStringLiteral("bErsteSchritte"), false);
  h.fensterStatus = ini.readString(haupt, QStringLiteral("maximiert"), h.fensterStatus);
  h.links = ini.readInteger(haupt, QStringLiteral("Links"), h.links);
  h.oben = ini.readInteger(haupt, QStringLiteral("Oben"), h.oben);
  h.breite = ini.readInteger(haupt, QStringLiteral("Breite"), h.breite);
  h.hoehe = ini.readInteger(haupt, QStringLiteral("Hoehe"), h.hoehe);
  h.einfacheDarstellung = ini.readInteger(allg, QStringLiteral("Einfache_Darstellung"), 0);
  h.doppelklick = ini.readInteger(allg, QStringLiteral("Doppelklick"), 0);
  h.zweiteWaehrung = ini.readInteger(QStringLiteral("International"), QStringLiteral("2teWaehrung"), 1);
  h.fibu = ini.readString(allg, QStringLiteral("FiBu"), h.fibu);
  h.stdAuftragsTyp = ini.readInteger(QStringLiteral("Vorgang"), QStringLiteral("StdAuftragsTyp"), 10);
  h.zahlungsartKasse = ini.readString(QStringLiteral("Vorgang"), QStringLiteral("ZahlungsartKasse"));
  h.nachkommastellen = ini.readInteger(abr, QStringLiteral("Nachkommastellen"), 2);
  if (h.nachkommastellen < 2) {
    msg::information(_("Anzahl Nachkommastellen auf 2 (Minimum) gesetzt.\r\rs. Einstellungen - Rechnung 3"));
    h.nachkommastellen = 2;
    ini.writeInteger(abr, QStringLiteral("Nachkommastellen"), 2);
  }
  h.nachkommaRunden = ini.readInteger(abr, QStringLiteral("NachkommaRunden"), 0);
  h.zahlenBis = ini.readString(abr, QStringLiteral("ZahlenBis"),
                               _("Bitte zahlen Sie innerhalb von %d Tagen ab Rechnungsdatum zum %s"));
  h.bezahltText = ini.readString(abr, QStringLiteral("BezahltText"), _("Betrag erhalten."));
  h.zahlungszielTextErgaenzen = ini.readInteger(abr, QStringLiteral("ZahlungsZielTextErgaenzen"), 1);
  h.mahngebuehrText = ini.readString(QStringLiteral("Mahnung"), QStringLiteral("MahngebuehrText"),
                                     _("inkl. %s Mahngebühren"));
  return h;
}
