#include "horses/pferdU.h"

#include "datastore/uDB.h"
#include "platform/FormatSettings.h"

int pferdStatusFarbe(int status) {
  TDBTable t = DB->query(QStringLiteral("SELECT farbe FROM zpferdestatus WHERE nid = %1").arg(status));
  // The status editor stores the colour as a number text.
  const int farbe = t.eof() ? 0 : strToIntDef(t.fieldAsString(QStringLiteral("farbe")), 0);
  return farbe;
}
