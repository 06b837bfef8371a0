#include <gtest/gtest.h>

#include <memory>

#include "FrameDataSet.h"
#include "datastore/uDatum.h"
#include "frame/uDB_Puffer.h"
#include "frame/uSettings.h"
#include "frame/ui/Main.h"
#include "support/FakePrinter.h"

using frametest::FrameDataSet;

namespace {

class MainSettings : public FrameDataSet {};

TEST_F(MainSettings, MainWindowLoadsCachesTenantAndIniSettings) {
  testsupport::FakePrinter drucker;
  testsupport::MessageRecorder boxen;
  arbeitsdatumSetzen(heute());
  sql("INSERT INTO mitarbeiter (id, name, farbe) VALUES (30000004, 'Neu', 4210752)");
  schreibe(
      "[Allgemein]\r\nDoppelklick=1\r\n[Vorgang]\r\nStdAuftragsTyp=2\r\n[Abrechnung]\r\nNachkommastellen="
      "4\r\n");
  {
    TMainForm form;
    EXPECT_EQ(aktMandant.vollName, "Marlene Brückner");
    EXPECT_EQ(puffer_getZahlungsart(3), "Lastschrift");
    EXPECT_EQ(puffer_getMitarbeiterfarbe(30000005), 4210752);
    EXPECT_EQ(nDoppelklick, 1);
    EXPECT_EQ(stdAuftragsTyp, 2);
    EXPECT_EQ(nachkommastellen, 4);
    EXPECT_EQ(zahlungszielTextErgaenzen, 1);
    form.close();
  }
  EXPECT_EQ(puffer_getPersonentyp(1), nullptr);
}

}  // namespace
