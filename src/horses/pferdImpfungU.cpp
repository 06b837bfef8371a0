#include "horses/pferdImpfungU.h"

#include "datastore/uDB.h"

int anzFaelligeImpfungen(TDateTime datum) {
  static const char* const spalten[] = {"impfung1", "impfung2",    "impfung3",    "impfung4",   "impfung5",
                                        "wk_jan",   "wk_aprilmai", "wk_junijuli", "wk_augsept", "wk_oktnov"};
  const QString von = floatToSQL(wochenanfang(datum));
  const QString bis = floatToSQL(wochenanfang(datum) + 7);
  QStringList bedingungen;
  for (const char* spalte : spalten)
    bedingungen << QStringLiteral("(%1 >= %2 and %1 < %3)").arg(QLatin1String(spalte), von, bis);
  TDBTable q = DB->query(QStringLiteral("SELECT Count(*) AS anz FROM pferdimpfung WHERE ") +
                         bedingungen.join(QStringLiteral(" OR ")) + QStringLiteral(";"));
  return q.eof() ? 0 : q.fieldAsInteger(QStringLiteral("anz"));
}
