#include "support/FakePrinter.h"

#include <stdexcept>

namespace testsupport {

FakePrinter::FakePrinter(QString defaultName)
    : name(std::move(defaultName)), previous_(setPrinterPort(this)) {}

FakePrinter::~FakePrinter() {
  setPrinterPort(previous_);
}

QString FakePrinter::defaultPrinterName() {
  ++asked;
  if (fails) throw std::runtime_error("printer spooler not reachable");
  return name;
}

}  // namespace testsupport
