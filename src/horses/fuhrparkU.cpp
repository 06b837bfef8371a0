#include "horses/fuhrparkU.h"

#include "datastore/uDB.h"

int anzFaelligeWartungen(TDateTime datum) {
  int jahr = 0, monat = 0, tag = 0;
  decodeDate(datum, jahr, monat, tag);
  const TDateTime erster = encodeDate(jahr, monat, 1);
  const QString von = floatToSQL(erster);
  const QString bis = floatToSQL(erster + tageImMonat(jahr, monat));
  TDBTable q = DB->query(QStringLiteral("SELECT Count(*) AS anz FROM fuhrpark WHERE (naewartung >= %1 and "
                                        "naewartung < %2) OR  (hu >= %1 and hu < %2);")
                             .arg(von, bis));
  return q.eof() ? 0 : q.fieldAsInteger(QStringLiteral("anz"));
}
