#include "platform/Printer.h"

#include <QPrinterInfo>

#include "platform/PortSlot.h"

namespace {

class SystemPrinters : public PrinterPort {
 public:
  QString defaultPrinterName() override { return QPrinterInfo::defaultPrinterName(); }
};

PortSlot<PrinterPort>& slot() {
  static SystemPrinters real;
  static PortSlot<PrinterPort> s(&real);
  return s;
}

}  // namespace

PrinterPort& printerPort() {
  return slot().get();
}

PrinterPort* setPrinterPort(PrinterPort* port) {
  return slot().set(port);
}
