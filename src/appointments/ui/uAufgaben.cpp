#include "appointments/ui/uAufgaben.h"

#include "datastore/uDB.h"
#include "frame/ui/NV_List.h"

void fuelleAufgaben(TNV_List* lst) {
  lst->Caption = QStringLiteral("Aufgaben");
  lst->List.clear();
  TDBTable q = DB->query(QStringLiteral("SELECT nID, fertig, aufgabe FROM aufgaben ORDER BY pos"));
  for (; !q.eof(); q.next()) {
    const int id = q.fieldAsInteger(QStringLiteral("nID"));
    lst->List.append(
        {QStringLiteral("%1 (%2)").arg(q.fieldAsString(QStringLiteral("aufgabe")), QString::number(id)), id});
  }
  lst->Repaint();
}
