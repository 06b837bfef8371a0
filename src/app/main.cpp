#include <QApplication>

#include <cstdio>

#include "platform/Version.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  std::printf("Zaumora %d.%d.%d.%d\n", version::major, version::minor, version::release, version::build);
  return 0;
}
