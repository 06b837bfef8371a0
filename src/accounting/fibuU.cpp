#include "accounting/fibuU.h"

#include "datastore/uDB.h"

int standardkonto = 0;
int standardkontobuchen = 0;
int standardkontokasse = 0;
QString fibuZiel = QStringLiteral("DATEVCSV");

void standardkontenLaden() {
  standardkonto = standardkontobuchen = standardkontokasse = 0;
  TDBTable q = DB->query(QStringLiteral(
      "SELECT standardkonto, standardkontobuchen, standardkontokasse FROM kontenrahmen LIMIT 1"));
  if (q.eof()) return;
  standardkonto = q.fieldAsInteger(QStringLiteral("standardkonto"));
  standardkontobuchen = q.fieldAsInteger(QStringLiteral("standardkontobuchen"));
  standardkontokasse = q.fieldAsInteger(QStringLiteral("standardkontokasse"));
}
