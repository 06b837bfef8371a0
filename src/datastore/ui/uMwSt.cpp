#include "datastore/ui/uMwSt.h"

#include <QLineEdit>

#include <functional>

#include "datastore/uStr.h"
#include "platform/Errors.h"
#include "platform/FormatSettings.h"

namespace {

bool readAmount(const QLineEdit* edit, double& value) {
  if (edit->text().trimmed().isEmpty()) return false;
  try {
    value = strToBetrag(edit->text());
  } catch (const EConvertError&) {
    return false;
  }
  return true;
}

// Converts source into target; the source is written back in the same form.
void convert(QLineEdit* source, QLineEdit* target, bool onlyWhenEmpty, int digits,
             const std::function<double(double)>& rule) {
  double value = 0;
  if (!readAmount(source, value)) return;
  double present = 0;
  if (onlyWhenEmpty && readAmount(target, present) && present != 0) return;
  source->setText(formatFloat(value, digits));
  target->setText(formatFloat(rule(value), digits));
}

}  // namespace

void nettoZuBrutto(QLineEdit* editNetto, QLineEdit* editBrutto, bool onlyWhenEmpty, int digits, double rate) {
  convert(editNetto, editBrutto, onlyWhenEmpty, digits,
          [rate](double net) { return net * (1 + rate / 100); });
}

void bruttoZuNetto(QLineEdit* editBrutto, QLineEdit* editNetto, bool onlyWhenEmpty, int digits, double rate) {
  convert(editBrutto, editNetto, onlyWhenEmpty, digits,
          [rate](double gross) { return gross / (1 + rate / 100); });
}
