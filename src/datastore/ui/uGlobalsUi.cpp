#include "datastore/ui/uGlobalsUi.h"

#include <QComboBox>

#include "datastore/uGlobals.h"
#include "datastore/uTranslate.h"
#include "platform/Errors.h"
#include "platform/Messages.h"

void fillOrtFromPLZ(QComboBox* combo, const QString& plz) {
  QStringList orte;
  try {
    if (!orteZurPLZ(plz, orte)) return;
  } catch (const EProgramError&) {
    msg::error(_("Kann nicht auf PLZ-Datenbank zugreifen.") + QStringLiteral("\n\n") +
               _("- im Verzeichnis?") + QStringLiteral("\n\n") + _("- gerade aktiviert?"));
    return;
  }
  combo->clear();
  combo->addItems(orte);
  if (orte.size() == 1) combo->setCurrentText(orte.first());
  if (orte.size() > 1) combo->showPopup();
}
