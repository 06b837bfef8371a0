#include "documents/mahnungU.h"

#include <cmath>

#include "datastore/uDB.h"
#include "datastore/uDatum.h"
#include "frame/uSettings.h"

int anzahlOffeneRechnungen = 0;
int anzahlMahnungen = 0;

int tageUeberfaellig(TDateTime gedrucktam, TDateTime arbeitsDatum) {
  return int(std::trunc(arbeitsDatum) - std::trunc(gedrucktam));
}

int erreichteMahnstufe(int tage, const TMahnstufen& t) {
  for (int n = 4; n >= 1; --n)
    if (tage > t[n - 1]) return n;
  return 0;
}

int stufenAbstand(int n, const TMahnstufen& t) {
  switch (n) {
    case 1: return t[1] - t[0];
    case 2: return t[2] - t[1];
    default: return t[3] - t[2];
  }
}

bool mahnstufeGedruckt(int n, const TMahnRechnung& r, const TMahnstufen& t, TDateTime arbeitsDatum,
                       bool& faellig) {
  const TDateTime gedruckt = r.mahnstufeDruck[n - 1];
  if (!(gedruckt > 0)) return true;
  // Rounded to the nearest day, halves to the even one.
  const double alter = std::nearbyint(arbeitsDatum - gedruckt);
  if (alter > stufenAbstand(n, t)) return false;
  faellig = false;
  return true;
}

int naechsteMahnstufe(const TMahnRechnung& r, const TMahnstufen& t, TDateTime arbeitsDatum, bool& faellig) {
  faellig = false;
  if (erreichteMahnstufe(tageUeberfaellig(r.gedrucktam, arbeitsDatum), t) == 0) return 0;
  faellig = true;
  for (int n = 1; n <= 4; ++n)
    if (mahnstufeGedruckt(n, r, t, arbeitsDatum, faellig)) return n;
  return 4;
}

bool mahnungFaellig(const TMahnRechnung& r, const TMahnstufen& t, TDateTime arbeitsDatum) {
  bool faellig = false;
  naechsteMahnstufe(r, t, arbeitsDatum, faellig);
  return faellig && r.betrag > 0 && r.bezahlt != -1;
}

void mahnungenZaehlen(const TMahnstufen& t, TDateTime arbeitsDatum) {
  anzahlOffeneRechnungen = 0;
  anzahlMahnungen = 0;
  if (!DB) return;
  TDBTable q = DB->query(QStringLiteral(
      "SELECT gedrucktam,mahnstufe1druck,mahnstufe2druck,mahnstufe3druck,mahnstufe4druck,bezahlt,"
      "rechbetrag2 FROM auftrag WHERE (papierkorb = 0) AND (abgerechnet = -1) AND (gedrucktam > 0.0) "
      "AND (storniert IS NOT 1) AND (bezahlt IS NOT -1) AND (auftragstyp <> -99);"));
  for (; !q.eof(); q.next()) {
    TMahnRechnung r;
    r.gedrucktam = q.fieldAsDouble(QStringLiteral("gedrucktam"));
    for (int n = 1; n <= 4; ++n)
      r.mahnstufeDruck[n - 1] = q.fieldAsDouble(QStringLiteral("mahnstufe%1druck").arg(n));
    r.bezahlt = q.fieldAsInteger(QStringLiteral("bezahlt"));
    r.betrag = q.fieldAsDouble(QStringLiteral("rechbetrag2"));
    ++anzahlOffeneRechnungen;
    if (mahnungFaellig(r, t, arbeitsDatum)) ++anzahlMahnungen;
  }
}

void mahnungenZaehlen() {
  TMahnstufen t{};
  for (int n = 1; n <= 4; ++n) t[n - 1] = mahnstufeTage[n];
  mahnungenZaehlen(t, periode.datum);
}
