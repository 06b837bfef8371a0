#include "frame/ui/uFormHelper.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
int g_fixedDpi = 0;
}

int screenDpi() {
  if (g_fixedDpi > 0) return g_fixedDpi;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

void setScreenDpi(int dpi) { g_fixedDpi = dpi; }

int scaleDPI(int n, int dpi) { return n * dpi / 96; }

int scaleDPI(int n) { return scaleDPI(n, screenDpi()); }
