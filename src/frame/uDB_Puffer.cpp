#include "frame/uDB_Puffer.h"

#include <QHash>

#include <vector>

#include "datastore/uDB.h"

namespace {

std::vector<aAdrStatus> personentypen;
QHash<int, int> beschlagsTage;
QHash<int, QString> pferdestatusFarben;
QHash<int, int> mitarbeiterFarben;  // by staff id + 1
QHash<int, QString> zahlungsarten;

}  // namespace

void puffer_personentypen() {
  personentypen.clear();
  TDBTable t = DB->query(QStringLiteral("SELECT nid,text,farbe FROM zpersonentypen"));
  for (; !t.eof(); t.next())
    personentypen.push_back({t.fieldAsInteger(QStringLiteral("nid")), t.fieldAsString(QStringLiteral("text")),
                             t.fieldAsInteger(QStringLiteral("farbe"))});
}

void puffer_beschlagsrhythmus() {
  beschlagsTage.clear();
  TDBTable t = DB->query(QStringLiteral("SELECT nid,tage,text FROM zbeschlagsrhythmus"));
  for (; !t.eof(); t.next())
    beschlagsTage.insert(t.fieldAsInteger(QStringLiteral("nid")),
                         static_cast<qint16>(t.fieldAsInteger(QStringLiteral("tage"))));
}

void puffer_pferdestatus() {
  pferdestatusFarben.clear();
  TDBTable t = DB->query(QStringLiteral("SELECT nid,farbe FROM zpferdestatus"));
  for (; !t.eof(); t.next())
    pferdestatusFarben.insert(t.fieldAsInteger(QStringLiteral("nid")),
                              t.fieldAsString(QStringLiteral("farbe")));
}

void puffer_mitarbeiterfarben() {
  mitarbeiterFarben.clear();
  TDBTable t = DB->query(QStringLiteral("SELECT id,farbe FROM mitarbeiter"));
  for (; !t.eof(); t.next())
    mitarbeiterFarben.insert(t.fieldAsInteger(QStringLiteral("id")) + 1,
                             t.fieldAsInteger(QStringLiteral("farbe")));
  // Index 1 is staff id 0, that is no staff member.
  mitarbeiterFarben.insert(0, kPufferWeiss);
  mitarbeiterFarben.insert(1, kPufferWeiss);
}

void puffer_zahlungsarten() {
  zahlungsarten.clear();
  TDBTable t = DB->query(QStringLiteral("SELECT nid,text FROM zzahlungsart"));
  for (; !t.eof(); t.next())
    zahlungsarten.insert(t.fieldAsInteger(QStringLiteral("nid")), t.fieldAsString(QStringLiteral("text")));
}

const aAdrStatus* puffer_getPersonentyp(int nid) {
  for (auto it = personentypen.rbegin(); it != personentypen.rend(); ++it)
    if (it->nid == nid) return &*it;
  return nullptr;
}

int puffer_getBeschlagsTage(int nid) {
  return beschlagsTage.value(nid, 0);
}

int puffer_getMitarbeiterfarbe(int index) {
  return mitarbeiterFarben.value(index, kPufferWeiss);
}

QString puffer_getZahlungsart(int nid) {
  return zahlungsarten.value(nid);
}

QString puffer_getPferdestatusFarbe(int nid) {
  return pferdestatusFarben.value(nid);
}

void puffer_setPferdestatusFarbe(int nid, const QString& farbe) {
  pferdestatusFarben.insert(nid, farbe);
}

void puffer_freePersonentypen() {
  personentypen.clear();
}
