#include "datastore/ui/uDatumEdit.h"

#include <QComboBox>
#include <QLineEdit>

#include "datastore/uDatum.h"
#include "datastore/uTranslate.h"
#include "platform/Messages.h"

bool uhrzeitEditPruefen(QLineEdit* edit) {
  const QString typed = edit->text();
  if (typed.isEmpty()) return true;
  QString text = typed;
  if (text.size() == 1)
    text = QStringLiteral("0") + text + QStringLiteral(":00");
  else if (text.size() == 2)
    text += QStringLiteral(":00");
  TDateTime time = 0;
  if (tryStrToTime(text, time)) {
    edit->setText(timeToStr(time));
    return true;
  }
  msg::information(u'"' + typed + u'"' + _(" ist keine gültige Uhrzeit!"));
  edit->setFocus();
  return false;
}

void datumEditPruefen(QLineEdit*) {}

void jahreInCombo(QComboBox* combo) {
  combo->addItem(_("* Alle *"));
  for (int year = 2012; year <= periode.jahr + 2; ++year) combo->addItem(QString::number(year));
  const int index = combo->findText(QString::number(periode.jahr));
  if (index >= 0) combo->setCurrentIndex(index);
}
