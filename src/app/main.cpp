#include <QApplication>

#include "frame/ui/Hauptprogramm.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zaumora"));
  return hauptprogramm();
}
