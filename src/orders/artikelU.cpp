#include "orders/artikelU.h"

#include "datastore/uDB.h"

bool lagerbestandOK_Leistgruppe(int gruppeId) {
  TDBTable t =
      DB->query(QStringLiteral("SELECT vl.anzahl, (a.lagerbestand-a.mindestmenge) AS diff, a.mindestmenge "
                               "FROM verbindleistgruppe vl,artikel a WHERE (vl.leistgruppeindex = %1)"
                               " AND (typ=1) AND (a.id = vl.[index]) AND (a.mindestmenge > 0)")
                    .arg(gruppeId));
  bool ok = true;
  for (; ok && !t.eof(); t.next())
    if (t.fieldAsInteger(QStringLiteral("diff")) < t.fieldAsDouble(QStringLiteral("anzahl"))) ok = false;
  return ok;
}
