#include "frame/ui/Hauptprogramm.h"

#include <QApplication>

#include "datastore/uGlobals.h"
#include "frame/loginU.h"
#include "frame/uStart.h"
#include "frame/ui/Login.h"
#include "frame/ui/Main.h"
#include "platform/FormatSettings.h"

namespace {

void anmelden() {
  if (loginModus != 1 && automatischAnmelden()) return;
  bBeenden = true;
  zeigeLogin();
}

// The main window, the only window the program creates by itself; the message loop runs until it
// closes.
int zeigeHauptfenster() {
  auto* hauptfenster = new TMainForm;
  hauptfenster->setAttribute(Qt::WA_DeleteOnClose);
  hauptfenster->show();
  return QApplication::exec();
}

}  // namespace

void zeigeLogin() {
  TfrmLogin frmLogin;
  frmLogin.exec();
}

bool automatischAnmelden() {
  return anmeldenOhneDialog();
}

int hauptprogramm() {
  Einzelinstanz instanz;
  if (!startVorbereiten(instanz, QCoreApplication::applicationDirPath())) return 0;
  anmelden();
  startDezimaltrenner = formatSettings().decimalSeparator;
  if (bBeenden) return 0;
  return zeigeHauptfenster();
}
