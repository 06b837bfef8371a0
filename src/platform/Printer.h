#pragma once

#include <QString>

// The printers of this computer, through the current PrinterPort; tests install a fake.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Name of the default printer; empty when the system has none.
  virtual QString defaultPrinterName() = 0;
};

PrinterPort& printerPort();
// Installs a port in place of the system's; nullptr restores the real one. Returns the old one.
PrinterPort* setPrinterPort(PrinterPort* port);
