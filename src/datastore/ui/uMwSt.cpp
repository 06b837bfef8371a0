#include "datastore/ui/uMwSt.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <functional>

#include "datastore/uStr.h"
#include "frame/uSettings.h"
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

bool sameRate(double a, double b) {
  return std::abs(a - b) < 1e-9;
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

void dmZuEuro(QLineEdit* editSource, QLineEdit* editTarget, int digits) {
  convert(editSource, editTarget, true, digits, [](double v) { return v / euroFaktor1; });
}

void euroZuDM(QLineEdit* editSource, QLineEdit* editTarget, int digits) {
  convert(editSource, editTarget, true, digits, [](double v) { return v * euroFaktor1; });
}

void fuelleMwStCombo(QComboBox* combo) {
  combo->clear();
  combo->addItems({QString(), floatToStr(mwSt), floatToStr(mwSt2)});
  combo->setCurrentIndex(1);
}

void setzeMwStCombo(QComboBox* combo, double rate) {
  if (sameRate(rate, 0)) return combo->setCurrentIndex(0);
  if (sameRate(rate, mwSt)) return combo->setCurrentIndex(1);
  if (sameRate(rate, mwSt2)) return combo->setCurrentIndex(2);
  const QString text = floatToStr(rate);
  int i = combo->findText(text);
  if (i < 3) {
    combo->addItem(text);
    i = combo->count() - 1;
  }
  combo->setCurrentIndex(i);
}
