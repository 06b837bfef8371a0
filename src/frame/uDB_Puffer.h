#pragma once

#include <QString>

// Lookup caches: small lookup tables read once when the main window is created, so that lists and
// the planner colour and label their rows without a query per row. Every cache is keyed by record
// id, whatever its size or the computer's id base; an id without a row gives the cache's default.

// One address status kind (person type).
struct aAdrStatus {
  int nid = 0;
  QString text;
  int farbe = 0;
};

// Windows colour value of white (R + 256 G + 65536 B).
constexpr int kPufferWeiss = 0x00FFFFFF;

// Loaders, called in this order at start; each may be called again to reload its cache.
void puffer_personentypen();
void puffer_beschlagsrhythmus();
void puffer_pferdestatus();
void puffer_mitarbeiterfarben();
void puffer_zahlungsarten();

// The person type with that nid (the last one when the table holds it twice); nullptr for none.
const aAdrStatus* puffer_getPersonentyp(int nid);
// Days of a shoeing rhythm; 0 for an unknown nid.
int puffer_getBeschlagsTage(int nid);
// Colour of a staff member by staff id + 1; white for index 0 and 1 (no staff member) and unknown ids.
int puffer_getMitarbeiterfarbe(int index);
// Text of a payment type; empty for an unknown nid.
QString puffer_getZahlungsart(int nid);
// Colour text of a horse status (empty for an unknown nid); the status editor writes a changed colour.
QString puffer_getPferdestatusFarbe(int nid);
void puffer_setPferdestatusFarbe(int nid, const QString& farbe);
// Empties the person-type cache.
void puffer_freePersonentypen();
