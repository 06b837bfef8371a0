#pragma once

#include <QString>

#include "platform/Printer.h"

namespace testsupport {

// Stands in for the system's printers while it lives.
class FakePrinter : public PrinterPort {
 public:
  explicit FakePrinter(QString defaultName = QStringLiteral("Laser im Büro"));
  ~FakePrinter() override;
  FakePrinter(const FakePrinter&) = delete;
  FakePrinter& operator=(const FakePrinter&) = delete;

  QString defaultPrinterName() override;

  QString name;        // what the system reports as default printer
  bool fails = false;  // the request raises
  int asked = 0;

 private:
  PrinterPort* previous_;
};

}  // namespace testsupport
