#include <gtest/gtest.h>

#include "platform/FormatSettings.h"
#include "support/Support.h"

using testsupport::GermanFormat;

TEST(FormatSettings, NumbersToTextUnderGermanSettings) {
  GermanFormat german;
  EXPECT_EQ(floatToStr(1.5), "1,5");
  EXPECT_EQ(floatToStr(0.1 + 0.2), "0,3");
  EXPECT_EQ(floatToStr(100), "100");
  EXPECT_EQ(floatToStr(-2.25), "-2,25");
  EXPECT_EQ(formatFloat(12.5, 2), "12,50");
  EXPECT_EQ(formatFloat(-0.001, 2), "0,00");
  EXPECT_EQ(formatFloatThousands(1234567.891, 2), "1.234.567,89");
  EXPECT_EQ(formatFloatThousands(-999.5, 2), "-999,50");
  EXPECT_EQ(formatFloatThousands(-1000, 0), "-1.000");
}

TEST(FormatSettings, ScopedDecimalPointRestores) {
  GermanFormat german;
  {
    ScopedDecimalSeparator dot;
    EXPECT_EQ(floatToStr(1.5), "1.5");
  }
  EXPECT_EQ(floatToStr(1.5), "1,5");
}

TEST(FormatSettings, TextToNumbers) {
  GermanFormat german;
  double v = 0;
  EXPECT_TRUE(tryStrToFloat(u" 1,5 ", v));
  EXPECT_DOUBLE_EQ(v, 1.5);
  EXPECT_TRUE(tryStrToFloat(u"2.5", v));
  EXPECT_DOUBLE_EQ(v, 2.5);
  EXPECT_FALSE(tryStrToFloat(u"1.000,5", v));
  EXPECT_FALSE(tryStrToFloat(u"abc", v));
  EXPECT_FALSE(tryStrToFloat(u"", v));
  EXPECT_DOUBLE_EQ(strToFloatDef(u"x", 7), 7);
  EXPECT_EQ(strToIntDef(u"42", 0), 42);
  EXPECT_EQ(strToIntDef(u"0x1F", 0), 31);
  EXPECT_EQ(strToIntDef(u"$ff", 0), 255);
  EXPECT_EQ(strToIntDef(u"-7", 0), -7);
  EXPECT_EQ(strToIntDef(u"12a", -1), -1);
  EXPECT_EQ(strToIntDef(u"99999999999", -1), -1);
}

TEST(FormatSettings, SystemDateFormatAlwaysReadsBack) {
  GermanFormat restore;
  // Test processes run under the C locale, whose short date writes month names.
  loadSystemFormatSettings();
  const QString f = formatSettings().shortDateFormat;
  EXPECT_FALSE(f.contains("MMM")) << f.toStdString();
  for (const char* part : {"dd", "MM", "yyyy"}) EXPECT_TRUE(f.contains(part)) << f.toStdString();
}
