#include <gtest/gtest.h>

#include "documents/druckU.h"
#include "support/FakePrinter.h"
#include "support/Support.h"

namespace {

using testsupport::FakePrinter;
using testsupport::MessageRecorder;

TEST(DruckerVorhanden, OnlyARealDefaultPrinterCounts) {
  struct Fall {
    const char* name;
    bool fails;
    bool ok;
  };
  const Fall faelle[] = {
      {"Laser im Büro", false, true},
      {"PDF-Drucker", false, true},  // any other writer counts as a printer
      {"", false, false},
      {"Microsoft XPS Document Writer", false, false},
      {"Laser im Büro", true, false},  // the query raises
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MessageRecorder boxes;
    FakePrinter drucker(QString::fromUtf8(f.name));
    drucker.fails = f.fails;
    EXPECT_EQ(druckerVorhanden_und_OK(), f.ok);
    if (f.ok) {
      EXPECT_TRUE(boxes.boxes().empty());
    } else {
      ASSERT_EQ(boxes.boxes().size(), 1u);
      EXPECT_EQ(boxes.last(), QStringLiteral("Kein gültiger Drucker installiert!"));
      EXPECT_EQ(boxes.boxes()[0].kind, msg::Kind::Information);
    }
  }
}

}  // namespace
