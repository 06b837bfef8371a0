#include "documents/druckU.h"

#include <exception>

#include "datastore/uTranslate.h"
#include "platform/Messages.h"
#include "platform/Printer.h"

namespace {
// A printer driver that only writes files; documents sent to it never reach paper.
const QString xpsWriter = QStringLiteral("Microsoft XPS Document Writer");

QString standardDrucker() {
  try {
    return printerPort().defaultPrinterName();
  } catch (const std::exception&) {
    return {};
  }
}
}  // namespace

bool druckerVorhanden_und_OK() {
  const QString name = standardDrucker();
  if (!name.isEmpty() && name != xpsWriter) return true;
  msg::information(_("Kein gültiger Drucker installiert!"));
  return false;
}
